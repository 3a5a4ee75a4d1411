// Controls that lead somewhere, each opened from its button in the running game: the help
// page of every screen a new player needs explained and the guide it leads to, the
// title's data reset and its question, and the lists that open at their top.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/save/MapSaveModel.h"
#include "core/save/SaveModel.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/LocalizationManager.h"
#include "engine/ui/ScrollView.h"
#include "field/stones/FieldHooks.h"
#include "field/travel/CampPanel.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

size_t Stack() {
    game::AndroidBackKey* k = game::AndroidBackKey::Instance();
    return k ? k->closeActionList.size() : 0;
}
bool Paused() { return game::CommonCanvas::isSomeThingPanelOpen(); }
game::CommonCanvas& Hub() { return *game::CommonCanvas::Instance(); }

constexpr int kWoodRod = 70;  // a fishing drill
constexpr int kDrillCount = 12;

class ReachedControls : public Scenario {
protected:
    // A rod in hand beside map 0's first fishing spot, a dozen drills for a long list, and
    // the camp's one-time how-to page already read.
    void SeedSave() {
        WriteSave([](game::SaveModel& s) {
            s.commonSaveData.isKiyaku = true;
            s.commonSaveData.isReadHowToPlay = true;
            game::SaveSlot& slot = s.GetNowSaveSlot();
            slot.gold = 12'345;
            slot.totalExp = 5'000;
            game::DrillSaveData rod(kWoodRod);
            rod.uniqueId = 12;
            rod.maxDurability = 200;
            rod.nowDurability = 200.0f;
            rod.drillKisoStatusList = {0, 0, 0, 0, 0, 0, 2, 10};
            rod.calcStatusList = rod.drillKisoStatusList;
            slot.drillSaveList.push_back(rod);
            for (int i = 0; i < kDrillCount; ++i) {
                game::DrillSaveData d(0);
                d.uniqueId = 100 + i;
                slot.drillSaveList.push_back(d);
            }
            slot.heroData.activeDrillUniqueIdList = {12, 0, 0};
            slot.heroData.setDrillIndex = 0;
        });
    }
    void PressAll(const std::vector<std::string>& names) {
        for (const std::string& n : names) ASSERT_TRUE(Press(n)) << n;
        Run(0.3);
    }
};

// Each screen's "?" opens its page over it (the pause is the screen's), the page leads to
// the guide, which shows over the page and opens its pages; the back key closes guide,
// page and screen in that order, and only the screen's closing lifts the pause.
TEST_F(ReachedControls, EveryHelpPageOpensFromItsScreenAndLeadsToTheGuide) {
    StartServer();
    SeedSave();
    Boot();
    EnterHomeMap();
    struct Screen {
        std::string help;            // the help button's prefix
        std::function<void()> open;  // the player's way to the screen
        std::string textKey;         // the page's text
        int guidePage;               // the same topic in the guide
    };
    const std::vector<Screen> screens = {
        {"WorkshopHelp", [this] { PressAll({"MenuBarWorkshopButton"}); }, "ガイド工房説明", 1},
        {"CreateEnchantHelp", [this] { PressAll({"MenuBarWorkshopButton", "WorkshopEnchantDrawButton"}); },
         "ガイドエンチャント説明", 2},
        {"AddEnchantHelp", [this] { PressAll({"MenuBarWorkshopButton", "WorkshopEnchantListButton"}); },
         "ガイドエンチャント説明", 2},
        {"StatusHelp", [this] { PressAll({"MenuBarStatusButton"}); }, "ガイドステータス説明", 3},
        // The camp and the fishing spot open their screens as the hero touches them.
        {"CampHelp", [this] { Hub().campPanel->PanelInit(); Run(0.5); }, "ガイドキャンプ説明", 4},
        {"FishingHelp", [this] { game::FieldHooks::Get().fishingPointTouched(0); Run(0.5); },
         "ガイド釣り説明", 5},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.help);
        ASSERT_EQ(Stack(), 0u);
        s.open();
        const size_t screenStack = Stack();
        ASSERT_GE(screenStack, 1u);
        ASSERT_TRUE(Paused());
        ASSERT_TRUE(Press(s.help + "Button"));
        ASSERT_TRUE(Shown(s.help + "Panel"));
        EXPECT_EQ(TextOf(s.help + "Text"), game::LocalizationManager::HomeText(s.textKey));
        EXPECT_NE(TextOf(s.help + "Text"), s.textKey) << "the English table has the page";
        ASSERT_TRUE(Press(s.help + "GuideButton"));
        ASSERT_TRUE(Shown("DiscriptionsPanel"));
        // On top: the guide's own buttons take the finger, the page's are covered.
        ASSERT_TRUE(Press("DiscriptionButton" + std::to_string(s.guidePage)));
        EXPECT_TRUE(Shown("DiscriptionContent" + std::to_string(s.guidePage)));
        EXPECT_EQ(TextOf("DiscriptionContentText" + std::to_string(s.guidePage)), TextOf(s.help + "Text"));
        EXPECT_FALSE(app->events().ClickByName(s.help + "CloseButton")) << "the help page lies under the guide";
        app->game().RunFrames(1);
        BackKey();  // the guide's page
        BackKey();  // the guide
        Run(0.1);
        EXPECT_EQ(Any("DiscriptionsPanel"), nullptr);
        EXPECT_TRUE(Shown(s.help + "Panel"));
        EXPECT_TRUE(Paused()) << "the guide leaves the screen's pause";
        BackKey();  // the help page
        EXPECT_FALSE(Shown(s.help + "Panel"));
        EXPECT_TRUE(Paused()) << "the help page leaves the screen's pause";
        EXPECT_EQ(Stack(), screenStack);
        for (int i = 0; i < 4 && Stack() > 0; ++i) BackKey();
        Run(0.5);
        EXPECT_EQ(Stack(), 0u);
        EXPECT_FALSE(Paused());
    }
}

// From the home cave's screen with nothing open, the guide shows every topic, and closing
// it lifts the pause it set.
TEST_F(ReachedControls, TheGuideHasAPagePerTopicInTheChosenLanguage) {
    StartServer();
    SeedSave();
    for (const std::string lang : {"en", "ja"}) {
        SCOPED_TRACE(lang);
        engine::Settings::Get().lang = lang;
        Boot();
        EnterHomeMap();
        Hub().CreateDiscriptionPanel();
        app->game().RunFrames(1);
        ASSERT_TRUE(Paused());
        const std::vector<std::string> titles = {"ガイド採掘", "ガイド工房", "ガイドエンチャント", "ガイドステータス", "ガイドキャンプ", "ガイド釣り"};
        for (size_t i = 0; i < titles.size(); ++i) {
            const std::string n = std::to_string(i);
            EXPECT_EQ(TextOf("DiscriptionButton" + n + "Text"), game::LocalizationManager::HomeText(titles[i]));
            EXPECT_FALSE(game::LocalizationManager::HomeText(titles[i] + "説明").empty());
            const bool japanese = TextOf("DiscriptionContentText" + n).find("の") != std::string::npos;
            EXPECT_EQ(japanese, lang == "ja") << TextOf("DiscriptionContentText" + n);
        }
        ASSERT_TRUE(Press("DiscriptionsCloseButton"));
        EXPECT_FALSE(Paused());
        EXPECT_EQ(Stack(), 0u);
        app.reset();
    }
}

// The reset asks first: no and the back key keep the save; yes gives a fresh save on disk,
// drops the dug fields and shows the title of the new player.
TEST_F(ReachedControls, TheTitlesDataResetAsksThenStartsOver) {
    StartServer();
    SeedSave();
    // Stored fields of the home cave and of map 3, as digging leaves them.
    engine::SaveStore store(engine::Settings::Get().saveDir);
    const std::string home = game::MapSaveModel::MapFileName(0);
    const std::string third = game::MapSaveModel::MapFileName(3);
    ASSERT_TRUE(store.Save(home, game::MapSaveModel::MapKey(0), "{}"));
    ASSERT_TRUE(store.Save(third, game::MapSaveModel::MapKey(3), "{}"));
    Boot();
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    const std::string oldId = Save().commonSaveData.userID;

    ASSERT_TRUE(Press("DataResetButton"));
    ASSERT_TRUE(Shown("DataResetPanel"));
    BackKey();
    EXPECT_FALSE(Shown("DataResetPanel")) << "the back key answers no";
    ASSERT_TRUE(Press("DataResetButton"));
    ASSERT_TRUE(Press("DataResetNoButton"));
    EXPECT_FALSE(Shown("DataResetPanel"));
    EXPECT_EQ(Save().GetNowSaveSlot().gold, 12'345);
    EXPECT_EQ(Stack(), 0u);

    ASSERT_TRUE(Press("DataResetButton"));
    ASSERT_TRUE(Press("DataResetYesButton"));
    ASSERT_TRUE(RunUntil([] { return Any("DataResetPanel") && ButtonOf("StartButton")->interactable(); }, 5));
    EXPECT_EQ(Stack(), 0u);
    EXPECT_EQ(Save().GetNowSaveSlot().gold, 0);
    EXPECT_FALSE(Save().commonSaveData.isKiyaku);
    EXPECT_NE(Save().commonSaveData.userID, oldId);
    EXPECT_EQ(TextOf("UserIdText"), "ID: ---");
    EXPECT_EQ(TextOf("IdHeadText"), Save().commonSaveData.userID.substr(0, 6)) << "the support code is the new ID's";
    EXPECT_FALSE(store.FileExists(home));
    EXPECT_FALSE(store.FileExists(third));
    // Written: a new start of the game reads the fresh save, and start asks for consent.
    Restart();
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    EXPECT_EQ(Save().GetNowSaveSlot().gold, 0);
    ASSERT_TRUE(Press("StartButton"));
    EXPECT_TRUE(Shown("DouiPanel"));
}

// A list scrolled down and closed opens at its top again from its button.
TEST_F(ReachedControls, ListsOpenAtTheirTop) {
    StartServer();
    SeedSave();
    Boot();
    EnterHomeMap();
    struct List {
        std::string panel;
        std::vector<std::string> open;  // buttons from the home cave's screen
    };
    const std::vector<List> lists = {
        {"DrillPanel", {"MenuBarWorkshopButton", "WorkshopDrillListButton"}},
        {"DrillCreateSelectPanel", {"MenuBarWorkshopButton", "WorkshopCreateListButton"}},
        {"AddEnchantPanel", {"MenuBarWorkshopButton", "WorkshopEnchantListButton"}},
        {"SozaiPanel", {"MenuBarSozaiButton"}},
        {"BossPanel", {"MenuBarStatusButton", "StatusBossButton"}},
        {"SoubiPanel", {"MenuBarStatusButton", "StatusSoubiButton"}},
        {"FishSozaiPanel", {"MenuBarStatusButton", "StatusFishButton"}},
        {"ArtifactPanel", {"MenuBarStatusButton", "StatusArtifactButton"}},
        {"ItemPanel", {"MenuBarItemButton"}},
    };
    for (const List& l : lists) {
        SCOPED_TRACE(l.panel);
        PressAll(l.open);
        ASSERT_TRUE(Shown(l.panel));
        auto* scroll = Any(l.panel)->GetComponentInChildren<engine::ScrollView>(true);
        ASSERT_NE(scroll, nullptr);
        engine::RectTransform* content = scroll->content.Get();
        ASSERT_NE(content, nullptr);
        content->anchoredPosition.y = 240;  // as a finger leaves it
        for (int i = 0; i < 4 && Stack() > 0; ++i) BackKey();
        Run(0.3);
        ASSERT_FALSE(Shown(l.panel));
        PressAll(l.open);
        EXPECT_EQ(content->anchoredPosition.y, 0.0f);
        for (int i = 0; i < 4 && Stack() > 0; ++i) BackKey();
        Run(0.3);
    }
}

}  // namespace
}  // namespace scenario

namespace scenario {
namespace {

// Dark text pixels inside an element (the ink of the page texts on their light boxes).
int Ink(const engine::PixelImage& img, engine::GameObject* g) {
    if (!g) return 0;
    engine::Rect r = g->GetComponent<engine::RectTransform>()->screenRect();
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) continue;
            engine::Color p = img.GetPixel(x, img.height() - 1 - y);
            n += p.r + p.g + p.b < 1.0f ? 1 : 0;
        }
    }
    return n;
}

// The help page, the guide's page and the title's reset question as a person sees them,
// in both languages: their texts are drawn inside their boxes.
TEST_F(ReachedControls, HelpGuideAndResetAsDrawn) {
    StartServer();
    SeedSave();
    for (const std::string lang : {"en", "ja"}) {
        SCOPED_TRACE(lang);
        engine::Settings::Get().lang = lang;
        Boot(velmora::GameApp::Display::Software);
        ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
        auto title = Shot("title-" + lang);
        ASSERT_TRUE(title);
        EXPECT_GT(Share(*title, "DataResetButton", engine::Color::FromRGBA32(150, 50, 40)), 0.3f);
        ASSERT_TRUE(Press("DataResetButton"));
        auto question = Shot("title-data-reset-" + lang);
        ASSERT_TRUE(question);
        EXPECT_GT(Ink(*question, Any("DataResetText")), 300);
        BackKey();
        EnterHomeMap();
        PressAll({"MenuBarWorkshopButton", "WorkshopHelpButton"});
        auto help = Shot("help-workshop-" + lang);
        ASSERT_TRUE(help);
        EXPECT_GT(Ink(*help, Any("WorkshopHelpText")), 2000);
        ASSERT_TRUE(Press("WorkshopHelpGuideButton"));
        auto guide = Shot("guide-" + lang);
        ASSERT_TRUE(guide);
        EXPECT_GT(Ink(*guide, Any("DiscriptionsTitle")), 200);
        ASSERT_TRUE(Press("DiscriptionButton0"));
        auto page = Shot("guide-page-digging-" + lang);
        ASSERT_TRUE(page);
        EXPECT_GT(Ink(*page, Any("DiscriptionContentText0")), 2000);
        app.reset();
    }
}

}  // namespace
}  // namespace scenario
