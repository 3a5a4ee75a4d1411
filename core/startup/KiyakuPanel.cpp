/*
 * Shows and hides the terms panel with a sound each way, registering a close handler while it is
 * open.
 */
#include "core/startup/KiyakuPanel.h"

#include "core/startup/TitleUi.h"
#include "engine/config/Settings.h"
#include "engine/device/Device.h"
#include "engine/runtime/GameObject.h"

namespace game {

void KiyakuPanel::Init() {
    title::PlaySystemSE(0);
    engine::Ref<KiyakuPanel> self(this);
    title::PushClose(this, "SelfClose", [self] {
        if (self) self->SelfClose();
    });
    gameObject()->SetActive(true);
}

void KiyakuPanel::SelfClose() {
    title::PlaySystemSE(1);
    // Owner and label match those pushed in Init.
    title::PopClose(this, "SelfClose");
    gameObject()->SetActive(false);
}

}  // namespace game
