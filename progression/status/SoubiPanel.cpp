/*
 * Refreshes a list whose rows already stand in contentList; none are created here. PanelInit
 * refills each row from its own saveNumber and then starts the height routine, in that order
 * because the refill decides which rows are hidden.
 */
#include "progression/status/SoubiPanel.h"

#include "core/ui/ContentParentSize.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "progression/status/SozaiContent.h"

namespace game {

void SoubiPanel::PanelInit() {
    Panel::PanelInit();
    Show();
    PanelUpdate();
    StartRoutine(ContentParentSize::ParentHeightChanger(contentParent));
}

// Rows of materials never held stay hidden; the others show their count.
void SoubiPanel::PanelUpdate() {
    for (auto& r : contentList) {
        if (SozaiContent* c = r.Get()) c->ContentInit(c->saveNumber);
    }
}

void SoubiPanel::SetNormalizedPos() {
    if (engine::ScrollView* s = scrollRect.Get()) s->SetVerticalNormalizedPosition(1.0f);
}

void SoubiPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
