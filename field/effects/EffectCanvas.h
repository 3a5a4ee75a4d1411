#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/util/SingleInstance.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Seam.h"

namespace engine {
class Text;
}

namespace game {

class DamageTextObject;
class DamageTextPool;
class Pool;

// The persistent layer of short effects over the field: damage numbers (from their own
// pool), hit sparks and appearance effects (pooled), the chest burst, the level-up
// effect, boss explosions, flashes and fades of enemy pictures, camera shakes and a
// counting number for texts. Persistent single instance: a later copy destroys its own
// object.
class EffectCanvas : public engine::Component, public SingleInstance<EffectCanvas> {
public:
    engine::Ref<DamageTextPool> damagePool;
    engine::Ref<Pool> hitEffectPool;
    engine::Ref<Pool> enemyCreatePool;
    engine::Ref<engine::GameObject> levelUpEffect;
    // Templates (prefab names).
    std::string enemyHeelEffect;
    std::string bossDeathEffect;
    std::string petGetEffect;
    std::string tresureOpenEffect;
    engine::Ref<engine::GameObject> bossDeathEffectParent;
    engine::Ref<engine::Camera> nowCamera;

    // Where the hero stands (the level-up effect is placed there). Default: the object
    // tagged "Hero".
    static engine::Seam<std::optional<engine::Vector3>()> heroPosition;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void ShowHitEffect(engine::Vector3 pos, float effectSize);
    void ShowTresureOpenEffect(float pos_x, float pos_y, int size);
    void LevelUpEffect();

    // Damage numbers: nothing while the player switched them off (except the dodge
    // popup) or while every pooled number is in use.
    void ShowDamageText(engine::Vector3 pos, int64_t amount, int damageCount);
    void ShowHeroDamageText(engine::Vector3 pos, int64_t amount, int damageCount);
    void ShowCriticalDamageText(engine::Vector3 pos, int64_t amount, int damageCount);
    void ShowOverKillDamageText(engine::Vector3 pos, int amount);
    void ShowMissText(engine::Vector3 pos);

    void ShowEnemyCreate(engine::Vector3 pos, engine::Vector3 eneSize);
    // As ShowEnemyCreate, then a short slow-motion beat: 0.15 s later the game runs at
    // 0.05 of its speed for 0.02 s of game time. The beat always ends at speed 1, also
    // when a second one starts meanwhile or this canvas goes away.
    void ShowBossCreate(engine::Vector3 pos, engine::Vector3 eneSize);
    bool slowMotionRunning() const { return slowMotion_ != engine::RoutineHandle{}; }

    // A red flash with a small swell of an enemy's picture.
    void DamageEffect(engine::SpriteRenderer* charaImage);
    // Grey, then black and transparent over 1.5 s; then obj is destroyed.
    void EnemyDeathEffect(engine::SpriteRenderer* charaImage, engine::GameObject* obj);
    void ShakeCameraSmall(float dTime);
    void ShakeCamera(float strenth);
    // Three explosions around where t stands now, 0.02 s apart.
    engine::RoutineHandle BossEffect(engine::GameObject* t);
    // Counts the text from one number to another over 0.2 s ("#,0").
    void CounterText(engine::Text* text, int beforeAmount, int resultAmount);

    // A pet picture for a stone table row at a world position (under this canvas).
    engine::GameObject* ShowPetGetEffect(engine::Vector3 pos, int stoneRow);

private:
    DamageTextObject* TakeNumber(engine::Vector3 pos, bool evenWhenOff);
    engine::Routine SlowMotion();
    void EndSlowMotion();
    engine::Routine Explosions(engine::Vector3 at);
    engine::RoutineHandle slowMotion_{};
};

}  // namespace game
