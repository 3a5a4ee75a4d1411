/*
 * Shows and hides one page of the guide and keeps its back-key entry in step: ContentInit
 * registers the close action, SelfClose takes it out again, and both get it from SelfCloseAction.
 */
#include "core/ui/DiscriptionContent.h"

#include "core/audio/SoundManager.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/DiscriptionsPanelParts.h"
#include "engine/runtime/GameObject.h"

namespace game {

using namespace game::discriptionspanelparts;

CloseAction DiscriptionContent::SelfCloseAction() {
    engine::Ref<DiscriptionContent> self(this);
    // The lambda holds a Ref and tests it when it runs, so a back key pressed after the page is
    // gone does nothing.
    return CloseAction{this, "SelfClose", [self] {
                           if (DiscriptionContent* p = self.Get()) p->SelfClose();
                       }};
}

void DiscriptionContent::ContentInit() {
    if (AndroidBackKey* k = AndroidBackKey::Instance()) k->AddActionList(SelfCloseAction());
    Se(0);
    gameObject()->SetActive(true);
}

void DiscriptionContent::SelfClose() {
    Se(1);
    gameObject()->SetActive(false);
    if (AndroidBackKey* k = AndroidBackKey::Instance()) k->DeleteActionList(SelfCloseAction());
}

}  // namespace game
