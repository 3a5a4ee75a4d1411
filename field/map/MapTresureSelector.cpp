/*
 * Draws treasure numbers from a map's lists through spans, so a selector is valid only while the
 * map's lists stay alive and unresized.
 */
#include "field/map/MapTresureSelector.h"

#include "engine/runtime/Random.h"
#include "field/map/MapMaster.h"

namespace game {

MapTresureSelector MapTresureSelector::Of(const MapMaster& map) {
    return {map.tresure_sozaiList, map.tresure_itemList, map.tresure_accessoryList};
}

int MapTresureSelector::Select(std::span<const int> list) {
    if (list.empty()) return -1;
    // The upper bound is exclusive, so a list of three draws index 0, 1 or 2.
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace game
