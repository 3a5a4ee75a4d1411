/*
 * Shows and hides the dialog, pairing a close handler pushed in Init with its removal in
 * SelfClose.
 */
#include "core/startup/DouiPanel.h"

#include "core/startup/TitleUi.h"
#include "engine/config/Settings.h"
#include "engine/device/Device.h"
#include "engine/runtime/GameObject.h"

namespace game {

void DouiPanel::Init() {
    engine::Ref<DouiPanel> self(this);
    // The handler holds a weak reference, so it does nothing once the panel is gone.
    title::PushClose(this, "SelfClose", [self] {
        if (self) self->SelfClose();
    });
    gameObject()->SetActive(true);
}

void DouiPanel::SelfClose() {
    title::PopClose(this, "SelfClose");
    gameObject()->SetActive(false);
}

void DouiPanel::OpenPurapori() { engine::Device::OpenURL(engine::Settings::Get().privacyPolicyUrl); }

void DouiPanel::OpenKiyaku() {
    if (kiyakuPanel) kiyakuPanel->Init();
}

}  // namespace game
