#pragma once
#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Prefab.h"

namespace game {

// The built-in templates of the enemies' projectiles and of the hammer-throwing map
// object, with their pictures; and the making of a projectile at a point.
class BattleTemplates {
public:
    static inline const std::string RED_BULLET = "RedBullet";
    static inline const std::string BREW_BULLET = "BrewBullet";
    static inline const std::string BULLET10 = "Bullet10";
    static inline const std::string HANMER_BULLET = "HanmerBullet";
    // Sorting order of projectiles (over the stones and the hero).
    static constexpr int ORDER = 140;

    // Registers the templates that are not registered yet.
    static void RegisterDefaults();
    // The template's object at pos under the current scene's root, and its component T;
    // null (and nothing made) when the template is unknown or lacks T.
    template <class T>
    static T* Spawn(const std::string& prefab, engine::Vector3 pos) {
        engine::GameObject* g = MakeAt(prefab, pos);
        if (!g) return nullptr;
        if (T* t = g->GetComponent<T>()) return t;
        engine::GameObject::Destroy(g);
        return nullptr;
    }
    // The template name for a ResourcesMaster field (its own when set, else the default).
    static const std::string& Or(const std::string& configured, const std::string& fallback) {
        return configured.empty() ? fallback : configured;
    }

private:
    static engine::GameObject* MakeAt(const std::string& prefab, engine::Vector3 pos);
};

}  // namespace game
