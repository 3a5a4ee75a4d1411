#pragma once
// The travel test world with the NPCs' panels, templates and trip installed, and the
// drill workshop's free creation on the hub (what the trades give through).
#include "core/save/CommonSaveData.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "field/npc/ExchangeNPC.h"
#include "field/npc/NpcHooks.h"
#include "field/npc/NpcPanels.h"
#include "progression/drill/DrillCreatePanel.h"
#include "tests/field/travel/TravelWorld.h"

namespace npctest {

// The bank is a section of the hub's builder: it joins before the hub is built.
struct NpcSections {
    NpcSections() { game::NpcPanels::Register(); }
};

class NpcWorld : private NpcSections, public traveltest::TravelWorld {
public:
    NpcWorld() {
        game::NpcHooks::Install();
        auto* workshop = engine::GameObject::Create("DrillCreatePanel", hub->gameObject());
        workshop->SetActive(false);
        hub->drillCreatePanel = workshop->AddComponent<game::DrillCreatePanel>();
        // As the app installs it: the trades give through the workshop on the hub.
        game::ExchangeNPC::createDrillByOtherScene = [this](int drillNum) {
            return hub->drillCreatePanel->CreateDrillByOtherScene(drillNum);
        };
        game.RunFrames(1);
    }
    ~NpcWorld() { game::ExchangeNPC::createDrillByOtherScene = nullptr; }

    game::CommonSaveData& common() { return game::SaveModel::Instance()->commonSaveData; }
    game::TextWindowPanel& window() { return *hub->textWindowPanel; }
    bool windowShown() { return window().isShown(); }
    // The page the message window shows (talk or message).
    std::string shownText() { return window().talkMode() ? window().talkText.value : window().msgText.value; }
    // Taps the window after its lock (a message cannot be closed during its first 0.5 s).
    void TapWindow() {
        game.Advance(0.6);
        window().PressBoxButton();
        game.RunFrames(1);
    }
    void Answer(int yes) {
        ASSERT_TRUE(hub->yesNoPanel->gameObject()->activeSelf()) << "the dialog is open";
        if (yes) {
            hub->yesNoPanel->PressYes();
        } else {
            hub->yesNoPanel->PressNo();
        }
        game.RunFrames(1);
    }
    size_t drillCount() { return slot().drillSaveList.size(); }
};

}  // namespace npctest
