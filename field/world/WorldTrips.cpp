#include "field/world/WorldTrips.h"

#include "field/travel/TripTable.h"

namespace game {

void WorldTrips::AddRows() {
    // Wait, the middle step, wait, the final step; all leave the map.
    TripTable::Add({ELF, TripWait::Seconds(0.5f), TripWait::Seconds(0.5f), {}, false});
    TripTable::Add({VAULT, TripWait::Frames(1), TripWait::Seconds(1.0f), {}, false});
    TripTable::Add({UNDER_MAP, TripWait::Seconds(0.6f), TripWait::Seconds(0.2f), {}, false});
    TripTable::Add({COURSE, TripWait::Seconds(0.5f), TripWait::Seconds(0.5f), {}, false});
    TripTable::Add({RACE_STOP, TripWait::Seconds(1.0f), {}, {}, false});
    TripTable::Add({RACE_RESULT, TripWait::Seconds(1.0f), {}, {}, false});
}

}  // namespace game
