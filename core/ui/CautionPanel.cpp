/*
 * Shows a one-line message, with or without the opening sound. Each opening adds a back-key close
 * action and sets the text before showing; SelfClose undoes the registration.
 */
#include "core/ui/CautionPanel.h"

#include "core/audio/SoundManager.h"

namespace game {

void CautionPanel::PanelInit(const std::string& str) {
    AddCloseAction(SelfCloseAction());
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(0);
    cautionText.Set(str);
    Show();
}

void CautionPanel::PanelIni_NoneAudio(const std::string& str) {
    AddCloseAction(SelfCloseAction());
    cautionText.Set(str);
    Show();
}

void CautionPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
