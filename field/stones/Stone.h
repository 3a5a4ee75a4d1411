#pragma once
#include <cstdint>

#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace game {

class StoneParent;
class StonePool;

// The shown object of a stone: exists only while its origin cell lies in the window
// around the hero. It draws the stone at n x n cells with the fog of the cell's light
// level. The object sits at its origin cell's position; its pictures are on children
// centred on the stone.
//
// The kinds (plain block, chest, enemy) differ in how they are cleared: plain blocks
// return to the stone pool, the others are destroyed. What a stone does when hit is
// built on these virtual operations.
class Stone : public engine::Component {
public:
    enum class Kind { Normal, Tresure, Enemy };

    // Fog colours by light level 0, 1, 2.
    static engine::Color stoneColorBlack();
    static engine::Color stoneColorLittleBlack();
    static engine::Color stoneColorNormal();

    Kind kind = Kind::Normal;
    // The pool a plain block returns to (set by the pool when it makes the object).
    engine::Ref<StonePool> objectPool;
    engine::Ref<engine::SpriteRenderer> stoneImage;
    engine::Ref<engine::SpriteRenderer> blackImage;

    // The origin cell this object shows, or null when it shows none (the cell is
    // looked up in the current grid each time).
    StoneParent* GetMyParent() const;
    engine::Vector2Int myParentPos() const { return parentPos_; }
    bool bound() const { return bound_; }

    // Binds to the origin cell: picture, n x n size, fog.
    virtual void Init(StoneParent& parent);
    virtual void AddDamage() {}
    virtual void Heel(int64_t heelAmount);
    virtual void DestroyStone();
    // Clearing when the cell leaves the window.
    virtual void DisableStone();
    // A shuriken hit and a fixed-damage hit (bombs), through the cell.
    virtual void SyurikenDamage();
    virtual void KoteiDamage(int64_t damage);

    // The fog follows the origin cell's light level.
    void SetStoneImageColor();
    engine::Vector3 GetMyCenterPos() const;
    bool IsDead() const;

    // Hits taken by this object (shuriken and fixed-damage), for the stone rules and tests.
    int hitsTaken() const { return hitsTaken_; }

    // Builds a stone object of the given kind (the default templates).
    static engine::GameObject* Build(Kind kind, engine::GameObject* parent);

protected:
    // Destroyed (hp 0): the cell bookkeeping common to every kind.
    void DestroyBase();
    // After a hit: destroyed at 0, cleared when the hero is far.
    void CheckAfterDamage();
    void Unbind();

    int hitsTaken_ = 0;

private:
    engine::Vector2Int parentPos_{-1, -1};
    bool bound_ = false;
};

}  // namespace game
