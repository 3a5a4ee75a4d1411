/*
 * Decides which elf map buttons show, stacks them and turns a press into a trip. Visibility is
 * settled before the layout, which skips inactive buttons. The trip's steps outlive the press, so
 * they carry the map number by value and reach the panel through a Ref.
 */
#include "field/world/ElfPanel.h"

#include "core/save/SaveSlot.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "field/map/MapMaster.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"
#include "field/world/WorldTrips.h"

namespace game {

namespace {
void ShowIf(const engine::Ref<engine::GameObject>& button, bool on) {
    if (engine::GameObject* g = button.Get()) g->SetActive(on);
}
}  // namespace

bool ElfPanel::isOpen() const { return gameObject()->activeSelf(); }

void ElfPanel::PanelInit() {
    Panel::PanelInit();
    // Without a slot the hidden buttons keep the state they already had.
    if (SaveSlot* slot = travel::Slot()) {
        ShowIf(kakushiButton, slot->GetSozaiData(GIANT_CORE).isFirstGot);
        ShowIf(kakushiButton2, slot->storyRank > 6);
        ShowIf(kakushiButton3, slot->storyRank > 7);
        ShowIf(kakushiButton4, slot->GetStoneData(GUARDIAN_4).destroyAmount > 0);
        ShowIf(kakushiButton5, slot->GetStoneData(GUARDIAN_5).destroyAmount > 0);
    }
    LayOutButtons();
    Show();
}

// With a first height of 200 and a step of 60, a hidden second button leaves the first at 200 and
// the third at 140.
void ElfPanel::LayOutButtons() {
    float y = firstButtonY;
    for (const engine::Ref<engine::GameObject>& ref : buttons) {
        engine::GameObject* g = ref.Get();
        if (!g || !g->activeSelf()) continue;
        if (auto* rt = g->GetComponent<engine::RectTransform>()) rt->anchoredPosition.y = y;
        y -= buttonStep;
    }
}

void ElfPanel::PressMyButton(int mapNum) {
    TripRunner* runner = TripRunner::Instance();
    if (!runner || runner->running()) return;
    nextMapNum = mapNum;
    engine::Ref<ElfPanel> self(this);
    TripRunner::Steps steps;
    steps.middle = [] { travel::SaveStoneData(); };
    steps.final = [mapNum] {
        // The slot's map number is set before the move to the map starts.
        if (SaveSlot* s = travel::Slot()) s->currentMapNumber = mapNum;
        travel::GoToNextMap(mapNum);
    };
    steps.closeStarter = [self] {
        if (ElfPanel* p = self.Get(); p && p->isOpen()) p->SelfClose();
    };
    runner->Run(WorldTrips::ELF, std::move(steps));
}

void ElfPanel::SelfClose() {
    Panel::SelfClose();
    Hide();
    if (MapMaster* m = travel::CurrentMap()) m->PlayMapBGM();
}

}  // namespace game
