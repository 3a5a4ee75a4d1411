/*
 * Arms the long-press button at each opening, then shows the panel.
 */
#include "field/travel/MapKakuninPanel.h"

#include "core/ui/NagaoshiButton.h"

namespace game {

void MapKakuninPanel::PanelInit() {
    Panel::PanelInit();
    if (NagaoshiButton* b = nagaoshiButton.Get()) {
        engine::Ref<MapKakuninPanel> self(this);
        b->NagaoshiInit([self] {
            if (MapKakuninPanel* p = self.Get()) p->OnLongPressComplete();
        });
        b->SetNagaoShiEnable(true);
    }
    Show();
}

// Removes its own close action and hides, without telling the hub that a panel closed.
void MapKakuninPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    Hide();
}

}  // namespace game
