#include "tests/scenario/Scenario.h"

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

namespace scenario {

void Scenario::WriteSave(const std::function<void(game::SaveModel&)>& edit) {
    Boot();
    app->game().RunFrames(2);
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

std::shared_ptr<engine::PixelImage> Scenario::Shot(const std::string& name) {
    std::filesystem::path out = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(out);
    std::string path = (out / (name + ".png")).string();
    app->render().RenderFrame();
    EXPECT_TRUE(app->SaveScreenshot(path));
    return engine::PixelImage::LoadPng(path);
}

}  // namespace scenario
