#include "field/travel/TripTable.h"

#include <algorithm>

namespace game {

namespace {

std::vector<TripRow>& Table() {
    static std::vector<TripRow> rows = {
        {TripTable::GATE, TripWait::Seconds(0.5f), TripWait::Seconds(0.2f), {}, false},
        {TripTable::STAIRS, TripWait::Seconds(0.2f), TripWait::Seconds(1.0f), {}, false},
        {TripTable::ARROW, TripWait::Seconds(0.2f), TripWait::Seconds(1.0f), {}, false},
        {TripTable::DEATH, TripWait::Seconds(0.5f), TripWait::Seconds(0.5f), {}, false},
        {TripTable::WARP_POINT, TripWait::Seconds(1.0f), {}, {}, true},
        // System sound 0, 0.6 s, long sound 8, 0.4 s, the move, one frame, the list closes.
        {TripTable::BACK_TO_SURFACE, TripWait::Seconds(0.6f), TripWait::Seconds(0.4f), TripWait::Frames(1), true},
        // The return item away from the home map: 0.2 s, the map's field deleted, 1 s, the
        // home map, one frame, the confirmation closes.
        {TripTable::ITEM_RETURN, TripWait::Seconds(0.2f), TripWait::Seconds(1.0f), TripWait::Frames(1), false},
        // The memory chip: 0.7 s, the loading overlay, 2 s, the home map made anew.
        {TripTable::MEMORY_CHIP, TripWait::Seconds(0.7f), TripWait::Seconds(2.0f), {}, false},
    };
    return rows;
}

}  // namespace

const std::vector<TripRow>& TripTable::Rows() { return Table(); }

const TripRow* TripTable::Find(const std::string& name) {
    const auto& rows = Table();
    auto it = std::find_if(rows.begin(), rows.end(), [&](const TripRow& r) { return r.name == name; });
    return it == rows.end() ? nullptr : &*it;
}

void TripTable::Add(TripRow row) {
    auto& rows = Table();
    auto it = std::find_if(rows.begin(), rows.end(), [&](const TripRow& r) { return r.name == row.name; });
    if (it != rows.end()) {
        *it = std::move(row);
    } else {
        rows.push_back(std::move(row));
    }
}

}  // namespace game
