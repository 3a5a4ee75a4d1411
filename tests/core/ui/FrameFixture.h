#pragma once
// A running game with the persistent frame objects: sound (recorded), back key, hub
// with its shared dialogs, and a save slot of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/SoundManager.h"
#include "core/save/CommonSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/ProgressPanel.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace game::testing {

class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the hub (and its dialogs) in the current scene.
    void MakeHub();
    void LoadScene(const std::string& name);
    int SystemSeCount(int n) const;
    int LongSeCount(int n) const;

    engine::Game game;
    std::shared_ptr<RecordingSoundBackend> sound;
    SaveSlot slot;
    CommonSaveData common;
    AndroidBackKey* backKey = nullptr;
    CommonCanvas* hub = nullptr;
    YesNoPanel* yesNo = nullptr;
    CautionPanel* caution = nullptr;
    TextWindowPanel* window = nullptr;
    ProgressPanel* progress = nullptr;
    bool joystickShown = true;
    int joystickReleases = 0;
};

}  // namespace game::testing
