/*
 * Drives a bomb from drop to removal. BombInit fixes damage, radius and the identity of the
 * current field, then starts the Fuse routine, which paces the blinking, waits out panels and
 * calls Explode. Update runs beside it and removes an unexploded bomb once the field no longer
 * matches; after exploded_ is set, the removal is left to Fuse. BombInit must be called before the
 * bomb's first Update, because a bomb without a recorded field counts as stale and is destroyed.
 */
#include "field/bombs/Bomb.h"

#include "core/audio/SoundManager.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Time.h"
#include "field/bombs/BombBlast.h"
#include "field/bombs/BombRules.h"
#include "field/effects/EffectCanvas.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"

namespace game {

namespace {

bool PanelOpen() { return CommonCanvas::isSomeThingPanelOpen(); }

HeroStatusManager* HeroStatus() { return Hero::Instance() ? Hero::Instance()->heroStatusManager.Get() : nullptr; }

int KokuinLevel(int n) {
    const SaveSlot* s = FrameHooks::Slot();
    return s ? s->GetKokuinLevel(n) : 0;
}

}  // namespace

void Bomb::BombInit() {
    currentBlinkSpeed = initialBlinkSpeed;
    // Damage and radius are taken once, at the drop; the hero's own reduction is read only when
    // the blast goes off.
    koteiDamage = bombrules::KoteiDamage(KokuinLevel(3));
    const HeroStatusManager* m = HeroStatus();
    bombSize = bombrules::BombSize(m ? m->bombAddRange : 0);
    StoneManager* sm = StoneManager::Instance();
    droppedOnField_ = sm && sm->isStoneInited;
    // The build's start frame serves as the field's identity: a rebuilt field can be ready again,
    // so readiness alone would not reveal the change.
    fieldBuild_ = sm ? sm->buildStartFrame() : -1;
    if (!bombRenderer) bombRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    StartBlinking();
}

void Bomb::StartBlinking() { StartRoutine(Fuse(engine::Ref<Bomb>(this))); }

bool Bomb::FieldStillMine() const {
    const StoneManager* sm = StoneManager::Instance();
    return droppedOnField_ && sm && sm->isStoneInited && sm->buildStartFrame() == fieldBuild_;
}

void Bomb::Update() {
    if (!exploded_ && !FieldStillMine()) engine::GameObject::Destroy(gameObject());
}

void Bomb::SetColor(engine::Color c) {
    if (engine::SpriteRenderer* r = bombRenderer.Get()) r->color = c;
}

// Static and given a Ref, because the bomb can be destroyed during a wait: the pointer is fetched
// again before its next use, and an empty one ends the routine.
engine::Routine Bomb::Fuse(engine::Ref<Bomb> self) {
    for (;;) {
        Bomb* b = self.Get();
        if (!b) co_return;
        // Written as a negation so that a NaN speed leaves the loop too.
        if (!(b->currentBlinkSpeed > b->minBlinkSpeed)) break;
        // A panel holds the next cycle back; one under way runs on.
        while (PanelOpen()) {
            co_await engine::NextFrame();
            if (!self.Get()) co_return;
        }
        b = self.Get();
        ++b->cyclesStarted_;
        b->SetColor(b->blinkColor);
        const float half = b->currentBlinkSpeed * 0.5f;
        co_await engine::WaitSeconds(half);
        b = self.Get();
        if (!b) co_return;
        b->SetColor(b->startColor);
        co_await engine::WaitSeconds(half);
        b = self.Get();
        if (!b) co_return;
        // With the defaults the step is (0.5 - 0.02) / 9 = 0.0533, so the cycles last 0.5, 0.447,
        // 0.393 s and so on.
        const float step = bombrules::FuseStep(b->initialBlinkSpeed, b->minBlinkSpeed, b->duration);
        // A fuse that cannot shorten would blink for ever: it goes off after this cycle.
        b->currentBlinkSpeed = step > 0.0f ? b->currentBlinkSpeed - step : b->minBlinkSpeed;
    }
    co_await engine::NextFrame();
    // The blast waits for the panels too: a paused hero and field take no hit.
    while (PanelOpen()) {
        co_await engine::NextFrame();
        if (!self.Get()) co_return;
    }
    Bomb* b = self.Get();
    if (!b) co_return;
    // Checked here as well, so that no blast hits a new field should this routine resume before
    // Update has seen the change.
    if (!b->FieldStillMine()) {
        engine::GameObject::Destroy(b->gameObject());
        co_return;
    }
    b->Explode();
    co_await engine::NextFrame();
    if (Bomb* done = self.Get()) engine::GameObject::Destroy(done->gameObject());
}

void Bomb::Explode() {
    // Set before the damage is dealt, so Update leaves the object alone even if the field changes
    // from here on.
    exploded_ = true;
    SetColor(startColor);
    engine::Vector3 at = transform().position();
    // The effect appears where the picture is; the damage below is measured from the bomb's own
    // position.
    if (engine::SpriteRenderer* r = bombRenderer.Get()) at = r->gameObject()->transform().position();
    if (engine::Prefabs::Has(bombEffect)) {
        if (engine::GameObject* fx = engine::Prefabs::Instantiate(bombEffect, transform().parent() ? transform().parent()->gameObject() : nullptr)) {
            fx->transform().SetPosition(at);
        }
    }
    if (SoundManager* s = SoundManager::Instance()) s->PlayLongSE(16);
    if (EffectCanvas* fx = EffectCanvas::Instance()) fx->ShakeCameraSmall(0.03f);

    StoneManager* sm = StoneManager::Instance();
    const engine::Vector3 p = transform().position();
    if (sm) {
        for (engine::Vector2Int c : sm->GetCircularGrid(StoneManager::ToCell(p.x, p.y), bombSize)) {
            // A destroyed stone may reshape nothing but its own cell; the cell is looked up each time.
            if (StoneParent* cell = sm->GetParent(c.x, c.y)) cell->AddDamageParent(koteiDamage);
        }
    }
    engine::Vector3 hero;
    // A radius of 3 reaches the hero below a distance of 2.8. With a damage of 350, a level of 5
    // and a rate of 0.25 he takes 0.75 x (350 - 150) = 150.
    if (StoneManager::HeroPosition(hero) && bombrules::HeroInReach({hero.x, hero.y}, {p.x, p.y}, bombSize)) {
        if (HeroStatusManager* m = HeroStatus()) {
            m->AddDamage(bombrules::SelfDamage(koteiDamage, KokuinLevel(13), m->bombDamageDecRate));
        }
    }
}

void Bomb::RegisterDefault() {
    if (!engine::Prefabs::Has(TEMPLATE)) {
        engine::Prefabs::Register(TEMPLATE, [](engine::GameObject* parent) {
            engine::GameObject* root = engine::GameObject::Create(TEMPLATE, parent);
            auto* sr = root->AddComponent<engine::SpriteRenderer>();
            sr->sprite = engine::SpriteLibrary::Load("Effect/bomb");
            // Scales the picture to 0.8 units across whatever its width: 160 pixels give 200 per
            // unit. The width test keeps an empty picture from setting 0.
            if (sr->sprite && sr->sprite->width() > 0) sr->sprite->pixelsPerUnit = static_cast<float>(sr->sprite->width()) / 0.8f;
            sr->sortingOrder = 120;
            auto* b = root->AddComponent<Bomb>();
            b->bombRenderer = sr;
            return root;
        });
    }
    if (!engine::Prefabs::Has(BLAST_TEMPLATE)) {
        engine::Prefabs::Register(BLAST_TEMPLATE, [](engine::GameObject* parent) {
            engine::GameObject* root = engine::GameObject::Create(BLAST_TEMPLATE, parent);
            auto* sr = root->AddComponent<engine::SpriteRenderer>();
            sr->sprite = engine::SpriteLibrary::Load("Effect/blast");
            // The picture spans the default blast (radius 3: 7 cells across).
            if (sr->sprite && sr->sprite->width() > 0) sr->sprite->pixelsPerUnit = static_cast<float>(sr->sprite->width()) / 7.0f;
            sr->sortingOrder = 140;
            root->AddComponent<BombBlast>();
            return root;
        });
    }
}

}  // namespace game
