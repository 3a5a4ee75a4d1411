#pragma once
// The hero's status: the eight values rebuilt from the slot on every computation, the
// hit points (display, damage with its defence bands, death, healing), the drill in hand
// and its wear, and the effect rates other parts read.
#include <array>
#include <cstdint>
#include <string>

#include "core/masterdata/HeroStatusValues.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/tween/Tween.h"

namespace game {

class DrillSaveData;
class HeroBar;
class SaveSlot;
class Stone;

class HeroStatusManager : public engine::Component {
public:
    enum StatusType {
        Health = 0,
        Mining,
        Attack,
        AttackSpeed,
        MoveSpeed,
        Defense,
        Luck,
        Fishing
    };

    std::array<int, 8> currentStatus{};
    int maxHp = 0;
    int nowHp = 0;
    float heelTimer = 0.0f;
    float heelRate = 0.0f;
    int heelAmount = 0;
    float expRate = 1.0f;
    float duraRate = 0.0f;
    float stoneKillRate = 0.0f;
    float enemyKillRate = 0.0f;
    float bossKillRate = 0.0f;
    float lastAtkBombRate = 0.0f;
    float fishingGoldRate = 0.0f;
    float bombDamageDecRate = 0.0f;
    int bombAddRange = 0;
    // The drill in hand by its uniqueId (0 for none), looked up in the owned drills each
    // time: the owned list grows and shrinks, so a reference into it would dangle.
    int currentDrillId = 0;
    engine::Ref<engine::SpriteRenderer> drillImage;
    engine::Ref<HeroBar> hpSlider;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The record the accessory effects write during a computation (the status and the
    // rates; its hit-point function sets this manager's hit points).
    HeroStatusValues& accessoryValues() { return accessoryValues_; }

    void StatusInit();
    void CalculateCurrentStatus();
    float GetGemAddRate();
    void ChangeHpUI();
    void SetHpInit();
    void UpdateHP(int currentHP, int damageHP, float duration);
    void AddDamage(int damage);
    const std::array<int, 8>& GetCurrentStatus() const { return currentStatus; }
    int GetCurrentHp() const { return nowHp; }
    DrillSaveData* GetCurrentDrill() const;
    void AddCurrentStatus(const std::array<int, 8>& addStatusList);
    void SetCurrentHP(int amount);
    void AddHp(int amount);
    bool isHpMAX() const { return nowHp >= maxHp; }
    bool isDead() const { return nowHp <= 0; }
    void SetHeelAmount(int amount) { heelAmount = amount; }
    void SetHeelRate(float rate) { heelRate = rate; }
    void AutoHeel();
    int GetNowDrillAtkCount() const;
    void UseDrill(Stone* targetStone);

    // The hit-point fraction the bars show: 0 while maxHp is 0.
    float HpFraction() const;
    const std::string& hpText() const { return hpText_; }
    // The K of a damage's band (AddDamage step 2).
    static int DefenseBand(int damage);
    // Damage left after a defence (AddDamage step 3), before the random factor.
    static int DamageAfterDefense(int damage, int defense);
    // Whether the race stop already ran for the race under way.
    bool raceStopped() const { return raceStopped_; }
    // A new race: the next hit points of 0 on a course stop it again.
    void ResetRaceLatch() { raceStopped_ = false; }

private:
    static SaveSlot* Slot();
    void ShowDrillImage(const DrillSaveData* d);
    void ShowHpText(int shownHp);
    void RefreshBottomDrillBar(bool rebuild);
    HeroStatusValues accessoryValues_;
    engine::TweenPtr hpCounter_;
    std::string hpText_;
    bool raceStopped_ = false;
};

}  // namespace game
