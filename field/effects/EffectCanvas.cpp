/*
 * Plays short effects over the field and guards the one that reaches beyond its own objects, the
 * slow-motion beat that changes the global time scale. Pooled effects are taken from their pool,
 * put under its transform, then placed and scaled; others are instantiated from a prefab name or
 * run as tweens on a picture, camera or text passed in or looked up. The damage numbers share
 * TakeNumber, which decides whether one may appear and where. Pointers are tested before use, so a
 * missing template or camera only leaves out that visual.
 */
#include "field/effects/EffectCanvas.h"

#include "core/audio/SoundManager.h"
#include "core/save/SaveModel.h"
#include "core/ui/PetGetEffect.h"
#include "core/ui/TextFormat.h"
#include "core/util/Pool.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "field/effects/DamageTextObject.h"
#include "field/effects/DamageTextPool.h"
#include "field/effects/WorldFollow.h"

namespace game {

using engine::Tweens;
using engine::Vector3;

// Gives the hero's transform position as it is, without the half cell that drops add for their
// target.
engine::Seam<std::optional<Vector3>()> EffectCanvas::heroPosition{"EffectCanvas.heroPosition", []() -> std::optional<Vector3> {
                                                                      if (engine::GameObject* h = engine::GameObject::FindWithTag("Hero")) return h->transform().position();
                                                                      return std::nullopt;
                                                                  }};

void EffectCanvas::Awake() { ClaimInstance(this); }

// Touches the time scale only while a beat is held in slowMotion_, so a speed set by other code
// survives when this canvas is disabled with no beat running.
void EffectCanvas::EndSlowMotion() {
    // A slow-motion beat cut short must not leave the game slowed down.
    if (slowMotion_) {
        StopRoutine(slowMotion_);
        slowMotion_ = {};
        engine::Time::SetTimeScale(1.0f);
    }
}

void EffectCanvas::OnDisable() { EndSlowMotion(); }

void EffectCanvas::OnDestroy() {
    // After OnDisable has already ended the beat, this finds an empty handle and does nothing.
    EndSlowMotion();
    ReleaseInstance(this);
}

// Static, so callers need no canvas at hand; without an instance or a free pooled object nothing
// is shown.
void EffectCanvas::ShowHitEffect(Vector3 pos, float effectSize) {
    EffectCanvas* c = Instance();
    Pool* pool = c ? c->hitEffectPool.Get() : nullptr;
    if (!pool) return;
    engine::GameObject* obj = pool->GetInstance();
    if (!obj) return;
    obj->transform().SetParent(&pool->transform(), true);
    obj->transform().SetPosition(pos);
    // Written on every use, because a pooled object may still carry the size of its last one.
    obj->transform().SetLocalScale({effectSize, effectSize, effectSize});
}

void EffectCanvas::ShowTresureOpenEffect(float pos_x, float pos_y, int size) {
    engine::GameObject* obj = engine::Prefabs::Instantiate(tresureOpenEffect, nullptr);
    if (!obj) return;
    obj->transform().SetPosition({pos_x, pos_y, 0});
    obj->transform().SetLocalRotation(0);
    const float s = static_cast<float>(size);
    obj->transform().SetLocalScale({s, s, 1});
}

// The sound comes first and plays even when no effect object is set. The object is then switched
// off, moved and switched on, so it never shows at its old place; if the hero's position is
// unknown, it stays where it was last.
void EffectCanvas::LevelUpEffect() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(12);
    engine::GameObject* fx = levelUpEffect.Get();
    if (!fx) return;
    // Shown again from the start when a second level-up comes before it ended.
    if (fx->activeSelf()) fx->SetActive(false);
    if (auto p = heroPosition ? heroPosition() : std::nullopt) fx->transform().SetPosition(*p);
    fx->SetActive(true);
}

// Returns null when numbers are switched off or none can be had, and each caller then skips its
// text. Without a SaveModel the numbers count as switched on.
DamageTextObject* EffectCanvas::TakeNumber(Vector3 pos, bool evenWhenOff) {
    if (!evenWhenOff && SaveModel::Instance() && !SaveModel::Instance()->commonSaveData.isDamageEffect) return nullptr;
    DamageTextPool* pool = damagePool.Get();
    if (!pool) return nullptr;
    DamageTextObject* d = pool->GetInstance();
    if (!d) return nullptr;
    d->transform().SetParent(&pool->transform(), false);
    // The place is handed to WorldFollow rather than written to the transform; a number without
    // that component stays where it is.
    if (auto* f = d->gameObject()->GetComponent<WorldFollow>()) f->SetWorldPosition(pos);
    return d;
}

void EffectCanvas::ShowDamageText(Vector3 pos, int64_t amount, int damageCount) {
    if (DamageTextObject* d = TakeNumber(pos, false)) d->SetAtkDamageText(amount, damageCount);
}

void EffectCanvas::ShowHeroDamageText(Vector3 pos, int64_t amount, int damageCount) {
    if (DamageTextObject* d = TakeNumber(pos, false)) d->SetHeroDamageText(amount, damageCount);
}

void EffectCanvas::ShowCriticalDamageText(Vector3 pos, int64_t amount, int damageCount) {
    if (DamageTextObject* d = TakeNumber(pos, false)) d->SetCriticalDamageText(amount, damageCount);
}

void EffectCanvas::ShowOverKillDamageText(Vector3 pos, int amount) {
    if (DamageTextObject* d = TakeNumber(pos, false)) d->SetOverKillDamageText(amount);
}

void EffectCanvas::ShowMissText(Vector3 pos) {
    // Passing true lets the dodge text through when damage numbers are switched off.
    if (DamageTextObject* d = TakeNumber(pos, true)) {
        d->SetMissText();
        // The object comes from the same pool as the damage numbers, so a scale left from earlier
        // use is put back to 1.
        d->transform().SetLocalScale({1, 1, 1});
    }
}

void EffectCanvas::ShowEnemyCreate(Vector3 pos, Vector3 eneSize) {
    Pool* pool = enemyCreatePool.Get();
    if (!pool) return;
    engine::GameObject* obj = pool->GetInstance();
    if (!obj) return;
    obj->transform().SetParent(&pool->transform(), true);
    obj->transform().SetPosition(pos);
    obj->transform().SetLocalScale(eneSize);
}

void EffectCanvas::ShowBossCreate(Vector3 pos, Vector3 eneSize) {
    ShowEnemyCreate(pos, eneSize);
    // The beat under way gives way to the new one, back at full speed first.
    EndSlowMotion();
    // The handle is kept so that a later beat, or the end of this canvas, can stop this one.
    slowMotion_ = StartRoutine(SlowMotion());
}

engine::Routine EffectCanvas::SlowMotion() {
    co_await engine::WaitSeconds(0.15f);
    engine::Time::SetTimeScale(0.05f);
    // This wait runs on the slowed clock: 0.02 s at 0.05 speed lasts about 0.4 s of real time.
    co_await engine::WaitSeconds(0.02f);
    engine::Time::SetTimeScale(1.0f);
    // Cleared at the natural end, so slowMotionRunning turns false and a later EndSlowMotion does
    // not reset a time scale it no longer owns.
    slowMotion_ = {};
}

void EffectCanvas::DamageEffect(engine::SpriteRenderer* charaImage) {
    if (!charaImage) return;
    engine::GameObject* g = charaImage->gameObject();
    // The swell is taken from the picture's own scale (stone pictures are scaled to their
    // cells), and returns to it.
    const Vector3 base = g->transform().localScale();
    // Joined tweens run beside the one appended before them: red and swell together, a pause, then
    // white and the old scale together. A picture at scale 0.8 swells to 0.84. The colour ends at
    // plain white, whatever tint it had before.
    auto s = Tweens::NewSequence();
    s->Append(Tweens::ColorTo(charaImage, engine::Color{1, 0, 0, 1}, 0.05f));
    s->Join(Tweens::Scale(g, Vector3{base.x * 1.05f, base.y * 1.05f, base.z}, 0.1f));
    s->AppendInterval(0.1f);
    s->Append(Tweens::ColorTo(charaImage, engine::Color{1, 1, 1, 1}, 0.1f));
    s->Join(Tweens::Scale(g, base, 0.1f));
}

void EffectCanvas::EnemyDeathEffect(engine::SpriteRenderer* charaImage, engine::GameObject* obj) {
    // Comes before the null check, so a call without a picture still shakes the camera; obj is
    // then not destroyed.
    ShakeCameraSmall(0.05f);
    if (!charaImage) return;
    // The fade takes about 1.5 s, in which the object may be destroyed elsewhere; the Ref lets the
    // callback notice that.
    engine::Ref<engine::GameObject> target(obj);
    auto s = Tweens::NewSequence();
    s->Append(Tweens::ColorTo(charaImage, engine::Color{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1}, 0.02f));
    s->Append(Tweens::ColorTo(charaImage, engine::Color{0, 0, 0, 0}, 1.5f));
    s->AppendCallback([target] {
        if (engine::GameObject* o = target.Get()) engine::GameObject::Destroy(o);
    });
}

void EffectCanvas::ShakeCameraSmall(float dTime) {
    if (engine::Camera* cam = engine::Camera::main())
        Tweens::ShakeCamera(cam, dTime, Vector3{0.5f, 0.5f, 0}, 50, 90.0f, true);
}

void EffectCanvas::ShakeCamera(float strenth) {
    // The camera is looked up only while nowCamera is empty, so one assigned beforehand is used
    // instead of the main camera. ShakeCameraSmall asks for the main camera each time.
    if (!nowCamera) nowCamera = engine::Camera::main();
    if (engine::Camera* cam = nowCamera.Get()) Tweens::ShakeCamera(cam, 1.0f, Vector3{strenth, strenth, 0}, 50, 90.0f, true);
}

engine::RoutineHandle EffectCanvas::BossEffect(engine::GameObject* t) {
    if (!t) return {};
    // The position is passed by value, so the explosions go on at that place even if t is
    // destroyed after the first.
    return StartRoutine(Explosions(t->transform().position()));
}

engine::Routine EffectCanvas::Explosions(Vector3 at) {
    for (int n = 0; n < 3; ++n) {
        const int i = engine::Random::Range(-4, 4);
        const int j = engine::Random::Range(-4, 4);
        // Read anew in each round, since the parent may vanish during the wait between explosions.
        engine::GameObject* parent = bossDeathEffectParent.Get();
        if (engine::GameObject* fx = engine::Prefabs::Instantiate(bossDeathEffect, parent)) {
            fx->transform().SetPosition({at.x + static_cast<float>(i), at.y + static_cast<float>(j), 0});
        }
        co_await engine::WaitSeconds(0.02f);
    }
    co_await engine::NextFrame();
}

void EffectCanvas::CounterText(engine::Text* text, int beforeAmount, int resultAmount) {
    if (!text) return;
    // The counter runs on after this call returns, so it holds a Ref and writes only while the
    // text still exists.
    engine::Ref<engine::Text> target(text);
    Tweens::Counter(
        beforeAmount, resultAmount, 0.2f,
        [target](int v) {
            if (engine::Text* t = target.Get()) t->text = FormatN0(v);
        },
        text);
}

engine::GameObject* EffectCanvas::ShowPetGetEffect(Vector3 pos, int stoneRow) {
    DamageTextPool* pool = damagePool.Get();
    // Uses the damage pool's object as parent, as the numbers do, and falls back to this canvas
    // when there is no pool. The effect is a fresh instance, not one taken from the pool.
    engine::GameObject* parent = pool ? pool->gameObject() : gameObject();
    engine::GameObject* obj = engine::Prefabs::Instantiate(petGetEffect, parent);
    if (!obj) return nullptr;
    if (auto* f = obj->GetComponent<WorldFollow>()) f->SetWorldPosition(pos);
    if (auto* p = obj->GetComponent<PetGetEffect>()) p->ContentInit(stoneRow);
    return obj;
}

}  // namespace game
