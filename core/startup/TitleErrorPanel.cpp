/*
 * Opens and closes the transfer's error dialog with its sounds, adding a close action on opening
 * and removing it on closing.
 */
#include "core/startup/TitleErrorPanel.h"

#include "core/startup/TitleUi.h"
#include "core/ui/LocalizationManager.h"
#include "engine/config/Settings.h"
#include "engine/device/Device.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void TitleErrorPanel::Init() {
    title::PlaySystemSE(0);
    engine::Ref<TitleErrorPanel> self(this);
    // The key has to match the one SelfClose removes.
    title::PushClose(this, "SelfClose", [self] {
        if (self) self->SelfClose();
    });
    gameObject()->SetActive(true);
}

void TitleErrorPanel::SelfClose() {
    title::PlaySystemSE(1);
    title::PopClose(this, "SelfClose");
    gameObject()->SetActive(false);
}

}  // namespace game
