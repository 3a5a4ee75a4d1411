#pragma once
// The player character's hub: one persistent object carrying the five managers and the
// double-tap detector, the level and experience curve, the spirit and shuriken level
// objects, the attention mark and the dead picture. Reached as Hero::Instance().
#include <cstdint>
#include <string>
#include <vector>

#include "core/util/SingleInstance.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace game {

class HeroStatusManager;
class HeroMoveManager;
class HeroImageChanger;
class HeroAtkManager;
class HeroDisplayText;
class DoubleTapDetector;
class FloatingJoystick;
class HeroBar;
class SaveSlot;

class Hero : public engine::Component, public SingleInstance<Hero> {
public:
    engine::Ref<HeroStatusManager> heroStatusManager;
    engine::Ref<HeroMoveManager> heroMoveManager;
    engine::Ref<HeroImageChanger> heroImageChanger;
    engine::Ref<HeroAtkManager> heroAtkManager;
    engine::Ref<HeroDisplayText> heroDisplayText;
    engine::Ref<DoubleTapDetector> tapDetector;

    // Index k holds the object of level k + 1.
    std::vector<engine::Ref<engine::GameObject>> seireList;
    std::vector<engine::Ref<engine::GameObject>> syurikenList;

    int mapStartNumber = 0;
    engine::Ref<engine::SpriteRenderer> deadImage;
    engine::Ref<engine::GameObject> attentionObject;
    engine::Ref<engine::GameObject> imageParent;
    engine::Ref<engine::GameObject> heroCenterPos;
    engine::Ref<engine::GameObject> damageTextPos;
    engine::Ref<HeroBar> duraSlider;

    static constexpr float EXP_RATE = 1.13f;
    int64_t nextExp = 0;
    int64_t nextTotalExp = 0;
    bool isDead = false;
    bool isMuteki = false;
    int level = 1;

    // The movement stick of the current scene: a weak reference, looked up again after
    // every scene change (and whenever the one found is gone); null when the scene has
    // none.
    static FloatingJoystick* Joystick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void HeroInit();
    void CalcHeroLevel();
    void AddHeroExp(int64_t addExp);
    void LevelReset();
    void CheckExpText();
    void CalcExpBar();
    std::string GetNextLevelExpText() const;
    void SetReise(int level);
    void SetSyuriken(int level);
    void SetHeroDeadImage(bool dead);
    // The hero's cell: world x and y rounded half to even.
    engine::Vector2Int GetPosition() const;
    void ShowAttention(float size);

    // The experience bar's value and shown state as last written (also sent to the header).
    float expBarValue() const { return expBarValue_; }
    bool expBarShown() const { return expBarShown_; }
    const std::string& levelText() const { return levelText_; }

private:
    static SaveSlot* Slot();
    static void SetOnly(std::vector<engine::Ref<engine::GameObject>>& list, int level);
    float expBarValue_ = 0.0f;
    bool expBarShown_ = true;
    std::string levelText_;
};

}  // namespace game
