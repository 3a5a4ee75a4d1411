#pragma once
// What the player's plans read off the screens and the save: read only.
#include <string>

#include "core/save/DrillSaveData.h"
#include "core/save/SaveModel.h"
#include "core/save/SaveSlot.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"

namespace play::view {

inline engine::GameObject* Any(const std::string& name) {
    for (auto& o : engine::World::Get().objects()) {
        if (o->name() == name && !o->IsDestroying()) return o.get();
    }
    return nullptr;
}
inline bool Shown(const std::string& name) {
    engine::GameObject* g = Any(name);
    return g && g->activeInHierarchy();
}
inline std::string TextShown(const std::string& name) {
    engine::GameObject* g = Any(name);
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->plainText() : std::string();
}
inline game::SaveSlot& Slot() { return game::SaveModel::Instance()->GetNowSaveSlot(); }
inline int Held(int sozai) { return Slot().GetSozaiData(sozai).haveAmount; }
// His figure of one status (a HeroStatusManager index) with the tool of a slot in hand,
// whatever he holds now: his own points plus the tool's.
inline int64_t StatusWithSlot(int slot, int status) {
    game::SaveSlot& s = Slot();
    const int id = s.heroData.activeDrillUniqueIdList[static_cast<size_t>(slot)];
    const game::DrillSaveData* tool = id != 0 ? s.GetDrillData(id) : nullptr;
    return static_cast<int64_t>(s.heroData.kisoStatusList[static_cast<size_t>(status)]) + (tool ? tool->calcStatusList[static_cast<size_t>(status)] : 0);
}
inline bool InScene(const std::string& scene) { return engine::World::Get().activeSceneName() == scene; }

}  // namespace play::view
