#pragma once
// The workshop's hub with the status menu, the allocation, the accessory list and the
// artifact panel built on it as the game builds them, the real accessory table, and the
// frame's status hooks installed. The hero is absent (level 1, no computed values).
#include "core/masterdata/AccessoryTable.h"
#include "progression/gear/AccessoryBox.h"
#include "progression/gear/AccessoryContent.h"
#include "progression/gear/AccessoryPanel.h"
#include "progression/status/ArtifactContent.h"
#include "progression/status/ArtifactPanel.h"
#include "progression/status/FuriwakePanel.h"
#include "progression/status/FuriwakeStatusSet.h"
#include "progression/status/StatusBuilder.h"
#include "progression/status/StatusPanel.h"
#include "tests/progression/drill/WorkshopFixture.h"

namespace game::testing {

class StatusFixture : public WorkshopFixture {
protected:
    void SetUp() override {
        WorkshopFixture::SetUp();
        rm->accessoryTable = std::make_unique<AccessoryTable>();
        rm->accessoryTable->LoadPlainText(Table("accessory"), "accessory");
        StatusBuilder::InstallColors();
        StatusBuilder::Build(hub);
        auto calc = FrameHooks::calculateCurrentStatus;
        StatusBuilder::InstallHooks();
        FrameHooks::calculateCurrentStatus = calc;
        FrameHooks::saveStoneData = [this](std::function<void()> done) {
            ++stoneSaves;
            if (done) done();
        };
        game.RunFrames(1);
    }

    StatusPanel& Menu() { return *hub->statusPanel; }
    FuriwakePanel& Furiwake() { return *hub->furiwakePanel; }
    AccessoryPanel& Accessories() { return *hub->accessoryPanel; }
    ArtifactPanel& Artifacts() { return *hub->artifactPanel; }
    ArtifactContent& Artifact(int n) { return *Artifacts().contentList[static_cast<size_t>(n)]; }
    AccessoryBox& Box(int i) { return *Menu().accessoryBoxList[static_cast<size_t>(i)]; }
    FuriwakeStatusSet& Row(int i) { return *Furiwake().furiwakeStatusSetList[static_cast<size_t>(i)]; }
    static void Own(int accessory, int level) { Slot().GetAccessoryData(accessory).plusAmount = level; }
    static std::array<int, 10>& Preset() { return Slot().GetAccePresetData().acceIndexList; }

    int stoneSaves = 0;
};

}  // namespace game::testing
