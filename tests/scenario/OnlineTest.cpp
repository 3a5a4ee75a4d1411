// The online screens and the settings, played as a player would: the rankings against
// the local server, gift codes, the take-over issue, the settings and the play records.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/save/SaveJson.h"
#include "core/server/BackendMaster.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/TextFormat.h"
#include "engine/ui/Image.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "progression/status/StatusPanel.h"
#include "shop/online/FishRankingContent.h"
#include "shop/online/PresentPanel.h"
#include "shop/online/RaceRankingContent.h"
#include "shop/online/RankingRow.h"
#include "shop/online/TakeOverPanel.h"
#include "shop/settings/KirokuPanel.h"
#include "shop/settings/SettingPanel.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

// Plays the online screens, the settings and the play records in the real game against a local
// server, then checks what is on screen, what is in the save and which requests reached the
// server. The fixture writes a save, fills the server's database, counts requests and finds
// components by object name. Order matters: the server starts first, then the save is written,
// which also yields the user ID that the seeded ranking rows need, and then the game boots. Tests
// that need a dead server cut it after the home map is reached, because the title's version check
// still has to be answered.
const std::string kUser = "/Velmora/UserData_ver5/";
const std::string kTake = "/Velmora/TakeOverData_ver7/";

class Online : public Scenario {
protected:
    // The user ID of the save being written. It is empty until Prepare has run, so anything that
    // seeds rows for the player has to come after Prepare.
    std::string uid;

    void SetUp() override {
        Scenario::SetUp();
        // The pause flag is the process's; an earlier test may have left it set.
        game::CommonCanvas::SetSomeThingPanelOpenForTests(false);
    }

    // A save past the consent, with the player's name and the edits.
    void Prepare(const std::function<void(game::SaveModel&)>& edit = {}) {
        WriteSave([this, edit](game::SaveModel& s) {
            s.commonSaveData.isKiyaku = true;
            s.commonSaveData.userName = "Hero";
            uid = s.commonSaveData.userID;
            if (edit) edit(s);
        });
    }
    // Other players' rows and one of the player's under an old name.
    void SeedRankings() {
        auto& db = server->database();
        ASSERT_TRUE(db.PutFish({"AAAAAAAAAAAA", "Mika", 3, 12345}));
        ASSERT_TRUE(db.PutFish({uid, "OldName", 1, 12000}));
        ASSERT_TRUE(db.PutFish({"BBBBBBBBBBBB", "Ren", 9999, 1}));  // a fish outside the table
        ASSERT_TRUE(db.PutRace({"AAAAAAAAAAAA", "Mika", 0, 65123}));
        ASSERT_TRUE(db.PutRace({uid, "OldName", 0, 251}));
        ASSERT_TRUE(db.PutRace({"BBBBBBBBBBBB", "Ren", 0, 599999}));
    }
    void LoadGiftCodes() {
        std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/data/server/gift-codes.json");
        std::stringstream ss;
        ss << in.rdbuf();
        std::vector<devserver::GiftCode> codes;
        std::string error;
        ASSERT_TRUE(devserver::ParseGiftCodes(ss.str(), &codes, &error)) << error;
        ASSERT_TRUE(server->database().LoadGiftCodes(codes));
    }
    size_t Requests(const std::string& path) const {
        auto seen = server->Seen();
        return static_cast<size_t>(std::count_if(seen.begin(), seen.end(), [&](const auto& r) { return r.path == path; }));
    }
    // The player-data uploads of every kind that reached the server.
    size_t Uploads() const {
        size_t n = 0;
        for (const char* p : {"newmydata_post.php", "mydata_post.php", "crono1_post.php", "fishdata_post.php"}) n += Requests(kUser + p);
        return n + Requests(kTake + "savedata_post.php");
    }
    // The server answers the title's version check; from the home map on, nothing
    // answers the game.
    void CutServer() { game::BackendMaster::Instance()->SetBaseUrl("http://127.0.0.1:9"); }
    bool OpenOnline(const std::string& button) {
        return Press("MenuBarOnlineButton") && Press(button);
    }
    template <class T>
    static T* Comp(const std::string& name) {
        engine::GameObject* g = Any(name);
        return g ? g->GetComponent<T>() : nullptr;
    }
    static bool Paused() { return game::CommonCanvas::isSomeThingPanelOpen(); }
    // In the home map with the start's requests answered and nothing paused (a slow
    // build may still be waiting for them after the harness's 1.5 s).
    void EnterHomeMapSettled() {
        EnterHomeMap();
        ASSERT_TRUE(RunUntil([] { return !Paused(); }, 10)) << "requests under way: " << engine::Http::activeCount();
    }
    static void TypeCode(const std::string& code) { Comp<engine::InputField>("PresentCodeField")->SetText(code); }
    static bool SendEnabled() { return ButtonOf("PresentSendButton")->interactable(); }
    static std::string Caution() { return Shown("CautionPanel") ? TextOf("CautionText") : std::string("<no caution>"); }
    void CloseCaution() { ASSERT_TRUE(Press("CautionCloseButton")); }
};

TEST_F(Online, RankingsShowTheServersRowsWithTheOwnRowsInRedAndAreFetchedOnce) {
    StartServer();
    Prepare();
    SeedRankings();
    Boot(velmora::GameApp::Display::Software);
    EnterHomeMapSettled();
    const std::string fishPath = kUser + "fishranking_get.php";

    ASSERT_TRUE(OpenOnline("OnlineFishRankingButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("FishRankingPanel") && Shown("FishRankingContent0"); }, 5));
    EXPECT_TRUE(Paused()) << "the list covers the play area: the field waits under it";
    struct FishRow {
        const char* place;
        const char* name;
        const char* size;
        bool own;
        bool picture;
    };
    const FishRow fish[] = {
        {"1", "Mika", "123.45cm", false, true},
        {"2", "Hero", "120cm", true, true},  // the current name, not the server's
        {"3", "Ren", "0.01cm", false, false},
    };
    for (size_t i = 0; i < std::size(fish); ++i) {
        auto* row = Comp<game::FishRankingContent>("FishRankingContent" + std::to_string(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->jyuniText.value, fish[i].place);
        EXPECT_EQ(row->nameText.value, fish[i].name);
        EXPECT_EQ(row->sizeText.value, fish[i].size);
        EXPECT_EQ(row->bg->color == engine::Color(1, 0, 0, 1), fish[i].own) << i;
        // The own row keeps its red edge with a dark plate under the texts.
        engine::Transform* plate = row->bg->gameObject()->transform().Find(game::RankingRow::kPlateName);
        ASSERT_NE(plate, nullptr) << i;
        EXPECT_EQ(plate->gameObject()->activeSelf(), fish[i].own) << i;
        EXPECT_EQ(row->fishImage->gameObject()->activeSelf(), fish[i].picture) << i;
        if (fish[i].picture) {
            EXPECT_NE(row->fishImage->sprite, nullptr) << i;
        }
    }
    EXPECT_EQ(TextOf("FishRowName"), "Mika");
    auto shot = Shot("fish_ranking");
    ASSERT_TRUE(shot);
    BackKey();
    EXPECT_FALSE(Shown("FishRankingPanel"));
    EXPECT_FALSE(Paused()) << "closing lifts its pause";
    // The second opening shows the kept list without a request.
    ASSERT_TRUE(OpenOnline("OnlineFishRankingButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("FishRankingPanel"); }, 2));
    EXPECT_TRUE(Shown("FishRankingContent2"));
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_EQ(Requests(fishPath), 1u);
    ASSERT_TRUE(Press("FishRankingPanelCloseButton"));

    ASSERT_TRUE(OpenOnline("OnlineRaceRankingButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("RaceRankingPanel") && Shown("RaceRankingContent0"); }, 5));
    struct RaceRow {
        const char* name;
        const char* time;
        bool own;
    };
    const RaceRow race[] = {{"Hero", "00:00.251", true}, {"Mika", "01:05.123", false}, {"Ren", "09:59.999", false}};
    for (size_t i = 0; i < std::size(race); ++i) {
        auto* row = Comp<game::RaceRankingContent>("RaceRankingContent" + std::to_string(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->jyuniText.value, std::to_string(i + 1));
        EXPECT_EQ(row->nameText.value, race[i].name);
        EXPECT_EQ(row->timeText.value, race[i].time);
        EXPECT_EQ(row->rankText.value, "Lv.1");
        EXPECT_EQ(row->bg->color == engine::Color(1, 0, 0, 1), race[i].own) << i;
    }
    ASSERT_TRUE(Shot("race_ranking"));
    // A reply that comes after the screen was closed keeps the list but does not show it.
    ASSERT_TRUE(Press("RaceRankingPanelCloseButton"));
    game::BackendMaster::Instance()->raceRankingList.reset();
    ASSERT_TRUE(OpenOnline("OnlineRaceRankingButton"));
    BackKey();
    ASSERT_TRUE(RunUntil([] { return game::BackendMaster::Instance()->raceRankingList.has_value(); }, 5));
    Run(0.2);
    EXPECT_FALSE(Shown("RaceRankingPanel"));
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_FALSE(Paused()) << "a screen closed before its reply leaves no pause";
    EXPECT_EQ(game::BackendMaster::Instance()->raceRankingList->size(), 3u);
}

TEST_F(Online, GiftCodesAreSentOnlyWhenSevenCharactersAndSixTimesARun) {
    StartServer();
    LoadGiftCodes();
    Prepare();
    Boot(velmora::GameApp::Display::Software);
    EnterHomeMapSettled();
    const std::string giftPath = kTake + "giftdata_get.php";
    ASSERT_TRUE(OpenOnline("OnlineGiftButton"));
    ASSERT_TRUE(Shown("PresentPanel"));
    auto* panel = Comp<game::PresentPanel>("PresentPanel");

    TypeCode("WEL");
    EXPECT_FALSE(SendEnabled());
    // Six or eight characters: enabled, but dropped on the device.
    for (const char* code : {"WELC10", "WELC1000"}) {
        TypeCode(code);
        ASSERT_TRUE(SendEnabled()) << code;
        ASSERT_TRUE(Press("PresentSendButton"));
        EXPECT_TRUE(Shown("LoadingPanel"));
        Run(0.4);
        EXPECT_TRUE(Shown("LoadingPanel")) << "closes after 0.5 s";
        Run(0.2);
        EXPECT_FALSE(Shown("LoadingPanel")) << code;
        EXPECT_EQ(Comp<engine::InputField>("PresentCodeField")->text(), "");
    }
    EXPECT_EQ(panel->count, 0);
    EXPECT_EQ(Requests(giftPath), 0u);

    const int crystals = Save().commonSaveData.freeCrystal;
    TypeCode("WELC100");
    ASSERT_TRUE(Shot("gift_code"));
    ASSERT_TRUE(Press("PresentSendButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("CautionPanel"); }, 5));
    // The string table's text, then the server's own message as it came.
    EXPECT_EQ(Caution(), "You received a gift!\nようこそ！クリスタル100個をプレゼント");
    EXPECT_EQ(Save().commonSaveData.freeCrystal, crystals + 100);
    EXPECT_EQ(game::CommonCanvas::Instance()->headerPanel->crystalText.value, game::FormatN0(Save().commonSaveData.GetCrystalAmount()));
    EXPECT_FALSE(Shown("LoadingPanel"));
    CloseCaution();

    // The same code again, an unknown one; each sent, each says why.
    const std::pair<const char*, const char*> refusals[] = {
        {"WELC100", "That gift code has already been used."},
        {"NOSUCH1", "That gift code is not valid."},
        {"NOSUCH2", "That gift code is not valid."},
        {"NOSUCH3", "That gift code is not valid."},
        {"NOSUCH4", "That gift code is not valid."},
    };
    for (const auto& [code, text] : refusals) {
        TypeCode(code);
        ASSERT_TRUE(Press("PresentSendButton"));
        ASSERT_TRUE(RunUntil([] { return Shown("CautionPanel"); }, 5)) << code;
        EXPECT_EQ(Caution(), text) << code;
        CloseCaution();
    }
    EXPECT_EQ(panel->count, 6);
    EXPECT_EQ(Requests(giftPath), 6u);
    // The seventh sent code of the run is dropped, even a valid one; closing the screen
    // meanwhile still closes the overlay.
    TypeCode("THNX500");
    ASSERT_TRUE(Press("PresentSendButton"));
    BackKey();
    EXPECT_FALSE(Shown("PresentPanel"));
    Run(0.6);
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_EQ(Requests(giftPath), 6u);
    EXPECT_EQ(Save().commonSaveData.freeCrystal, crystals + 100);
}

TEST_F(Online, ATakeOverLocksThisDeviceForGood) {
    StartServer();
    Prepare([](game::SaveModel& s) { s.commonSaveData.kakinCount = 1; });
    Boot();
    EnterHomeMapSettled();
    ASSERT_TRUE(Press("MenuBarSettingButton"));
    ASSERT_TRUE(Shown("SettingTakeOverButton"));
    ASSERT_TRUE(Press("SettingTakeOverButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("TakeOverPanel"); }, 5));
    EXPECT_EQ(TextOf("TakeOverCountText"), "Transfers left: 3");
    EXPECT_FALSE(ButtonOf("TakeOverButton")->interactable());
    Run(4.9);
    EXPECT_FALSE(ButtonOf("TakeOverButton")->interactable());
    Run(0.2);
    ASSERT_TRUE(ButtonOf("TakeOverButton")->interactable());
    ASSERT_TRUE(Press("TakeOverButton"));
    EXPECT_EQ(Save().commonSaveData.hikitugiEnableCount, 2) << "taken before the upload";
    // While the upload runs the screen cannot be closed.
    BackKey();
    EXPECT_TRUE(Shown("TakeOverPanel"));
    ASSERT_TRUE(RunUntil([] { return Shown("TakeOveredPanel"); }, 5));
    const std::string id = Save().commonSaveData.userID;
    const std::string pass = Save().commonSaveData.pass;
    EXPECT_EQ(TextOf("TakeOveredUserId"), id);
    EXPECT_EQ(TextOf("TakeOveredPassword"), pass);
    EXPECT_EQ(pass.size(), 9u);
    EXPECT_TRUE(Save().commonSaveData.isTakeOvered);
    BackKey();
    EXPECT_TRUE(Shown("TakeOveredPanel")) << "the result cannot be closed";

    // Nothing more goes up under the player's ID: not the backup (due within 500 s for a
    // buyer), not a fish record.
    server->ClearSeen();
    game::BackendMaster::Instance()->SendFishData(nullptr);
    Run(600);
    EXPECT_EQ(Uploads(), 0u);

    // Started again (drawn this time), the load scene stops at the result.
    app.reset();
    engine::Device::ResetForTests();
    Boot(velmora::GameApp::Display::Software);
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    ASSERT_TRUE(Press("StartButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("TakeOveredPanel"); }, 10));
    Run(2);
    EXPECT_EQ(Scene(), "Load");
    EXPECT_EQ(TextOf("TakeOveredUserId"), id);
    EXPECT_EQ(TextOf("TakeOveredPassword"), pass);
    ASSERT_TRUE(Shot("take_over_result"));
    EXPECT_EQ(Uploads(), 0u);
}

// Two devices: the first issues a take-over against the game server and shows its ID
// and password; the second, a fresh save folder, takes the save in with them and enters
// the home map with the first one's gold, crystals and drills.
TEST_F(Online, ATakeOverIssuedOnOneDeviceIsTakenInOnAnother) {
    StartServer();
    Prepare([](game::SaveModel& s) {
        s.commonSaveData.kakinCount = 1;
        s.commonSaveData.crystal = 321;
        s.commonSaveData.freeCrystal = 12;
        game::SaveSlot& slot = s.GetNowSaveSlot();
        slot.gold = 98'765;
        for (int id : {501, 502}) {
            game::DrillSaveData d;
            d.drillTableNumber = id == 501 ? 0 : 4;
            d.uniqueId = id;
            d.maxDurability = 200;
            d.nowDurability = 123.5f;
            d.plusAmount = id - 500;
            d.drillKisoStatusList = d.calcStatusList = {0, 10 + id, 0, 5, 0, 0, 0, 0};
            slot.drillSaveList.push_back(d);
        }
        slot.heroData.activeDrillUniqueIdList = {502, 501, 0};
    });
    Boot();
    EnterHomeMapSettled();
    // The first device has registered its player with the server (the first field sends
    // it; the fake clock must not run ahead of the answer).
    ASSERT_TRUE(RunUntil([] { return Save().commonSaveData.firstDataSendBool; }, 10));
    const auto gold = Save().GetNowSaveSlot().gold;
    const auto crystals = std::pair{Save().commonSaveData.crystal, Save().commonSaveData.freeCrystal};
    const std::string drills = game::SaveJsonValue(Save().GetNowSaveSlot().drillSaveList).dump();
    const auto equipped = Save().GetNowSaveSlot().heroData.activeDrillUniqueIdList;
    ASSERT_TRUE(Press("MenuBarSettingButton"));
    ASSERT_TRUE(Press("SettingTakeOverButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("TakeOverPanel"); }, 5));
    Run(5.1);  // the issue button wakes after 5 s
    ASSERT_TRUE(Press("TakeOverButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("TakeOveredPanel"); }, 5));
    // What the player reads off the first device.
    const std::string id = TextOf("TakeOveredUserId");
    const std::string pass = TextOf("TakeOveredPassword");
    ASSERT_EQ(id.size(), 12u);
    ASSERT_EQ(pass.size(), 9u);
    app.reset();

    // The second device: its own fresh folder, a new player of its own.
    const std::filesystem::path second = dir / "second";
    std::filesystem::create_directories(second);
    engine::Settings::Get().saveDir = second.string();
    engine::SaveStore::SetDefaultRoot(second.string());
    engine::Device::ResetForTests();
    Boot();
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    ASSERT_NE(Save().commonSaveData.userID, id);
    ASSERT_TRUE(Press("DataLoadButton"));
    Comp<engine::InputField>("PasswordInputField")->SetText(pass);
    Comp<engine::InputField>("IdInputField")->SetText(id);
    ASSERT_TRUE(Press("LoadButton"));
    ASSERT_TRUE(RunUntil([] { return !Shown("DataLoadPanel"); }, 10));
    EXPECT_FALSE(Shown("TitleErrorPanel"));
    EXPECT_EQ(TextOf("UserIdText"), "ID: " + id);
    ASSERT_TRUE(Press("StartButton"));
    ASSERT_TRUE(RunUntil([] { return InMap(0); }, 20));
    Run(1.5);
    EXPECT_EQ(Save().commonSaveData.userID, id);
    EXPECT_FALSE(Save().commonSaveData.isTakeOvered) << "this device plays on";
    EXPECT_EQ(Save().GetNowSaveSlot().gold, gold);
    EXPECT_EQ(std::pair(Save().commonSaveData.crystal, Save().commonSaveData.freeCrystal), crystals);
    EXPECT_EQ(game::SaveJsonValue(Save().GetNowSaveSlot().drillSaveList).dump(), drills);
    EXPECT_EQ(Save().GetNowSaveSlot().heroData.activeDrillUniqueIdList, equipped);
    EXPECT_EQ(TextOf("CrystalText"), "333") << "the header";
    EXPECT_EQ(game::Hero::Instance()->heroStatusManager->currentDrillId, 502);
    // The save cannot be fetched a second time.
    EXPECT_TRUE(RunUntil([&] { return !server->database().GetTakeOver(pass, id).has_value(); }, 5));
}

TEST_F(Online, AFailedTakeOverGivesTheAllowanceBack) {
    StartServer();
    Prepare([](game::SaveModel& s) { s.commonSaveData.kakinCount = 1; });
    Boot();
    EnterHomeMapSettled();
    CutServer();
    auto* takeOver = game::CommonCanvas::Instance()->takeOverPanel.Get();
    ASSERT_NE(takeOver, nullptr);
    takeOver->PanelInit();
    Run(5.1);
    ASSERT_TRUE(Press("TakeOverButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("TakeOverErrorPanel"); }, 10));
    EXPECT_FALSE(Shown("TakeOveredPanel"));
    EXPECT_EQ(Save().commonSaveData.hikitugiEnableCount, 3);
    EXPECT_FALSE(Save().commonSaveData.isTakeOvered);
    // The saved data too.
    auto text = game::SaveModel::Store().Load(game::SaveModel::_saveFileName, game::SaveModel::_saveKey);
    ASSERT_TRUE(text);
    auto doc = game::SaveModel::ParseDocument(*text);
    ASSERT_TRUE(doc);
    game::SaveModel* live = game::SaveModel::Instance();
    const int liveCount = live->commonSaveData.hikitugiEnableCount;
    live->commonSaveData.hikitugiEnableCount = -1;
    live->OverlayDocument(*doc);
    EXPECT_EQ(live->commonSaveData.hikitugiEnableCount, 3);
    live->commonSaveData.hikitugiEnableCount = liveCount;
    BackKey();
    EXPECT_FALSE(Shown("TakeOverPanel")) << "the error screen closes the screen";

    // Closed within 5 s: the pending enabling is cancelled. No allowance: never enabled.
    takeOver->PanelInit();
    Run(2);
    BackKey();
    EXPECT_FALSE(takeOver->enablePending());
    Save().commonSaveData.hikitugiEnableCount = 0;
    takeOver->PanelInit();
    Run(6);
    EXPECT_FALSE(ButtonOf("TakeOverButton")->interactable());
}

TEST_F(Online, WithoutAServerTheRaceRankingSaysSoAndLeavesTheBackKeyAlone) {
    StartServer();
    Prepare();
    Boot();
    EnterHomeMapSettled();
    CutServer();
    ASSERT_TRUE(OpenOnline("OnlineRaceRankingButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("CautionPanel"); }, 10));
    EXPECT_EQ(Caution(), "not race ranking data.");
    EXPECT_FALSE(Shown("RaceRankingPanel"));
    EXPECT_FALSE(Shown("LoadingPanel"));
    CloseCaution();
    EXPECT_FALSE(Paused()) << "the list that never showed lifts its pause";
    BackKey();
    EXPECT_TRUE(Shown("BackHomePanel"));
}

// Changes the settings, checks them in the live save, reads the records, saves by hand, quits and
// boots again to find the same values.
TEST_F(Online, TheSettingsComeBackAfterQuittingAndTheRecordsListSixteenLines) {
    StartServer();
    Prepare([](game::SaveModel& s) {
        s.commonSaveData.kakinCount = 1;
        game::SaveSlot& slot = s.saveSlots[0];
        // In seconds: 360000 / 3600 = 100 hours, the "100:00:00" expected in the first line of the
        // records.
        slot.totalPlayTime = 360000.0f;
        slot.totalFishingCount = 1234567;
    });
    Boot(velmora::GameApp::Display::Software);
    EnterHomeMapSettled();
    // Makes the take-over check further down fail.
    CutServer();
    ASSERT_TRUE(Press("MenuBarSettingButton"));
    ASSERT_TRUE(Shown("SettingPanel"));
    EXPECT_TRUE(Paused());
    // The sliders' fractions are cut, not rounded: 7.6 is stored as 7 and 2.2 as 2. The long-press
    // slider below keeps its 0.5.
    Comp<engine::Slider>("SettingBgmSlider")->SetValue(7.6f);
    Comp<engine::Slider>("SettingSeSlider")->SetValue(2.2f);
    Comp<engine::Slider>("SettingNagaoshiSlider")->SetValue(0.5f);
    Comp<engine::Toggle>("SettingAcceToggle")->SetIsOn(true);
    Comp<engine::Toggle>("SettingDamageToggle")->SetIsOn(false);
    Comp<engine::Toggle>("SettingItemToggle")->SetIsOn(true);
    // A reference into the running game's save, to be used only until the quit; the restarted
    // game's values are read through a new one.
    const game::CommonSaveData& c = Save().commonSaveData;
    EXPECT_EQ(c.bgmValue, 7);
    EXPECT_EQ(c.seValue, 2);
    EXPECT_FLOAT_EQ(c.nagaoshiValue, 0.5f);
    EXPECT_TRUE(Shown("AccePresetParent")) << "the preset bar shows at once";
    Run(0.2);
    ASSERT_TRUE(Shot("settings"));

    // The take-over check fails without a server; the answer is not kept.
    ASSERT_TRUE(Press("SettingTakeOverButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("CautionPanel"); }, 10));
    EXPECT_EQ(Caution(), "Data transfer is not available now.");
    CloseCaution();
    // -1 stands for no answer yet, so the next press asks the server again; a successful check
    // leaves 1.
    EXPECT_EQ(Comp<game::SettingPanel>("SettingPanel")->gettrans, -1);

    // The records over the settings leave the pause to them.
    ASSERT_TRUE(Press("SettingKirokuButton"));
    ASSERT_TRUE(Shown("KirokuPanel"));
    const std::string text = TextOf("KirokuText");
    // Every line ends with a line break, the last included, so sixteen breaks mean sixteen lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16);
    EXPECT_EQ(text.substr(0, text.find('\n')), "Play time: 100:00:00");
    EXPECT_NE(text.find("Fish caught: 1,234,567\n"), std::string::npos);
    ASSERT_TRUE(Shot("records"));
    BackKey();
    EXPECT_FALSE(Shown("KirokuPanel"));
    // Closing the records uncovers the settings, which still hold the pause; it lifts when they
    // close too.
    EXPECT_TRUE(Paused());
    BackKey();
    EXPECT_FALSE(Shown("SettingPanel"));
    EXPECT_FALSE(Paused());

    // The manual save survives the screen closing before its 0.6 s.
    ASSERT_TRUE(Press("MenuBarSettingButton"));
    ASSERT_TRUE(Press("SettingSaveButton"));
    BackKey();
    // Runs past the 0.6 s of the save, whose overlay must be gone although the screen was closed
    // earlier.
    Run(1);
    EXPECT_FALSE(Shown("LoadingPanel"));

    QuitByBackKey();
    game::CommonCanvas::SetSomeThingPanelOpenForTests(false);  // a new process starts unpaused
    Boot();
    EnterHomeMapSettled();
    const game::CommonSaveData& back = Save().commonSaveData;
    EXPECT_EQ(back.bgmValue, 7);
    EXPECT_EQ(back.seValue, 2);
    EXPECT_FLOAT_EQ(back.nagaoshiValue, 0.5f);
    EXPECT_TRUE(back.isShowAccePreset);
    EXPECT_FALSE(back.isDamageEffect);
    EXPECT_TRUE(back.isNotShowItem);
    ASSERT_TRUE(Press("MenuBarSettingButton"));
    // The slider is set from the stored whole number, so it stands at 7 and not at the 7.6 it was
    // dragged to.
    EXPECT_FLOAT_EQ(Comp<engine::Slider>("SettingBgmSlider")->value(), 7.0f);
    EXPECT_TRUE(Comp<engine::Toggle>("SettingItemToggle")->isOn());
}

// Checks who owns the pause when panels lie over each other: a panel that finds the game already
// paused leaves it paused on closing, and one that set the pause lifts it.
TEST_F(Online, SettingsOverTheStatusMenuLeaveItPausedAndTheTakeOverEntryNeedsAPurchase) {
    StartServer();
    Prepare();
    Boot();
    EnterHomeMapSettled();
    ASSERT_TRUE(Press("MenuBarSettingButton"));
    EXPECT_FALSE(Shown("SettingTakeOverButton")) << "never bought crystals";
    BackKey();
    EXPECT_FALSE(Paused());

    ASSERT_TRUE(Press("MenuBarStatusButton"));
    ASSERT_TRUE(Paused());
    auto* settings = Comp<game::SettingPanel>("SettingPanel");
    // Opened directly, to lie over the status menu that is already holding the pause.
    settings->PanelInit();
    // Remembers that the pause was there before the settings opened, so closing them does not lift
    // it.
    EXPECT_TRUE(settings->isAlready);
    BackKey();
    EXPECT_FALSE(Shown("SettingPanel"));
    EXPECT_TRUE(Shown("StatusPanel"));
    EXPECT_TRUE(Paused());
    BackKey();
    Run(0.5);  // the status menu saves as it closes
    EXPECT_FALSE(Paused());

    // Records opened alone lift the pause they set.
    Comp<game::KirokuPanel>("KirokuPanel")->PanelInit();
    EXPECT_TRUE(Paused());
    BackKey();
    EXPECT_FALSE(Paused());

    // The store page and the privacy policy are opened as addresses, nothing else.
    ASSERT_TRUE(Press("MenuBarSettingButton"));
    ASSERT_TRUE(Press("SettingStoreButton"));
    ASSERT_TRUE(Press("SettingPrivacyButton"));
    const auto& urls = engine::Device::openedUrls();
    // Exactly two, in the order of the presses: neither button may open anything further.
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0], engine::Settings::Get().storePageUrl);
    EXPECT_EQ(urls[1], engine::Settings::Get().privacyPolicyUrl);
    // The credits close with the back key before the settings do.
    ASSERT_TRUE(Press("SettingCreditButton"));
    EXPECT_TRUE(Shown("CreditPanel"));
    BackKey();
    EXPECT_FALSE(Shown("CreditPanel"));
    EXPECT_TRUE(Shown("SettingPanel"));
}

// The take-over check: a failure says so, then the panel opens once the server answers.
TEST_F(Online, TheTakeOverCheckAsksAgainAfterAFailure) {
    StartServer();
    Prepare([](game::SaveModel& s) { s.commonSaveData.kakinCount = 2; });
    Boot();
    EnterHomeMapSettled();
    CutServer();
    ASSERT_TRUE(Press("MenuBarSettingButton"));
    ASSERT_TRUE(Press("SettingTakeOverButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("CautionPanel"); }, 10));
    CloseCaution();
    game::BackendMaster::Instance()->SetBaseUrl(engine::Settings::Get().serverUrl);
    ASSERT_TRUE(Press("SettingTakeOverButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("TakeOverPanel"); }, 10));
    EXPECT_EQ(Comp<game::SettingPanel>("SettingPanel")->gettrans, 1);
}

}  // namespace
}  // namespace scenario
