/*
 * Opening runs the base set-up before the sound and Show; closing removes the close action before
 * Hide.
 */
#include "core/ui/HatenaPanel.h"

#include "core/audio/SoundManager.h"

namespace game {

void HatenaPanel::PanelInit() {
    Panel::PanelInit();
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(0);
    Show();
}

void HatenaPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
