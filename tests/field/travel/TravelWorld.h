#pragma once
// The hero's test world with the screen hub built as the game builds it (the travel
// panels, the veil and the trip runner on it) and travel's hooks installed. Map changes
// are recorded instead of loading scenes.
#include <string>
#include <vector>

#include "core/masterdata/ItemTable.h"
#include "core/masterdata/RareItemTable.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/FrameHooks.h"
#include "field/travel/TravelHooks.h"
#include "field/travel/TripRunner.h"
#include "field/travel/WarpMortionPanel.h"
#include "tests/field/hero/HeroWorld.h"

namespace traveltest {

class TravelWorld : public herotest::HeroWorld {
public:
    TravelWorld() {
        rm->itemTable = std::make_unique<game::ItemTable>();
        rm->itemTable->LoadPlainText(fieldtest::Table("item"), "item");
        rm->rareItemTable = std::make_unique<game::RareItemTable>();
        rm->rareItemTable->LoadPlainText(fieldtest::Table("rareItem"), "rareItem");
        game::TravelHooks::Install();
        hub = game::CommonCanvasBuilder::Build();
        engine::GameObject::Create("AndroidBackKey")->AddComponent<game::AndroidBackKey>();
        game::FrameHooks::loadScene = [this](const std::string& s) { loaded.push_back(s); };
        game.RunFrames(1);
    }
    ~TravelWorld() {
        game.world().DestroyAll();
        game::TravelHooks::Uninstall();
        game::FrameHooks::ResetForTests();
        game::CommonCanvas::SetSomeThingPanelOpenForTests(false);
    }

    bool veilUp() const { return hub->warpMortionPanel->isUp(); }
    bool tripRunning() const { return game::TripRunner::Instance()->running(); }
    // Frames until the trip ends (or the limit).
    int RunTrip(int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            game.RunFrames(1);
            if (!tripRunning()) return i;
        }
        return -1;
    }

    game::CommonCanvas* hub = nullptr;
    std::vector<std::string> loaded;
};

}  // namespace traveltest
