#pragma once
// What the player's plans read off the screens and the save: read only.
#include <string>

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
inline bool InScene(const std::string& scene) { return engine::World::Get().activeSceneName() == scene; }

}  // namespace play::view
