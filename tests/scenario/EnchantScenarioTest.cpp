// The enchant workshop played through its screens: draws and their reveal, the list with
// favourites, synthesis and purification, attaching, upgrading, the recall mark and a
// removal, then a restart; and screenshots of the boxes, the list and the attaching panel.
#include <filesystem>

#include "core/masterdata/EnchantData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/TextWindowPanel.h"
#include "engine/input/Input.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "field/stones/StoneManager.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/Workshop.h"
#include "progression/enchant/AddEnchantPanel.h"
#include "progression/enchant/CreateEnchantPanel.h"
#include "progression/enchant/DrillEnchantPanel.h"
#include "progression/enchant/EnchantDeletePanel.h"
#include "progression/enchant/EnchantRules.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

constexpr int kRune = 63;

class EnchantScenario : public Scenario {
protected:
    static game::CommonCanvas& Hub() { return *game::CommonCanvas::Instance(); }
    static game::SaveSlot& Slot() { return Save().GetNowSaveSlot(); }
    static const game::EnchantData& Row(int n) {
        return game::ResourcesMaster::Instance()->enchantTable->masters[static_cast<size_t>(n)];
    }
    static int Stock(int n) { return Slot().enchantSaveList[static_cast<size_t>(n)].haveAmount; }

    // The materials of the save; the Wood Drill comes with EnterHomeMap(true), once the
    // master tables are in (the drill rolls from its row).
    void Seed(int starCoins, int darkStars, int storyRank) {
        WriteSave([=](game::SaveModel& s) {
            s.commonSaveData.isKiyaku = true;
            game::SaveSlot& slot = s.GetNowSaveSlot();
            slot.storyRank = storyRank;
            slot.GetSozaiData(game::enchant::STAR_COIN).AddAmount(starCoins);
            if (darkStars > 0) slot.GetSozaiData(game::enchant::DARK_STAR).AddAmount(darkStars);
            slot.GetSozaiData(kRune).AddAmount(20);
            slot.GetSozaiData(game::enchant::REMOVAL_STONE).AddAmount(2);
            slot.GetItemData(game::enchant::RECALL_ITEM).AddAmount(1);
        });
    }
    void EnterHomeMap(bool giveDrill = false) {
        ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
        ASSERT_TRUE(Press("StartButton"));
        ASSERT_TRUE(RunUntil(
            [] {
                return Scene() == "Map0" && game::StoneManager::Instance() && game::StoneManager::Instance()->isStoneInited;
            },
            20));
        Run(1.5);
        if (giveDrill) {
            game::SaveSlot& slot = Slot();
            game::DrillSaveData wood(0);
            slot.heroData.activeDrillUniqueIdList[0] = wood.uniqueId;
            slot.AddDrillData(std::move(wood));
            slot.makeDrillAmount += 1;
            ASSERT_TRUE(Save().SaveCall());
        }
    }
    // Holds a long-press button as a finger does, for a little over the hold time.
    void Hold(const std::string& name, double seconds = 1.1) {
        engine::GameObject* g = Any(name);
        ASSERT_NE(g, nullptr) << name;
        ASSERT_TRUE(g->activeInHierarchy()) << name;
        engine::Rect r = g->GetComponent<engine::RectTransform>()->screenRect();
        engine::Vector2 c{r.x + r.width / 2, r.y + r.height / 2};
        app->events().PointerDown(0, c);
        Run(seconds);
        app->events().PointerUp(0, c);
        app->game().RunFrames(1);
    }
    // Closes the message box or window if one is up.
    void Dismiss() {
        Run(0.6);
        if (Shown("CautionCloseButton")) {
            ASSERT_TRUE(Press("CautionCloseButton"));
        }
        if (Shown("TextWindowButton")) {
            ASSERT_TRUE(Press("TextWindowButton"));
        }
    }
    game::DrillSaveData& Wood() { return *Slot().GetDrillData(Slot().heroData.activeDrillUniqueIdList[0]); }
    // The reveal: rare boxes tapped as they stop, the skip pressed after the third box.
    void Reveal() {
        auto& boxes = Hub().createEnchantPanel->tamatebakoContents;
        ASSERT_TRUE(RunUntil([&] { return boxes[2]->boxItem >= 0; }, 3));
        for (int i = 0; i < 3; ++i) {
            if (boxes[i]->isStop) {
                ASSERT_TRUE(Press("Tamatebako" + std::to_string(i)));
            }
        }
        ASSERT_TRUE(Press("CreateEnchantSkipButton"));
        Run(0.3);  // the skip opens the rest once the box in wait has opened
        for (int i = 0; i < 10; ++i) {
            ASSERT_GE(boxes[i]->boxItem, 0) << i;
            if (boxes[i]->isStop) {
                ASSERT_TRUE(Press("Tamatebako" + std::to_string(i)));
            }
        }
        ASSERT_TRUE(RunUntil([&] { return Shown("CreateEnchantEffectCloseButton"); }, 3));
        Run(1.0);
        for (int i = 0; i < 10; ++i) EXPECT_TRUE(boxes[i]->opened) << i;
    }
    // The first shown rows of the list (table order) that pass the test.
    std::vector<int> VisibleRows(const std::function<bool(int)>& pass, size_t count) {
        std::vector<int> out;
        int shown = 0;
        for (size_t i = 0; i < Slot().enchantSaveList.size() && shown < 8 && out.size() < count; ++i) {
            if (!Shown("AddEnchantRow" + std::to_string(i))) continue;
            ++shown;
            if (pass(static_cast<int>(i))) out.push_back(static_cast<int>(i));
        }
        return out;
    }
};

TEST_F(EnchantScenario, DrawsListAttachingAndRemovalSurviveARestart) {
    StartServer();
    ASSERT_NO_FATAL_FAILURE(Seed(600, 0, 0));
    Boot();
    ASSERT_NO_FATAL_FAILURE(EnterHomeMap(true));
    ASSERT_TRUE(Press("MenuBarWorkshopButton"));
    ASSERT_TRUE(Press("WorkshopEnchantDrawButton"));
    EXPECT_EQ(TextOf("CreateEnchantHeldStarCoin"), "(600)");
    EXPECT_TRUE(Shown("CreateEnchantRank10Cover"));
    EXPECT_FALSE(Press("CreateEnchantDarkButton"));  // covered below story rank 10

    // Ten draws with the reveal.
    ASSERT_TRUE(Press("CreateEnchantNormalButton"));
    EXPECT_EQ(TextOf("CreateEnchantHeldStarCoin"), "(550)");
    Reveal();
    ASSERT_TRUE(Press("CreateEnchantEffectCloseButton"));
    EXPECT_FALSE(Shown("CreateEnchantBoxArea"));

    // A hundred: the overlay, then the count of rare results.
    ASSERT_TRUE(Press("CreateEnchant100Button"));
    ASSERT_TRUE(RunUntil([] { return Shown("TextWindowButton"); }, 5));
    const std::string result = Hub().textWindowPanel->msgText.value;
    EXPECT_EQ(result.rfind(game::workshop::CautionText("100連ガチャ結果"), 0), 0u) << result;
    Dismiss();
    EXPECT_EQ(Slot().gachaCount, 110);
    EXPECT_EQ(Slot().GetSozaiData(game::enchant::STAR_COIN).haveAmount, 50);
    int total = 0;
    for (const auto& e : Slot().enchantSaveList) total += e.haveAmount;
    EXPECT_EQ(total, 110);
    ASSERT_TRUE(Press("CreateEnchantCloseButton"));

    // The list: two rows un-favoured, then synthesis.
    ASSERT_TRUE(Press("WorkshopEnchantListButton"));
    const std::vector<int> merge = VisibleRows([](int r) { return Stock(r) >= 2 && game::enchant::UpgradeRow(r) >= 0; }, 2);
    ASSERT_EQ(merge.size(), 2u);
    for (int r : merge) {
        ASSERT_TRUE(Press("AddEnchantRow" + std::to_string(r) + "Fab"));
        EXPECT_FALSE(Slot().enchantSaveList[static_cast<size_t>(r)].isFab);
    }
    ASSERT_TRUE(Press("AddEnchantBatchButton"));
    ASSERT_TRUE(Press("YesButton"));
    ASSERT_TRUE(RunUntil([] { return Shown("AddEnchantBatchLogBG"); }, 2));
    ASSERT_TRUE(RunUntil([] { return !Shown("AddEnchantBatchLogBG"); }, 10));
    // Each un-favoured row keeps at most one copy (an upgrade of the first may be the
    // second, which then merges what it got too); one log line per merge.
    const std::string log = Hub().addEnchantPanel->logText.value;
    for (int r : merge) {
        EXPECT_LT(Stock(r), 2) << r;
        EXPECT_NE(log.find("\n" + Row(r).enchantName() + "x"), std::string::npos) << log;
    }

    // Purification of the two un-favoured rows.
    ASSERT_TRUE(Press("AddEnchantKegareButton"));
    int points = Slot().kegarePoint;
    for (size_t i = 0; i < Slot().enchantSaveList.size(); ++i) {
        const auto& e = Slot().enchantSaveList[i];
        if (!e.isFab) points += e.haveAmount * (Row(static_cast<int>(i)).Rank + 1);
    }
    Hold("KegareButton");
    EXPECT_EQ(Slot().kegarePoint, points % 100);
    EXPECT_EQ(Slot().GetSozaiData(game::enchant::DARK_STAR).haveAmount, points / 100);
    for (int r : merge) EXPECT_EQ(Stock(r), 0);
    Dismiss();
    ASSERT_TRUE(Press("AddEnchantCloseButton"));

    // Attaching on the Wood Drill: a picked enchant, a random one, the pick again (an
    // upgrade in place), the recall mark.
    ASSERT_TRUE(Press("WorkshopDrillListButton"));
    Run(0.2);
    ASSERT_TRUE(Press("DrillEnchantOpenButton"));
    ASSERT_TRUE(Shown("DrillEnchantPanel"));
    ASSERT_TRUE(Press("DrillEnchantPickButton"));
    const std::vector<int> picks = VisibleRows([](int r) { return Stock(r) >= 2 && game::enchant::UpgradeRow(r) >= 0; }, 1);
    ASSERT_EQ(picks.size(), 1u);
    const int p = picks[0];
    const int pStock = Stock(p);
    ASSERT_TRUE(Press("AddEnchantRow" + std::to_string(p)));
    EXPECT_TRUE(Shown("DrillEnchantResetButton"));
    Hold("DrillEnchantButton");
    Run(0.8);
    EXPECT_EQ(Wood().GetEnchantAmount(), 1);
    EXPECT_EQ(Wood().enchantNumList[4], p);
    Dismiss();
    ASSERT_TRUE(Press("DrillEnchantOpenButton"));
    Hold("DrillEnchantButton");
    Run(0.8);
    EXPECT_EQ(Wood().GetEnchantAmount(), 2);
    Dismiss();
    ASSERT_TRUE(Press("DrillEnchantOpenButton"));
    ASSERT_TRUE(Press("DrillEnchantPickButton"));
    ASSERT_TRUE(Press("AddEnchantRow" + std::to_string(p)));
    Hold("DrillEnchantButton");
    Run(0.8);
    const int up = game::enchant::UpgradeRow(p);
    EXPECT_EQ(Wood().GetEnchantAmount(), 2);
    EXPECT_NE(std::find(Wood().enchantNumList.begin(), Wood().enchantNumList.end(), up), Wood().enchantNumList.end());
    EXPECT_EQ(Stock(p), pStock - 2);
    EXPECT_EQ(Slot().GetSozaiData(kRune).haveAmount, 20 - 1 - 2 - 3);
    EXPECT_EQ(Slot().totalEnchantAmount, 3);
    Dismiss();
    ASSERT_TRUE(Press("DrillEnchantOpenButton"));
    ASSERT_TRUE(Press("DrillEnchantSokanButton"));
    ASSERT_TRUE(Press("YesButton"));
    EXPECT_TRUE(Wood().isSokan);
    EXPECT_FALSE(Shown("DrillEnchantSokanButton"));
    ASSERT_TRUE(Press("DrillEnchantCloseButton"));

    // Removal from the detail view's enchant row.
    int slot = -1;
    for (int k = 0; k < 5; ++k) {
        if (Wood().enchantNumList[static_cast<size_t>(k)] >= 0 && slot < 0) slot = k;
    }
    ASSERT_GE(slot, 0);
    const int removed = Wood().enchantNumList[static_cast<size_t>(slot)];
    const int removedStock = Stock(removed);
    ASSERT_TRUE(Press("DrillEnchant" + std::to_string(slot)));
    ASSERT_TRUE(Shown("EnchantDeletePanel"));
    Hold("EnchantDeleteButton");
    EXPECT_FALSE(Shown("EnchantDeletePanel"));
    EXPECT_EQ(Wood().enchantNumList[static_cast<size_t>(slot)], -1);
    EXPECT_EQ(Stock(removed), removedStock + 1);
    EXPECT_EQ(Slot().GetSozaiData(game::enchant::REMOVAL_STONE).haveAmount, 1);

    // What must come back after a restart.
    const auto stocks = Slot().enchantSaveList;
    const auto slots = Wood().enchantNumList;
    const int kegare = Slot().kegarePoint;
    const int dark = Slot().GetSozaiData(game::enchant::DARK_STAR).haveAmount;
    ASSERT_TRUE(Press("DrillPanelCloseButton"));
    ASSERT_TRUE(Press("WorkshopCloseButton"));
    ASSERT_NO_FATAL_FAILURE(QuitByBackKey());

    Boot();
    EnterHomeMap();
    const auto& after = Slot().enchantSaveList;
    ASSERT_EQ(after.size(), stocks.size());
    for (size_t i = 0; i < stocks.size(); ++i) {
        EXPECT_EQ(after[i].haveAmount, stocks[i].haveAmount) << i;
        EXPECT_EQ(after[i].isFab, stocks[i].isFab) << i;
    }
    EXPECT_EQ(Wood().enchantNumList, slots);
    EXPECT_TRUE(Wood().isSokan);
    EXPECT_EQ(Slot().gachaCount, 110);
    EXPECT_EQ(Slot().totalEnchantAmount, 3);
    EXPECT_EQ(Slot().kegarePoint, kegare);
    EXPECT_EQ(Slot().GetSozaiData(game::enchant::DARK_STAR).haveAmount, dark);
}

class EnchantScreens : public EnchantScenario {};

TEST_F(EnchantScreens, TheBoxesTheListAndTheAttachingPanel) {
    StartServer();
    ASSERT_NO_FATAL_FAILURE(Seed(100, 500, 10));
    Boot(velmora::GameApp::Display::Software);
    app->render().paused = true;
    ASSERT_NO_FATAL_FAILURE(EnterHomeMap(true));
    ASSERT_TRUE(Press("MenuBarWorkshopButton"));
    ASSERT_TRUE(Press("WorkshopEnchantDrawButton"));
    // Dark draws until one of the ten is a six-star enchant.
    int rainbow = -1;
    for (int round = 0; round < 10 && rainbow < 0; ++round) {
        if (round > 0) {
            ASSERT_TRUE(Press("CreateEnchantEffectCloseButton"));
        }
        ASSERT_TRUE(Press("CreateEnchantDarkButton"));
        Reveal();
        auto& boxes = Hub().createEnchantPanel->tamatebakoContents;
        for (int i = 0; i < 10; ++i) {
            if (boxes[i]->boxItem == game::enchant::RAINBOW_ITEM) rainbow = i;
        }
    }
    ASSERT_GE(rainbow, 0);
    EXPECT_TRUE(Shown("Tamatebako" + std::to_string(rainbow) + "Rainbow"));
    auto boxes = Shot("enchant_boxes");
    // Each opened box shows its card and its name.
    for (int i = 0; i < 10; ++i) {
        EXPECT_GT(Share(*boxes, "Tamatebako" + std::to_string(i) + "EnchantBG", engine::Color::FromRGBA32(248, 238, 212)), 0.2f) << i;
        EXPECT_FALSE(TextOf("Tamatebako" + std::to_string(i) + "Name").empty());
    }
    ASSERT_TRUE(Press("CreateEnchantEffectCloseButton"));
    ASSERT_TRUE(Press("CreateEnchantCloseButton"));

    // The list with the synthesis log up.
    // Some one-star stock to merge, as earlier draws would have left it.
    for (int r : {0, 5, 10, 15, 20}) {
        auto& e = Slot().GetEnchantData(r);
        e.isFirstGot = true;
        e.isFab = false;
        e.haveAmount = 9 - r / 5;
    }
    ASSERT_TRUE(Press("WorkshopEnchantListButton"));
    ASSERT_TRUE(Press("AddEnchantBatchButton"));
    ASSERT_TRUE(Press("YesButton"));
    ASSERT_TRUE(RunUntil([] { return !Hub().addEnchantPanel->isGousei || Hub().addEnchantPanel->logText.value.find("=>") != std::string::npos; }, 10));
    Run(0.6);
    auto list = Shot("enchant_list_synthesis");
    EXPECT_NE(TextOf("AddEnchantLogText").find("=>"), std::string::npos);
    EXPECT_TRUE(Shown("AddEnchantBatchLogBG"));
    ASSERT_TRUE(RunUntil([] { return !Hub().addEnchantPanel->isGousei; }, 10));
    ASSERT_TRUE(Press("AddEnchantCloseButton"));

    // The attaching panel with too few rune stones: the cost row and the notice in red.
    Wood().enchantNumList = {-1, 0, 5, 10, 15};
    Slot().GetSozaiData(kRune).haveAmount = 2;
    ASSERT_TRUE(Press("WorkshopDrillListButton"));
    Run(0.2);
    ASSERT_TRUE(Press("DrillEnchantOpenButton"));
    Run(0.2);
    auto attach = Shot("enchant_attach_short");
    EXPECT_EQ(Hub().drillEnchantPanel->needSozaiAmount, 5);
    EXPECT_NE(Hub().drillEnchantPanel->useSozaiContent->calcText.value.find("<color=red>2</color>"), std::string::npos);
    EXPECT_EQ(TextOf("DrillEnchantCationText"), game::DrillEnchantPanel::ShortText());
    EXPECT_GT(Share(*attach, "DrillEnchantCationText", engine::Color::FromRGBA32(255, 110, 110)), 0.01f);
}

}  // namespace
}  // namespace scenario
