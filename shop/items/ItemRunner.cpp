/*
 * Plays the golden box's reveal as a routine: opens the panel, waits, shows the message with its
 * sound and closes the panel again.
 */
#include "shop/items/ItemRunner.h"

#include "core/ui/CommonCanvas.h"
#include "core/ui/TextWindowPanel.h"
#include "field/travel/TravelCommon.h"
#include "shop/items/GachaEffectPanel.h"

namespace game {

void ItemRunner::Awake() { ClaimInstance(this, Keep::InItsScene, Later::StaysIdle); }

void ItemRunner::OnDestroy() { ReleaseInstance(this); }

bool ItemRunner::Reveal(int enchantNum, std::string message) {
    // One reveal at a time: a call during a running one returns false and its message is not
    // shown.
    if (revealing_) return false;
    revealing_ = true;
    StartRoutine(Play(engine::Ref<ItemRunner>(this), enchantNum, std::move(message)));
    return true;
}

engine::Routine ItemRunner::Play(engine::Ref<ItemRunner> self, int enchantNum, std::string message) {
    CommonCanvas* hub = travel::Hub();
    if (GachaEffectPanel* p = hub ? hub->gachaEffectPanel.Get() : nullptr) p->PanelInit(enchantNum);
    co_await engine::WaitSeconds(REVEAL_SECONDS);
    // The hub is fetched again because the one from before the wait may be gone.
    hub = travel::Hub();
    if (TextWindowPanel* t = hub ? hub->textWindowPanel.Get() : nullptr) t->ShowMsgText_noSound(message);
    travel::LongSe(13);
    if (GachaEffectPanel* p = hub ? hub->gachaEffectPanel.Get() : nullptr; p && p->isOpen()) p->SelfClose();
    // Cleared last, so a new reveal cannot start before this one has closed its panel.
    if (ItemRunner* r = self.Get()) r->revealing_ = false;
}

}  // namespace game
