// The road from the title to the home map, played as a player would.
#include <httplib.h>

#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/masterdata/ResourcesMaster.h"
#include "core/save/MapSaveModel.h"
#include "core/server/BackendMaster.h"
#include "core/server/JsonCompressor.h"
#include "core/startup/StartupHooks.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "field/stones/StoneManager.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

// Gives InMap a form without arguments, so that it can be handed to RunUntil by name as its
// condition.
bool InMap0() { return InMap(0); }

// No save is written before Boot, so the consent flag starts unset. That is why Start opens the
// consent panel instead of leaving the title, and why the prologue is played before the load
// scene.
TEST_F(Scenario, FreshInstallGoesThroughConsentAndPrologueToTheHomeMap) {
    StartServer();
    Boot();
    EXPECT_EQ(Scene(), "Title");
    EXPECT_FALSE(ButtonOf("StartButton")->interactable());  // until the server answers
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    EXPECT_EQ(TextOf("VersionText"), "Ver." + engine::Device::ApplicationVersion());
    EXPECT_EQ(TextOf("UserIdText"), "ID: ---");
    EXPECT_EQ(Any("TarskButton"), nullptr);  // not a Japanese device

    ASSERT_TRUE(Press("StartButton"));
    EXPECT_TRUE(Shown("DouiPanel"));
    EXPECT_EQ(Scene(), "Title");
    ASSERT_TRUE(Press("AcceptButton"));
    // The scene is read one frame after the press: the button asks for the change, and the frame
    // lets it happen.
    app->game().RunFrames(1);
    EXPECT_EQ(Scene(), "Prologue");
    EXPECT_TRUE(Save().commonSaveData.isKiyaku);

    // The two runs bracket the button's delay: it is still hidden at 2.9 seconds and shown by 3.1,
    // so a delay of 3 seconds passes while one of 2.5 or 3.5 fails.
    Run(2.9);
    EXPECT_FALSE(Shown("NextButton"));
    Run(0.2);
    ASSERT_TRUE(Shown("NextButton"));
    ASSERT_TRUE(Press("NextButton"));
    app->game().RunFrames(1);
    EXPECT_EQ(Scene(), "Load");
    ASSERT_TRUE(RunUntil(InMap0, 20));
    EXPECT_TRUE(game::ResourcesMaster::Instance()->isLoaded);
    // The load writes the running version into the save, replacing whatever the fresh save held.
    EXPECT_EQ(Save().commonSaveData.currentVersion, game::BackendMaster::VERSION_CODE);
    // The first registration reaches the server once the field is ready.
    EXPECT_TRUE(RunUntil([] { return game::SaveModel::Instance()->commonSaveData.firstDataSendBool; }, 5));
}

// The support code under the version: six colour squares and the ID's head beside them,
// the head's text clear of every square and both wholly on screen.
TEST_F(Scenario, TheSupportCodeHeadStandsBesideItsColourSquares) {
    StartServer();
    Boot();
    ASSERT_TRUE(RunUntil([] { return !TextOf("IdHeadText").empty(); }, 5));
    // The head is the first six characters of the user ID: for the ID k7m8n9p2q3r4 it would read
    // "k7m8n9".
    EXPECT_EQ(TextOf("IdHeadText"), Save().commonSaveData.userID.substr(0, 6));
    auto rectOf = [](const std::string& name) { return Any(name)->GetComponent<engine::RectTransform>()->screenRect(); };
    const engine::Rect head = rectOf("IdHeadText");
    engine::Text* text = Any("IdHeadText")->GetComponent<engine::Text>();
    // The text's width at its size against its box, both in canvas units (the screen rect
    // is in pixels); the widest letters of the ID's alphabet fit too.
    const float room = text->rectTransform()->size().x;
    EXPECT_LE(text->preferredWidth(), room) << "the head is not cut";
    // The live text is borrowed for measuring and put back afterwards. The head's rectangle was
    // taken before the swap, so the comparisons below are about the real ID.
    const std::string shown = text->text;
    text->text = "mmmmmm";
    EXPECT_LE(text->preferredWidth(), room) << "six wide letters are not cut";
    text->text = shown;
    for (int i = 0; i < 6; ++i) {
        const engine::Rect sq = rectOf("IdColor" + std::to_string(i));
        SCOPED_TRACE(i);
        // A square's right edge may touch the head's left edge but not pass it: a square at x 100
        // with width 20 ends at 120, so the head must start at 120 or further right.
        EXPECT_LE(sq.x + sq.width, head.x) << "square " << sq.x << "+" << sq.width << " head from " << head.x;
        EXPECT_GE(sq.y, 0.0f);
        EXPECT_GE(sq.x, 0.0f);
    }
    // Together with the loop this bounds the whole row: the squares start at 0 or later and end
    // before the head, so the head's right edge is the last one left to compare with the screen.
    EXPECT_LE(head.x + head.width, static_cast<float>(engine::Screen::width()));
}

// With consent already in the save, Start must skip both the consent panel and the prologue. The
// save is written before Boot so that the game starts with it.
TEST_F(Scenario, SecondStartGoesStraightToTheLoadScene) {
    StartServer();
    WriteSave([](game::SaveModel& s) { s.commonSaveData.isKiyaku = true; });
    Boot();
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    ASSERT_TRUE(Press("StartButton"));
    app->game().RunFrames(1);
    EXPECT_EQ(Scene(), "Load");
    EXPECT_TRUE(RunUntil(InMap0, 20));
}

// The update prompt keeps the game closed: a newer version on the server, no server,
// or an answer that is not a number. Its message says which.
TEST_F(Scenario, UpdatePromptWhenTheVersionIsNotAccepted) {
    struct Case {
        const char* what;
        int serverVersion;  // -1: no server, -2: garbage
        const char* lang;
        const char* message;
    };
    // A readable but newer number leads to the store message. An unreachable server and an
    // unreadable answer share the connection message, so the player is not sent to the store for
    // an update that may not exist.
    for (Case c : {Case{"newer version", 9999, "en", "A new version is available. Please update from the store."},
                   Case{"newer version", 9999, "ja", "新しいバージョンがあります。ストアから更新してください。"},
                   Case{"no server", -1, "en",
                        "The server could not be reached. Please check your connection and start the game again."},
                   Case{"unparsable", -2, "ja",
                        "サーバーに接続できませんでした。通信環境を確かめて、もう一度起動してください。"}}) {
        SCOPED_TRACE(std::string(c.what) + " " + c.lang);
        engine::Settings::Get().lang = c.lang;
        std::unique_ptr<httplib::Server> junk;
        std::thread junkThread;
        if (c.serverVersion == -1) {
            NoServer();
        } else if (c.serverVersion == -2) {
            junk = std::make_unique<httplib::Server>();
            // Every GET gets the same text. It begins like a number on purpose: a parser such as
            // std::stoi would stop at the first dot and return 1, so the game has to reject the
            // answer as a whole.
            junk->Get(R"(/.*)", [](const httplib::Request&, httplib::Response& res) { res.set_content("1.2.x", "text/plain"); });
            // Binding comes first because it yields the port that the URL below needs. Listening
            // blocks until the server is stopped, so it gets a thread of its own.
            int port = junk->bind_to_any_port("127.0.0.1");
            junkThread = std::thread([&] { junk->listen_after_bind(); });
            engine::Settings::Get().serverUrl = "http://127.0.0.1:" + std::to_string(port);
        } else {
            StartServer(c.serverVersion);
        }
        Boot();
        EXPECT_TRUE(RunUntil([] { return Shown("StoreKakuninPanel"); }, 15));
        EXPECT_EQ(TextOf("UpdateText"), c.message);
        // The extra half second shows that the button stays locked after the prompt has appeared,
        // and is not released by something that finishes later.
        Run(0.5);
        EXPECT_FALSE(ButtonOf("StartButton")->interactable());
        EXPECT_FALSE(Press("StartButton"));
        EXPECT_EQ(Scene(), "Title");
        // The game is closed before its server goes away. The checks above are EXPECTs, which
        // carry on after a failure; an ASSERT would return past this cleanup and destroy a thread
        // that is still joinable, which ends the process.
        app.reset();
        if (junk) {
            // The stop makes the blocking listen call return; without it the join would wait
            // forever.
            junk->stop();
            junkThread.join();
        }
        // The fixture's server exists in the version cases alone, and it must be gone before the
        // next turn starts another.
        if (server) {
            server->Stop();
            server.reset();
        }
    }
}

TEST_F(Scenario, ADeviceThatHandedItsSaveAwayStopsAtTheTakeOverPanel) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        s.commonSaveData.isTakeOvered = true;
    });
    Boot();
    int opened = 0;
    // The calls are counted rather than flagged: after three seconds in the load scene the count
    // must be exactly 1, so a panel that was opened again on each frame would fail.
    game::StartupHooks::openTakeOverPanel = [&opened] { ++opened; };
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    ASSERT_TRUE(Press("StartButton"));
    Run(3);
    EXPECT_EQ(Scene(), "Load");
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Shown("LoadingPanel"));
    // The flag still being unset shows that loading stopped at the panel, before the migrations.
    EXPECT_FALSE(Save().commonSaveData.isPatch51);  // no migration either
}

// The first start runs on a save seeded with old data and checks each change; the second start
// runs on the migrated save, with old-looking values planted again, and must leave them alone.
TEST_F(Scenario, MigrationsRunOnceAndADeathLeftOpenIsPaid) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        s.commonSaveData.hikitugiEnableCount = 0;
        auto& slot = s.GetNowSaveSlot();
        // Enchant 126 is folded into 128: 5 + 996 would be 1001, which is capped at 999, and 126
        // drops to 0. The drill below carries 126 at positions 0 and 2, and both must become 128.
        slot.GetEnchantData(126).haveAmount = 5;
        slot.GetEnchantData(128).haveAmount = 996;
        game::DrillSaveData d;
        d.uniqueId = 77;
        d.enchantNumList = {126, 3, 126, -1, -1};
        slot.drillSaveList.push_back(d);
        // The save looks as if the game ended in the middle of a death. The next start has to
        // settle it: experience goes to 0, all eight base values to 1, map 7 to the home map, and
        // the flag is cleared so that the price is not taken twice.
        slot.isDeading = true;
        slot.totalExp = 12345;
        slot.heroData.kisoStatusList = {5, 6, 7, 8, 9, 10, 11, 12};
        slot.currentMapNumber = 7;
    });
    Boot();
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    ASSERT_TRUE(Press("StartButton"));
    ASSERT_TRUE(RunUntil(InMap0, 20));
    auto& common = Save().commonSaveData;
    auto& slot = Save().GetNowSaveSlot();
    EXPECT_TRUE(common.isPatch51 && common.isPatch93 && common.isPatch97);
    EXPECT_EQ(common.hikitugiEnableCount, 3);
    EXPECT_EQ(slot.GetEnchantData(126).haveAmount, 0);
    EXPECT_EQ(slot.GetEnchantData(128).haveAmount, 999);
    EXPECT_EQ(slot.drillSaveList.back().enchantNumList[0], 128);
    EXPECT_EQ(slot.drillSaveList.back().enchantNumList[2], 128);
    for (bool on : slot.KokuinToggleBool) EXPECT_TRUE(on);
    EXPECT_EQ(slot.totalExp, 0);
    for (int v : slot.heroData.kisoStatusList) EXPECT_EQ(v, 1);
    EXPECT_FALSE(slot.isDeading);
    EXPECT_EQ(slot.currentMapNumber, 0);

    // A second start changes nothing more.
    slot.GetEnchantData(126).haveAmount = 4;
    slot.drillSaveList.back().enchantNumList[1] = 126;
    // The edits must be on disk before the game is closed, because the next Boot reads the save
    // again. The checks after it also fetch the slot anew instead of using the earlier reference.
    Save().SaveCall();
    app.reset();
    Boot();
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    ASSERT_TRUE(Press("StartButton"));
    ASSERT_TRUE(RunUntil(InMap0, 20));
    // Had the migration run again, these 4 would have moved to 128 and the drill's 126 would have
    // become 128.
    EXPECT_EQ(Save().GetNowSaveSlot().GetEnchantData(126).haveAmount, 4);
    EXPECT_EQ(Save().GetNowSaveSlot().drillSaveList.back().enchantNumList[1], 126);
}

// The artifact switch-on migration reaches every slot, whichever is in play: artifact
// 18's switch is hidden, so a slot left out would show it at Lv.0 for good.
TEST_F(Scenario, TheArtifactSwitchOnMigrationReachesEverySlot) {
    StartServer();
    // The first and the last of the three slots take their turn in play, so a migration that
    // handles just the slot in use fails in both turns.
    for (int inPlay : {0, 2}) {
        SCOPED_TRACE(inPlay);
        WriteSave([inPlay](game::SaveModel& s) {
            s.commonSaveData.isKiyaku = true;
            s.commonSaveData.isPatch97 = false;  // the first case ran it
            s.saveSlots.resize(3);
            s.commonSaveData.loginSlotNum = inPlay;
            for (auto& slot : s.saveSlots) {
                // Every switch starts off, so one found on afterwards was turned on by the
                // migration.
                slot.KokuinToggleBool.fill(false);
                slot.kokuinLevelList[18] = 5;
            }
        });
        Boot();
        ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
        ASSERT_TRUE(Press("StartButton"));
        ASSERT_TRUE(RunUntil(InMap0, 20));
        // The count is checked first, because the loop below would pass without a word on slots
        // that had been lost.
        ASSERT_EQ(Save().saveSlots.size(), 3u);
        for (size_t n = 0; n < Save().saveSlots.size(); ++n) {
            const auto& slot = Save().saveSlots[n];
            for (bool on : slot.KokuinToggleBool) EXPECT_TRUE(on) << "slot " << n;
            // The level is read through the getter and not from the list: the stored 5 is there
            // either way, but a switched-off artifact counts as level 0.
            EXPECT_EQ(slot.GetKokuinLevel(18), 5) << "slot " << n;
        }
        app.reset();
    }
}

TEST_F(Scenario, MapsThatAreNotResumedEnterTheHomeMap) {
    StartServer();
    for (int saved : {120, 9999, -3}) {  // a race course, the vault, a broken number
        SCOPED_TRACE(saved);
        WriteSave([saved](game::SaveModel& s) {
            s.commonSaveData.isKiyaku = true;
            s.GetNowSaveSlot().currentMapNumber = saved;
        });
        Boot();
        ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
        ASSERT_TRUE(Press("StartButton"));
        EXPECT_TRUE(RunUntil(InMap0, 20));
        // The saved number is corrected too, not just the map that is entered, so the bad value
        // does not come back at the next start.
        EXPECT_EQ(Save().GetNowSaveSlot().currentMapNumber, 0);
        app.reset();
    }
}

TEST_F(Scenario, ChoosingASlotWithoutConsentOpensTheConsent) {
    StartServer();
    Boot();
    // The result is ignored on purpose; what matters is that the panel stays closed.
    Press("SlotButton");  // not before the version answer
    EXPECT_FALSE(Shown("SlotSelectPanel"));
    ASSERT_TRUE(RunUntil([] { return ButtonOf("SlotButton")->interactable(); }, 5));
    ASSERT_TRUE(Press("SlotButton"));
    ASSERT_TRUE(Shown("SlotSelectPanel"));
    // The label comes from the string tables ("スロット1" in Japanese).
    EXPECT_EQ(Any("SlotButton0")->transform().Find("Text")->gameObject()->GetComponent<engine::Text>()->text, "Slot 1");
    // The choice closes the slot panel, but without consent the game stays on the title and asks
    // for it first, just as Start does.
    ASSERT_TRUE(Press("SlotButton0"));
    app->game().RunFrames(1);
    EXPECT_EQ(Scene(), "Title");
    EXPECT_FALSE(Shown("SlotSelectPanel"));
    EXPECT_TRUE(Shown("DouiPanel"));
    EXPECT_EQ(Save().commonSaveData.loginSlotNum, 0);
}

// Plays two devices one after the other in a single process, with the server as the link between
// them. A test calls StartServer, then StoreOtherDevicesSave, which needs the server's database,
// and then Boot for the receiving device.
class TransferIn : public Scenario {
protected:
    static constexpr const char* kPass = "a1b2c3d4e";
    // The full ID has twelve characters; the load button stays off for one of eleven.
    static constexpr const char* kId = "k7m8n9p2q3r4";

    // The other device's save, stored on the server under the password and ID.
    void StoreOtherDevicesSave() {
        Boot();
        app->game().RunFrames(2);
        // The document comes from a save the game itself made, changed in memory, so it has the
        // full structure. The 777 gold marks it as the other device's, and map 5 and the take-over
        // flag are values the transfer has to reset.
        auto& s = Save();
        s.commonSaveData.userID = kId;
        s.commonSaveData.pass = kPass;  // issued with the take-over
        s.commonSaveData.firstDataSendBool = true;
        s.commonSaveData.isKiyaku = true;
        s.commonSaveData.isTakeOvered = true;
        s.GetNowSaveSlot().gold = 777;
        s.GetNowSaveSlot().currentMapNumber = 5;
        // The text is taken while the game still runs, since s refers to its save.
        std::string doc = s.ToJsonText();
        otherDevicesDoc = doc;
        // The game is closed first, then its save folder is emptied and set as the root again, so
        // the next Boot starts as another device with nothing stored.
        app.reset();
        std::filesystem::remove_all(dir / "save");
        std::filesystem::create_directories(dir / "save");
        engine::SaveStore::SetDefaultRoot((dir / "save").string());
        ASSERT_TRUE(server->database().PutTakeOver(kPass, kId, game::JsonCompressor::CompressJson(doc), 29));
    }

    std::string otherDevicesDoc;  // the document StoreOtherDevicesSave stored

    void Type(const std::string& field, const std::string& text) {
        Any(field)->GetComponent<engine::InputField>()->SetText(text);
    }
};

TEST_F(TransferIn, ASuccessfulTransferReplacesTheSaveAndStartsOnTheHomeMap) {
    StartServer();
    StoreOtherDevicesSave();
    // This device has stored fields of its own old save.
    for (int m : {0, 3}) {
        // The content does not matter here; the files just have to exist, so that their removal by
        // the transfer can be seen.
        engine::SaveStore::Default().Save(game::MapSaveModel::MapFileName(m), game::MapSaveModel::MapKey(m), "{}");
    }
    Boot();
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    ASSERT_TRUE(Press("DataLoadButton"));
    ASSERT_TRUE(Shown("DataLoadPanel"));
    EXPECT_FALSE(ButtonOf("LoadButton")->interactable());
    Type("PasswordInputField", kPass);
    Type("IdInputField", "k7m8n9p2q3r");  // one character short
    EXPECT_FALSE(ButtonOf("LoadButton")->interactable());
    Type("IdInputField", kId);
    ASSERT_TRUE(ButtonOf("LoadButton")->interactable());
    ASSERT_TRUE(Press("LoadButton"));
    EXPECT_TRUE(Shown("TitleLoadingPanel"));  // input blocked while the request runs
    EXPECT_FALSE(Press("StartButton"));
    // The panel closing is the sign of success: after a failed transfer it stays open behind the
    // error.
    ASSERT_TRUE(RunUntil([] { return !Shown("DataLoadPanel"); }, 10));
    EXPECT_FALSE(Shown("TitleLoadingPanel"));
    EXPECT_EQ(TextOf("UserIdText"), std::string("ID: ") + kId);
    EXPECT_EQ(Save().GetNowSaveSlot().gold, 777);
    EXPECT_EQ(Save().GetNowSaveSlot().currentMapNumber, 0);
    // The stored document has this flag set. If it were kept, Start would stop at the take-over
    // panel instead of entering the map.
    EXPECT_FALSE(Save().commonSaveData.isTakeOvered);
    // Stored maps belong to the replaced save and would otherwise be mixed with the new one.
    for (int m : {0, 3}) EXPECT_FALSE(engine::SaveStore::Default().FileExists(game::MapSaveModel::MapFileName(m))) << m;
    // The server hears that the transfer is done; the save cannot be fetched twice.
    EXPECT_TRUE(RunUntil([this] { return !server->database().GetTakeOver(kPass, kId).has_value(); }, 5));

    ASSERT_TRUE(Press("StartButton"));
    EXPECT_TRUE(RunUntil(InMap0, 20));
}

TEST_F(TransferIn, AnUnknownPasswordShowsTheErrorAndClosingItEmptiesTheFields) {
    StartServer();
    StoreOtherDevicesSave();
    Boot();
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    ASSERT_TRUE(Press("DataLoadButton"));
    // Nine characters, as many as the real password, so the load button accepts it and the refusal
    // has to come from the request.
    Type("PasswordInputField", "zzzzzzzzz");
    Type("IdInputField", kId);
    ASSERT_TRUE(Press("LoadButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("TitleErrorPanel"); }, 10));
    EXPECT_TRUE(Shown("DataLoadPanel"));
    EXPECT_NE(Save().GetNowSaveSlot().gold, 777);
    ASSERT_TRUE(Press("ErrorCloseButton"));
    EXPECT_FALSE(Shown("TitleErrorPanel"));
    EXPECT_EQ(Any("PasswordInputField")->GetComponent<engine::InputField>()->text(), "");
    EXPECT_FALSE(ButtonOf("LoadButton")->interactable());
}

TEST_F(TransferIn, ADownloadedEmptyForeignOrDamagedSaveIsAFailedTransfer) {
    StartServer();
    StoreOtherDevicesSave();
    // What the server hands out under the password and ID: {}, the save of another ID,
    // or the player's save with a slot that is not whole.
    auto edited = [this](const std::function<void(nlohmann::json&)>& edit) {
        auto j = nlohmann::json::parse(otherDevicesDoc);
        edit(j);
        return j.dump();
    };
    // All five are valid JSON, so parsing alone cannot reject them; the content has to be checked.
    // The last one, for instance, holds its experience as the text "7243" where a number belongs.
    const std::string docs[] = {
        "{}",
        edited([](auto& j) { j["commonSaveData"]["userID"] = "zzzzzzzzzzzz"; }),
        edited([](auto& j) { j["saveSlots"][0] = "x"; }),
        edited([](auto& j) { j["saveSlots"].push_back(nlohmann::json::object()); }),
        edited([](auto& j) { j["saveSlots"][0]["totalExp"] = "7243"; }),
    };
    for (const std::string& doc : docs) {
        SCOPED_TRACE(doc.substr(0, 120));
        // Stored under the same password and ID in each turn, so the download gets this turn's
        // document.
        ASSERT_TRUE(server->database().PutTakeOver(kPass, kId, game::JsonCompressor::CompressJson(doc), 29));
        engine::SaveStore::Default().Save(game::MapSaveModel::MapFileName(0), game::MapSaveModel::MapKey(0), "{}");
        Boot();
        ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
        // This device's own ID, noted before the transfer to show afterwards that it was not
        // replaced.
        const std::string id = Save().commonSaveData.userID;
        ASSERT_TRUE(Press("DataLoadButton"));
        Type("PasswordInputField", kPass);
        Type("IdInputField", kId);
        ASSERT_TRUE(Press("LoadButton"));
        ASSERT_TRUE(RunUntil([] { return Shown("TitleErrorPanel"); }, 10));
        EXPECT_EQ(Save().commonSaveData.userID, id);
        // Most of the edited documents still carry the 777 gold, so finding it here would mean
        // that a rejected save had been taken over in part.
        EXPECT_NE(Save().GetNowSaveSlot().gold, 777);
        // Nothing of this device was deleted, and the server was not told the transfer is done.
        EXPECT_TRUE(engine::SaveStore::Default().FileExists(game::MapSaveModel::MapFileName(0)));
        // A message that must not be sent cannot be waited for, so the game gets a second in which
        // a wrong one would reach the server and remove the stored save.
        Run(1.0);
        EXPECT_TRUE(server->database().GetTakeOver(kPass, kId).has_value());
        app.reset();
    }
}

}  // namespace
}  // namespace scenario
