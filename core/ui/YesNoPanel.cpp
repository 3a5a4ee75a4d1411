#include "core/ui/YesNoPanel.h"

#include "core/ui/AndroidBackKey.h"
#include "engine/runtime/GameObject.h"

namespace game {

CloseAction YesNoPanel::PressNoAction() {
    engine::Ref<YesNoPanel> self(this);
    return CloseAction{this, "PressNo", [self] {
                           if (YesNoPanel* p = self.Get()) p->PressNo();
                       }};
}

void YesNoPanel::PanelInit(std::function<void(int)> callback) {
    if (AndroidBackKey* k = AndroidBackKey::Instance()) k->AddActionList(PressNoAction());
    action = std::move(callback);
    gameObject()->SetActive(true);
}

// The dialog is closed and forgets its callback before the callback runs, so that a
// callback asking a new question keeps that question open.
void YesNoPanel::Answer(int value) {
    std::function<void(int)> callback = std::move(action);
    action = nullptr;
    SelfClose();
    if (callback) callback(value);
}

void YesNoPanel::SelfClose() {
    gameObject()->SetActive(false);
    if (AndroidBackKey* k = AndroidBackKey::Instance()) k->DeleteActionList(PressNoAction());
}

}  // namespace game
