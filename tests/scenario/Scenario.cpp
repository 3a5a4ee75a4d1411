#include "tests/scenario/Scenario.h"

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "field/stones/StoneManager.h"

namespace scenario {

bool InMap(int mapNumber) {
    return engine::World::Get().activeSceneName() == "Map" + std::to_string(mapNumber) && game::StoneManager::Instance() &&
           game::StoneManager::Instance()->isStoneInited;
}

void Scenario::WriteSave(const std::function<void(game::SaveModel&)>& edit) {
    Boot();
    app->game().RunFrames(2);
    // A written save is an account that took the one-time apology gift long ago (its
    // message box would stand over the home cave's first frame); a test may clear it.
    Save().commonSaveData.isPatch120 = true;
    edit(Save());
    ASSERT_TRUE(Save().SaveCall());
    app.reset();
}

void Scenario::QuitByBackKey() {
    engine::Input::FeedBackKey();
    app->game().RunFrames(2);
    ASSERT_TRUE(Shown("BackHomePanel"));
    ASSERT_TRUE(Press("BackHomeYesButton"));
    ASSERT_TRUE(RunUntil([] { return engine::Device::quitRequested(); }, 5));
    app.reset();
    engine::Device::ResetForTests();
}

}  // namespace scenario
