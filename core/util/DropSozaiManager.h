#pragma once
#include <functional>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Seam.h"

namespace engine {
class GameObject;
}

namespace game {

// Puts dropped things on the field; every drop is a child of the manager.
class DropSozaiManager : public engine::Component {
public:
    std::string dropSozaiPrefab;  // the drop's template name in engine::Prefabs
    // The drop's own init (kind 0 material, 1 item, 2 accessory, 5 fish), installed by the
    // drops code; nothing by default.
    static engine::Seam<void(engine::GameObject* drop, int syurui, int sozaiNum, int amount)> sozaiInit;

    // A new drop, placed exactly at (pos.x, pos.y, 0); nullptr when the template is missing.
    engine::GameObject* CreateDropSozai(engine::Vector2 pos, int syurui, int sozaiNum, int amount);
    // Removes every drop, those in flight included.
    void DestroyAllChildren();
    // A drop's landing on the hero, installed by the drops code; nothing by default.
    static engine::Seam<void(engine::GameObject* drop)> landDrop;
    // Every drop still on its way reaches the hero now: a save, a trip or the quit does
    // not wait for one, and a material dug just before the stairs is his.
    void LandAll();
};

}  // namespace game
