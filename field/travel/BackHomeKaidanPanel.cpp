/*
 * Shows the confirmation for the stairs and, once accepted, hands the trip to TripRunner as a set
 * of steps. The steps are closures that the runner calls, so they carry the map number and a
 * checked reference to the panel.
 */
#include "field/travel/BackHomeKaidanPanel.h"

#include "core/save/MapSaveModel.h"
#include "core/save/SaveSlot.h"
#include "engine/runtime/GameObject.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"

namespace game {

void BackHomeKaidanPanel::PanelInit() {
    if (travel::VeilUp()) return;
    Panel::PanelInit();
    Show();
}

bool BackHomeKaidanPanel::isOpen() const { return gameObject()->activeSelf(); }

void BackHomeKaidanPanel::PressMyButton() {
    TripRunner* runner = TripRunner::Instance();
    if (!runner) return;
    // Read at the press and copied into the step, because another step sets the slot's map number
    // to 0.
    const int left = travel::CurrentMapNumber();
    engine::Ref<BackHomeKaidanPanel> self(this);
    TripRunner::Steps steps;
    steps.middle = [left] {
        if (left != 0 && left != MapSaveModel::VAULT_MAP && MapSaveModel::Instance()) MapSaveModel::Instance()->DeleteMapData(left);
    };
    steps.final = [] {
        if (SaveSlot* s = travel::Slot()) s->currentMapNumber = 0;
        travel::GoToNextMap(0);
    };
    steps.closeStarter = [self] {
        // The reference is checked again here, since the panel may be gone or already closed when
        // the step runs.
        if (BackHomeKaidanPanel* p = self.Get(); p && p->isOpen()) p->SelfClose();
    };
    runner->Run(TripTable::STAIRS, std::move(steps));
}

void BackHomeKaidanPanel::SelfClose() {
    Panel::SelfClose();
    Hide();
}

}  // namespace game
