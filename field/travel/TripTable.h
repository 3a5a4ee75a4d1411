#pragma once
// The table of trips: for every way of travelling, the wait after the veil goes up, the
// wait after the middle step and the wait before the starter closes. The steps
// themselves belong to the starter (TripRunner::Steps). Later ways of travelling add
// their rows.
#include <string>
#include <vector>

namespace game {

struct TripWait {
    float seconds = 0.0f;  // scaled game time; 0 for none
    int frames = 0;        // used when seconds is 0
    bool none() const { return seconds <= 0.0f && frames <= 0; }
    static TripWait Seconds(float s) { return {s, 0}; }
    static TripWait Frames(int n) { return {0.0f, n}; }
};

struct TripRow {
    std::string name;
    TripWait first;       // after the veil
    TripWait second;      // after the middle step
    TripWait afterFinal;  // after the final step, before the starter closes
    // The trip stays in the map: the runner lowers the veil at its end (a map change
    // leaves it up until the new field is ready).
    bool inMap = false;
};

class TripTable {
public:
    static inline const std::string GATE = "gate";
    static inline const std::string STAIRS = "stairs";
    static inline const std::string ARROW = "arrow";
    static inline const std::string DEATH = "death";
    static inline const std::string WARP_POINT = "warp to a point";
    static inline const std::string BACK_TO_SURFACE = "back to the surface";
    static inline const std::string ITEM_RETURN = "return item";
    static inline const std::string MEMORY_CHIP = "memory chip";

    static const std::vector<TripRow>& Rows();
    // Null for a name not in the table.
    static const TripRow* Find(const std::string& name);
    // Adds a row, or replaces the row of that name.
    static void Add(TripRow row);
};

}  // namespace game
