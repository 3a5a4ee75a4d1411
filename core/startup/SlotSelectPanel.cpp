/*
 * Opens the slot choice, numbers its buttons and takes the picked slot on to the consent dialog or
 * the load scene. PanelInit registers a close action under the key "SelfClose"; both ways out,
 * SelfClose and a completed SelectSlot, remove it before they hide the panel.
 */
#include "core/startup/SlotSelectPanel.h"

#include <spdlog/spdlog.h>

#include <string>

#include "core/save/SaveModel.h"
#include "core/startup/SlotButtonContent.h"
#include "core/startup/TitleMaster.h"
#include "core/startup/TitleUi.h"
#include "core/ui/LocalizationManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"

namespace game {

void SlotSelectPanel::PanelInit() {
    title::PlaySystemSE(0);
    engine::Ref<SlotSelectPanel> self(this);
    title::PushClose(this, "SelfClose", [self] {
        if (self) self->SelfClose();
    });
    SlotContentsInit();
    gameObject()->SetActive(true);
}

void SlotSelectPanel::SlotContentsInit() {
    // A button's place in the list becomes its slot number, so the list has to follow the order of
    // saveSlots. An empty reference is skipped and still uses up its number.
    for (size_t i = 0; i < slotButtonContents.size(); ++i) {
        if (SlotButtonContent* c = slotButtonContents[i].Get()) c->ContentInit(static_cast<int>(i));
    }
}

void SlotSelectPanel::SelectSlot(int loginNum) {
    SaveModel* save = SaveModel::Instance();
    if (!save) return;
    if (loginNum < 0 || loginNum >= static_cast<int>(save->saveSlots.size())) {
        spdlog::warn("slot {} does not exist", loginNum);
        return;
    }
    TitleMaster* titleMaster = engine::World::Get().FindObjectOfType<TitleMaster>();
    // The same gates as the start button: a version the server accepts, then consent.
    if (titleMaster && !titleMaster->startAllowed()) {
        title::PlaySystemSE(1);
        return;
    }
    // Stored before the consent check, so the choice stands when the player goes through the
    // consent dialog first.
    save->commonSaveData.loginSlotNum = loginNum;
    title::PlaySystemSE(0);
    if (!save->commonSaveData.isKiyaku && titleMaster) {
        SelfClose();
        titleMaster->OpenConsent();
        return;
    }
    // The dialog is closed (its back-key entry removed) before the title goes away.
    title::PopClose(this, "SelfClose");
    gameObject()->SetActive(false);
    title::LoadScene("Load");
}

void SlotSelectPanel::SelfClose() {
    title::PlaySystemSE(1);
    title::PopClose(this, "SelfClose");
    gameObject()->SetActive(false);
}

}  // namespace game
