#pragma once
#include <span>
#include <vector>

namespace game {

class MapMaster;

// The picks of a map's treasure drops (codes 1000 to 1002): one entry of the map's
// material, item or accessory list, each entry equally likely. A view of the lists for
// the call at hand; it keeps nothing.
class MapTresureSelector {
public:
    std::span<const int> tresure_sozaiList;
    std::span<const int> tresure_itemList;
    std::span<const int> tresure_accessoryList;

    static MapTresureSelector Of(const MapMaster& map);

    // A random entry (index drawn in [0, length)), or -1 when the list is empty.
    int SelectSozai() const { return Select(tresure_sozaiList); }
    int SelectItem() const { return Select(tresure_itemList); }
    int SelectAccessory() const { return Select(tresure_accessoryList); }

    static int Select(std::span<const int> list);
};

}  // namespace game
