#pragma once
#include <string>
#include <vector>

#include "core/util/SingleInstance.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class Stone;

// Reusable plain stone objects. Persistent single instance: a later copy destroys its
// own object. Idle objects are kept inactive under the pool's object, at most maxSize of
// them; one released beyond that is destroyed. A request with none idle makes a new one.
class StonePool : public engine::Component, public SingleInstance<StonePool> {
public:
    // The template of a plain stone (a prefab name; the built-in plain stone when empty
    // or unknown).
    std::string stonePrefab;
    bool collectionCheck = true;
    int defaultCapacity = 20;
    int maxSize = 100;

    void Awake() override;
    void OnDestroy() override;

    Stone* GetStone();
    void Release(Stone* stone);
    // Destroys the idle objects, then every child of the pool's object (shown ones too).
    void ClearPool();

    int idleCount() const { return static_cast<int>(idle_.size()); }
    int createdCount() const { return created_; }

private:
    Stone* CreateProjectile();
    std::vector<engine::Ref<Stone>> idle_;
    int created_ = 0;
};

}  // namespace game
