// A master table that does not load: the load scene shows an error message in the
// player's language instead of "読み込み中" for ever.
#include <filesystem>

#include "core/masterdata/CsvDecryptor.h"
#include "core/masterdata/MasterSeams.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/SozaiTable.h"
#include "field/map/MapScenes.h"
#include "engine/crypto/Crypto.h"
#include "engine/render/RenderSystem.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

TEST_F(Scenario, ATableThatDoesNotLoadShowsTheLoadErrorInEitherLanguage) {
    struct Case {
        const char* lang;
        const char* error;
    };
    const Case cases[] = {
        {"en", "The game data\ncould not be loaded.\nPlease reinstall the app."},
        {"ja", "ゲームデータを\n読み込めませんでした。\nアプリを再インストール\nしてください。"},
    };
    StartServer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        engine::Settings::Get().lang = c.lang;
        WriteSave([](game::SaveModel& s) { s.commonSaveData.isKiyaku = true; });
        Boot(velmora::GameApp::Display::Software);
        // The material table holds its header only: no row (installed after the app
        // has set its own seams, before the load scene reads the tables).
        auto original = game::MasterSeams::readTextResource;
        game::MasterSeams::readTextResource = [original](const std::string& path) -> std::optional<std::string> {
            if (path != game::SozaiTable::FilePath) return original(path);
            auto& s = engine::Settings::Get();
            return game::CsvDecryptor::Encrypt(
                "SaveNumber,Release,ImagePass,Memo,SozaiRank,Category,Disc,Name,Disc_en,Name_en,SellValue\n", s.tableKey,
                s.tableIv);
        };
        app->render().paused = true;
        ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
        ASSERT_TRUE(Press("StartButton"));
        app->game().RunFrames(1);
        ASSERT_EQ(Scene(), "Load");
        EXPECT_NE(TextOf("LoadingText"), c.error);
        EXPECT_TRUE(RunUntil([&] { return TextOf("LoadingText") == c.error; }, 5)) << TextOf("LoadingText");
        // It stays, fully shown, and the game goes no further.
        Run(3);
        EXPECT_EQ(TextOf("LoadingText"), c.error);
        EXPECT_TRUE(Shown("LoadingText"));
        EXPECT_EQ(Scene(), "Load");
        ASSERT_TRUE(game::ResourcesMaster::Instance());
        EXPECT_FALSE(game::ResourcesMaster::Instance()->isLoaded);
        EXPECT_EQ(game::ResourcesMaster::Instance()->failedStep(), 2);
        // The picture is kept in the build folder under screenshots/.
        std::filesystem::path out = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(out);
        app->render().RenderFrame();
        EXPECT_TRUE(app->SaveScreenshot((out / (std::string("load-error-") + c.lang + ".png")).string()));
        EXPECT_NE(game::ResourcesMaster::Instance()->failureReason().find("sozai_data"), std::string::npos);
        app.reset();
        game::MasterSeams::readTextResource = original;
    }
}

}  // namespace
}  // namespace scenario

namespace scenario {
namespace {

// Without the home map's scene (its file missing or damaged) every start would stop at
// "Loading..." for ever: the load scene shows the load error instead, and logs why.
TEST_F(Scenario, AMissingHomeMapSceneShowsTheLoadError) {
    StartServer();
    engine::Settings::Get().lang = "en";
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        s.GetNowSaveSlot().currentMapNumber = 0;
    });
    Boot(velmora::GameApp::Display::Software);
    ASSERT_TRUE(game::MapScenes::Find(0));
    const std::string reason = [] {
        game::MapScenes::Remove(0);  // as if Map0.json had not loaded
        return game::MapScenes::MissingReason(0);
    }();
    EXPECT_NE(reason.find("Map0.json is missing"), std::string::npos) << reason;
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    ASSERT_TRUE(Press("StartButton"));
    const std::string error = "The game data\ncould not be loaded.\nPlease reinstall the app.";
    EXPECT_TRUE(RunUntil([&] { return TextOf("LoadingText") == error; }, 10)) << TextOf("LoadingText");
    Run(2);
    EXPECT_EQ(Scene(), "Load");
    EXPECT_TRUE(Shown("LoadingText"));
    EXPECT_EQ(TextOf("LoadingText"), error);
}

}  // namespace
}  // namespace scenario

namespace scenario {
namespace {

// At the very first start a failing random source leaves the player without an ID: the
// start shows the load error with the reason in the player's language, and writes no save
// (never a fixed ID, never a crash).
TEST_F(Scenario, AFailingRandomSourceAtTheFirstStartShowsTheLoadErrorAndWritesNoSave) {
    struct Case {
        const char* lang;
        const char* error;
    };
    const Case cases[] = {
        {"en", "No player ID could be made:\nthis device gave no random data.\nPlease restart the app."},
        {"ja", "プレイヤーIDを\n作成できませんでした。\n端末の乱数が使えません。\nアプリを再起動してください。"},
    };
    StartServer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        engine::Settings::Get().lang = c.lang;
        engine::crypto::SetRandomSourceForTests([](uint8_t*, size_t) { return false; });
        ASSERT_NO_THROW(Boot(velmora::GameApp::Display::Software));
        ASSERT_TRUE(game::SaveModel::Instance());
        EXPECT_TRUE(game::SaveModel::Instance()->commonSaveData.userID.empty());
        EXPECT_NE(game::SaveModel::Instance()->identityError().find("random source"), std::string::npos)
            << game::SaveModel::Instance()->identityError();
        ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
        // Start goes to the error, not to the consent (whose agreement writes the save).
        ASSERT_TRUE(Press("StartButton"));
        EXPECT_TRUE(RunUntil([&] { return TextOf("LoadingText") == c.error; }, 10)) << TextOf("LoadingText");
        Run(2);
        EXPECT_EQ(Scene(), "Load");
        EXPECT_TRUE(Shown("LoadingText"));
        EXPECT_EQ(TextOf("LoadingText"), c.error);
        // Nothing was written: no save file, no temporary file.
        EXPECT_FALSE(std::filesystem::exists(dir / "save" / game::SaveModel::_saveFileName));
        EXPECT_FALSE(std::filesystem::exists(dir / "save" / game::SaveModel::tempFileName));
        EXPECT_FALSE(game::SaveModel::Instance()->SaveCall());
        EXPECT_FALSE(std::filesystem::exists(dir / "save" / game::SaveModel::_saveFileName));
        app.reset();
        engine::crypto::SetRandomSourceForTests({});
    }
    // With the source back, the next start makes an ID as usual.
    Boot(velmora::GameApp::Display::Software);
    ASSERT_TRUE(game::SaveModel::Instance());
    EXPECT_EQ(game::SaveModel::Instance()->commonSaveData.userID.size(), 12u);
    EXPECT_TRUE(game::SaveModel::Instance()->identityError().empty());
}

}  // namespace
}  // namespace scenario
