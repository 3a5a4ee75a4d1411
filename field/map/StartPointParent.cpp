/*
 * Reads a start number through one hook, hands the matching entry's coordinates to the hero hook
 * and writes 0 back, skipping a hook that is not installed.
 */
#include "field/map/StartPointParent.h"

#include "field/stones/FieldHooks.h"

namespace game {

engine::Seam<int()> StartPointParent::getMapStartNumber{"StartPointParent.getMapStartNumber"};
engine::Seam<void(int)> StartPointParent::setMapStartNumber{"StartPointParent.setMapStartNumber"};

void StartPointParent::ParentInit() {
    // With no entries the start number is kept rather than reset.
    if (startPointList.empty()) return;
    int n = getMapStartNumber ? getMapStartNumber() : 0;
    // With three entries, 2 picks the last one, while 3 or -1 falls back to entry 0.
    size_t i = (n >= 0 && static_cast<size_t>(n) < startPointList.size()) ? static_cast<size_t>(n) : 0;
    engine::Vector2 p = startPointList[i];
    if (auto& set = FieldHooks::Get().setHeroPos) set(p.x, p.y);
    if (setMapStartNumber) setMapStartNumber(0);
}

}  // namespace game
