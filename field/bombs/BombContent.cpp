/*
 * Turns a held button into spaced bomb drops and fills the count text from the save slot. A press
 * only sets isPushing; Update then tries CreateBomb on each frame, which spends one bomb and
 * starts the Cooldown routine. While isCooldown is set further tries do nothing, so the end of
 * that routine sets the pace of the drops.
 */
#include "field/bombs/BombContent.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "field/bombs/Bomb.h"
#include "field/stones/StoneManager.h"

namespace game {

namespace {

bool PanelOpen() { return CommonCanvas::isSomeThingPanelOpen(); }

}  // namespace

std::string BombContent::CountText(int amount) {
    std::string out(1, 'x');
    out += FormatN0(amount);
    return out;
}

void BombContent::HeaderContentInit() {
    const SaveSlot* s = FrameHooks::Slot();
    const int amount = s ? s->bombAmount : 0;
    if (engine::Button* b = bombButton.Get()) b->gameObject()->SetActive(amount > 0);
    bombAmount.Set(CountText(amount));
}

void BombContent::ContentInit() {
    const SaveSlot* s = FrameHooks::Slot();
    bombAmount.Set(CountText(s ? s->bombAmount : 0));
}

void BombContent::Update() {
    if (isPushing) CreateBomb();
}

void BombContent::OnDisable() {
    // The routine ends with the object: start clean when it shows again.
    isPushing = false;
    isCooldown = false;
    SetMask(originalSize.y, false);
    // A counter's button is left as it was, since it must not start taking presses.
    if (dropsBombs) SetButtonInteractable(true);
}

void BombContent::CreateBomb() {
    SaveSlot* s = FrameHooks::Slot();
    // A panel, a missing slot or an empty stock ends the hold, so a new press is needed
    // afterwards.
    if (PanelOpen() || !s || s->bombAmount <= 0) {
        isPushing = false;
        return;
    }
    // The hold survives here: with the finger still down, the next drop comes by itself once the
    // cooldown is over.
    if (isCooldown) return;
    StoneManager* sm = StoneManager::Instance();
    engine::Vector3 hero;
    // No field to drop on: the bomb is not spent.
    if (!sm || !sm->isStoneInited || !StoneManager::HeroPosition(hero)) {
        isPushing = false;
        return;
    }
    if (SoundManager* snd = SoundManager::Instance()) snd->PlaySystemSE(16);
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    const std::string& name = rm && !rm->bombPrefab.empty() ? rm->bombPrefab : Bomb::TEMPLATE;
    if (engine::GameObject* g = engine::Prefabs::Instantiate(name, sm->otherStoneParent.Get())) {
        g->transform().SetPosition({hero.x, hero.y, 0});
        // BombInit records the field and starts the fuse; without it the bomb would be removed at
        // its first Update.
        if (Bomb* b = g->GetComponent<Bomb>()) b->BombInit();
    }
    s->bombAmount -= 1;
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        if (HeaderPanel* h = hub->headerPanel.Get()) h->HeaderUpdate();
    }
    StartCooldown();
}

void BombContent::StartCooldown() { StartRoutine(Cooldown(engine::Ref<BombContent>(this))); }

engine::Routine BombContent::Cooldown(engine::Ref<BombContent> self) {
    BombContent* c = self.Get();
    if (!c) co_return;
    c->isCooldown = true;
    c->SetButtonInteractable(false);
    c->SetMask(c->originalSize.y, true);
    float elapsed = 0.0f;
    for (;;) {
        c = self.Get();
        if (!c) co_return;
        if (!(elapsed < c->cooldownTime)) break;
        // The cooldown stands still while a panel is open, and the mask keeps its height.
        if (!PanelOpen()) {
            elapsed += engine::Time::deltaTime();
            const float part = c->cooldownTime > 0.0f ? std::min(1.0f, elapsed / c->cooldownTime) : 1.0f;
            // The mask shrinks in step with the time: halfway through, a height of 50 is down to
            // 25.
            c->SetMask(c->originalSize.y * (1.0f - part), true);
        }
        co_await engine::NextFrame();
    }
    c->SetMask(c->originalSize.y, false);
    c->SetButtonInteractable(true);
    c->isCooldown = false;
}

void BombContent::SetMask(float height, bool shown) {
    engine::RectTransform* r = overlay.Get();
    if (!r) return;
    r->sizeDelta = {originalSize.x, height};
    r->gameObject()->SetActive(shown);
}

void BombContent::SetButtonInteractable(bool b) {
    if (engine::Button* btn = bombButton.Get()) btn->SetInteractable(b);
}

}  // namespace game
