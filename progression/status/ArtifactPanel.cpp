/*
 * Opens the artifact list and has each row in contentList refill itself from the save slot before
 * the panel is shown. Rows are neither created nor destroyed here, so closing only removes the
 * close action and hides the panel.
 */
#include "progression/status/ArtifactPanel.h"

#include "core/ui/ContentParentSize.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "progression/status/ArtifactContent.h"

namespace game {

void ArtifactPanel::PanelInit() {
    Panel::PanelInit();
    PanelUpdate();
    Show();
    StartRoutine(ContentParentSize::ParentHeightChanger(contentParent));
}

void ArtifactPanel::PanelUpdate() {
    // An empty reference in the list is skipped.
    for (auto& ref : contentList) {
        if (ArtifactContent* c = ref.Get()) c->ContentInit();
    }
}

void ArtifactPanel::SetNormalizedPos() {
    if (engine::ScrollView* s = scrollRect.Get()) s->SetVerticalNormalizedPosition(1.0f);
}

void ArtifactPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

bool ArtifactPanel::isOpen() const { return gameObject()->activeSelf(); }

}  // namespace game
