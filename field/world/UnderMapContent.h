/*
 * Holds one row's map data and the widgets it drives, both filled by the builder before
 * ContentInit is called.
 */
#pragma once
// One under-map of the under-map list.
#include <functional>
#include <string>

#include "core/masterdata/MasterSeams.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace game {

class UnderMapContent : public engine::Component {
public:
    std::string mapName;
    std::string mapName_en;
    // Row of the drill table the map is bound to; -1 admits any drill.
    int drillNum = -1;
    int mapNum = 50;
    int rank = 0;
    bool valid = true;
    TextSlot mapNameText;
    std::function<void(SpriteHandle)> drillImage;
    FlagSlot drillImageObject;

    void ContentInit();
    void PressMyButton();
};

}  // namespace game
