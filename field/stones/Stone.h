#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/tween/Tween.h"

namespace game {

class IStoneSkill;
class StoneData;
class StoneParent;
class StonePool;
struct HeroHitValues;
struct StoneHitRoll;

// The shown object of a stone: exists only while its origin cell lies in the window
// around the hero. It draws the stone at n x n cells with the fog of the cell's light
// level and its hit-point bar, takes the hero's, shuriken, spirit and bomb hits and is
// destroyed at 0 hit points. The object sits at its origin cell's position; its pictures
// are on children centred on the stone.
//
// The hit points live in the cell: the object names its cell by position and looks it
// up in the current grid each time (a pooled object is bound to other cells later).
// Kinds: Stone_Normal (plain blocks and placed material, pooled), Stone_Tresure (chests),
// Stone_Enemy (enemies and bosses).
class Stone : public engine::Component {
public:
    enum class Kind {
        Normal,
        Tresure,
        Enemy
    };

    // Fog colours by light level 0, 1, 2.
    static engine::Color stoneColorBlack();
    static engine::Color stoneColorLittleBlack();
    static engine::Color stoneColorNormal();

    Kind kind = Kind::Normal;
    // The pool a plain block returns to (set by the pool when it makes the object).
    engine::Ref<StonePool> objectPool;
    engine::Ref<engine::GameObject> hitEffectPos;
    // The hit-point bar (shown while the rate is below 1) and its fill.
    engine::Ref<engine::GameObject> hpSlider;
    engine::Ref<engine::SpriteRenderer> fillImage;
    engine::Ref<engine::SpriteRenderer> stoneImage;
    engine::Ref<engine::SpriteRenderer> blackImage;
    engine::Color fullHealthColor{0, 1, 0, 1};
    engine::Color lowHealthColor{1, 0, 0, 1};
    // Skill components on this object, removed when it is cleared or destroyed.
    std::vector<engine::Ref<engine::Component>> attachedSkills;

    // The origin cell this object shows, or null when it shows none (the cell is
    // looked up in the current grid each time).
    StoneParent* GetMyParent() const;
    engine::Vector2Int myParentPos() const { return parentPos_; }
    bool bound() const { return bound_; }
    // The row of the cell shown, or null.
    const StoneData* myData() const;
    int mySize() const;

    // Binds to the origin cell: picture, n x n size, bar, fog, skills.
    virtual void Init(StoneParent& parent);
    // One hit of the hero's attack.
    virtual void AddDamage() {}
    virtual void Heel(int64_t heelAmount);
    virtual void DestroyStone();
    // Clearing when the cell leaves the window.
    virtual void DisableStone();
    // A shuriken hit, a spirit hit and a fixed-damage hit (bombs).
    void SyurikenDamage();
    void SeireDamage();
    void KoteiDamage(int64_t damage);
    void RateHeel(float heelRate);

    void UpdateHpSlider(float rate);
    float hpSliderValue() const { return hpValue_; }
    bool hpSliderShown() const;
    // The fog follows the origin cell's light level.
    void SetStoneImageColor();
    engine::Vector3 GetMyCenterPos() const;
    // Where damage numbers appear.
    engine::Vector3 HitTextPos() const;
    bool IsDead() const;
    bool IsMaxHp() const;
    void HitPunchAnim();
    float CalcAddKillLuck(int heroLuck) const;
    void AddSkill(engine::Component* skill);
    void RemoveAllSkills();

    // Hits taken by this object since it was bound (every kind of hit), for tests.
    int hitsTaken() const { return hitsTaken_; }

    // Builds a stone object of the given kind (the default templates).
    static engine::GameObject* Build(Kind kind, engine::GameObject* parent);

protected:
    // The hero's hit with his value (Mining or Attack) and the kill chance of the kind
    // (one of the hero's kill rates, or none).
    void HitByHero(bool useAttack, float HeroHitValues::*killRate);
    void CalcDamage(int64_t d, const HeroHitValues& hero);
    // A shuriken or spirit roll taken once.
    void TakeSmallHit(const StoneHitRoll& roll);
    // Destroyed (hp 0): the cell bookkeeping common to every kind.
    void DestroyBase();
    // After a hit: destroyed at 0, cleared when the hero is far, else the hit animation;
    // the bar is updated before the object may go.
    void CheckAfterDamage();
    // Unbinds and hands the object back (pool or destroy); nothing touches it after.
    void Release();
    void Unbind();
    // The effects of a destruction shared by the kinds: spark, light, sound.
    void DestroyEffects(int lightRadius, int battleSound);

    int hitsTaken_ = 0;

private:
    engine::Vector2Int parentPos_{-1, -1};
    bool bound_ = false;
    float hpValue_ = 1.0f;
    engine::TweenPtr hitSeq_;
};

}  // namespace game
