// What the screens show once the game runs: the builders' table pictures after the
// tables load, one language for every name, and screenshots of the screens a new
// player meets (the enchant draws, the repair panel short by one row, the empty lists).
#include <cstdlib>
#include <optional>
#include <set>

#include "core/masterdata/DrillTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/TablePictures.h"
#include "engine/ui/Image.h"
#include "field/npc/NpcTalk.h"
#include "field/world/UnderMapContent.h"
#include "field/world/WorldSceneData.h"
#include "progression/drill/DrillRepairPanel.h"
#include "progression/drill/UseSozaiContent.h"
#include "progression/enchant/DrillEnchantPanel.h"
#include "progression/enchant/EnchantRules.h"
#include "progression/fishing/FishDiscPanel.h"
#include "progression/status/ArtifactContent.h"
#include "progression/status/ArtifactPanel.h"
#include "progression/status/ArtifactRules.h"
#include "progression/status/CollectionSceneData.h"
#include "progression/status/StatusSceneData.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

const engine::Color kWhite = engine::Color::White();

class ScreensShown : public Scenario {
protected:
    static game::CommonCanvas& Hub() { return *game::CommonCanvas::Instance(); }
    static game::SaveSlot& Slot() { return Save().GetNowSaveSlot(); }
    void TearDown() override {
        Scenario::TearDown();
        if (device_) {
            ::setenv("LANGUAGE", device_->c_str(), 1);
        } else {
            ::unsetenv("LANGUAGE");
        }
    }
    // The device's language (the first of the variables the device reads), put back
    // after the test.
    void SetDeviceLanguage(const char* locale) {
        if (!saved_) {
            saved_ = true;
            if (const char* v = std::getenv("LANGUAGE")) device_ = v;
        }
        ::setenv("LANGUAGE", locale, 1);
    }
    void StartIn(std::optional<std::string> lang, const std::function<void(game::SaveModel&)>& edit = {}) {
        engine::Settings::Get().lang = lang;
        WriteSave([edit](game::SaveModel& s) {
            s.commonSaveData.isKiyaku = true;
            if (edit) edit(s);
        });
        Boot(velmora::GameApp::Display::Software);
        EnterHomeMap();
    }

private:
    bool saved_ = false;
    std::optional<std::string> device_;
};

// The hub is built before the master tables load: every picture a builder takes from
// the tables is registered and gets its sprite once they are there. The enchant draws'
// four currencies are among them, and the shot shows them drawn, not as white squares.
TEST_F(ScreensShown, TablePicturesOfEveryBuilderAreResolvedOnceTheTablesLoad) {
    StartServer();
    for (const char* lang : {"en", "ja"}) {
        SCOPED_TRACE(lang);
        StartIn(lang, [](game::SaveModel& s) { s.GetNowSaveSlot().GetSozaiData(game::enchant::STAR_COIN).AddAmount(30); });
        ASSERT_TRUE(game::TablePictures::TablesLoaded());
        game::TablePictures* pictures = Hub().gameObject()->GetComponent<game::TablePictures>();
        ASSERT_NE(pictures, nullptr);
        std::set<std::string> names;
        for (const auto& e : pictures->entries()) {
            engine::Image* img = e.image.Get();
            ASSERT_NE(img, nullptr);
            names.insert(img->gameObject()->name());
            EXPECT_NE(img->sprite, nullptr) << img->gameObject()->name();
            EXPECT_EQ(img->sprite, e.source()) << img->gameObject()->name();
        }
        const std::vector<std::string> icons = {"CreateEnchantHeldStarCoinImage", "CreateEnchantHeldTamatebakoImage",
                                                "CreateEnchantHeldGoldTamatebakoImage", "CreateEnchantHeldDarkStarImage"};
        for (const std::string& n : icons) EXPECT_TRUE(names.count(n)) << n;
        EXPECT_TRUE(names.count("EnchantDeleteStoneImage"));

        ASSERT_TRUE(Press("MenuBarWorkshopButton"));
        ASSERT_TRUE(Press("WorkshopEnchantDrawButton"));
        ASSERT_TRUE(Shown("CreateEnchantPanel"));
        auto shot = Shot(std::string("enchant_draws_") + lang);
        ASSERT_TRUE(shot);
        for (const std::string& n : icons) EXPECT_LT(Share(*shot, n, kWhite), 0.5f) << n << " is a blank square";
        app.reset();
    }
}

// Every name the player reads follows one rule: the language the player chose (the
// device's only when none is chosen). Once the game runs, a later word of the device
// or the setting splits nothing: the names built with the screens and those made when
// they show agree.
TEST_F(ScreensShown, EveryNameFollowsTheChosenLanguage) {
    StartServer();
    struct Case {
        std::optional<std::string> chosen;
        const char* device;
        bool japanese;
    };
    const Case cases[] = {
        {"ja", "en_US.UTF-8", true},
        {"en", "ja_JP.UTF-8", false},
        {std::nullopt, "ja_JP.UTF-8", true},
        {std::nullopt, "en_US.UTF-8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosen.value_or("none")) + " on " + c.device);
        SetDeviceLanguage(c.device);
        StartIn(c.chosen);
        // The device now says the other language, and so would the setting.
        SetDeviceLanguage(c.japanese ? "en_US.UTF-8" : "ja_JP.UTF-8");
        engine::Settings::Get().lang = c.japanese ? "en" : "ja";
        auto pick = [&](const std::string& ja, const std::string& en) { return c.japanese || en.empty() ? ja : en; };

        EXPECT_EQ(game::LocalizationManager::Instance()->selectedLocale(), c.japanese ? "ja" : "en");
        EXPECT_EQ(game::LocalizationManager::JapaneseChosen(), c.japanese);
        const auto& world = game::WorldSceneData::Get();
        ASSERT_FALSE(world.elfButtons.empty());
        for (const auto& r : world.elfButtons) {
            EXPECT_EQ(TextOf("ElfButton" + std::to_string(r.mapNum) + "Text"), pick(r.mapName, r.mapName_en)) << "elf " << r.mapNum;
        }
        ASSERT_FALSE(world.timeAtkContents.empty());
        for (size_t i = 0; i < world.timeAtkContents.size(); ++i) {
            const auto& r = world.timeAtkContents[i];
            EXPECT_EQ(TextOf("TimeAtkName" + std::to_string(i)), pick(r.stameName, r.stameName_en)) << "course " << i;
        }
        for (const auto& r : world.underMapContents) {
            auto* row = Any("UnderMapContent" + std::to_string(r.mapNum))->GetComponent<game::UnderMapContent>();
            row->ContentInit();
            EXPECT_EQ(row->mapNameText.value, pick(r.mapName, r.mapName_en)) << "under-map " << r.mapNum;
        }
        const auto& artifacts = game::StatusSceneData::Get().artifacts;
        for (int n : {0, 18}) {
            game::ArtifactContent* row = Hub().artifactPanel->contentList[static_cast<size_t>(n)].Get();
            row->UpdateText();
            const auto& a = artifacts[static_cast<size_t>(n)];
            EXPECT_EQ(row->kokuinNameText.value, game::artifact::EffectText(n, pick(a.kokuinName, a.kokuinName_en), 0)) << "artifact " << n;
        }
        const auto& drill = game::ResourcesMaster::Instance()->drillTable->masters[0];
        EXPECT_EQ(drill.drillName(), pick(drill.Name, drill.Name_en));
        EXPECT_EQ(game::npc::JapaneseTalk(), c.japanese) << "NPC talk";
        EXPECT_EQ(Hub().fishDiscPanel->discList, game::CollectionSceneData::Get().FishDiscs(!c.japanese)) << "fish notes";
        EXPECT_EQ(game::DrillEnchantPanel::ShortText(), c.japanese ? "エンチャント素材が足りません。" : "Not enough Materials.");
        app.reset();
    }
}

// The repair panel of a drill with two enchantments names the Repair Stone twice (one
// of the recipe, three of the repair): with three held, both rows read short, as the
// button does; the empty item list says there is nothing yet.
TEST_F(ScreensShown, TheRepairPanelShortByOneRowAndTheEmptyItemList) {
    StartServer();
    constexpr int kRepairStone = game::DrillRepairPanel::REPAIR_STONE;
    for (const char* lang : {"en", "ja"}) {
        SCOPED_TRACE(lang);
        StartIn(lang);
        game::DrillSaveData wood(0);
        wood.enchantNumList = {0, 1, -1, -1, -1};
        wood.nowDurability = 10.0f;
        const int id = wood.uniqueId;
        Slot().AddDrillData(std::move(wood));
        // Held, not added: the first language's run is in the save.
        for (auto [m, held] : {std::pair{0, 5}, std::pair{6, 3}, std::pair{kRepairStone, 3}}) {
            Slot().GetSozaiData(m).AddAmount(1);  // marks it as found
            Slot().GetSozaiData(m).haveAmount = held;
        }

        ASSERT_TRUE(Press("MenuBarWorkshopButton"));
        ASSERT_TRUE(Press("WorkshopDrillListButton"));
        app->game().RunFrames(2);
        ASSERT_TRUE(Press("DrillCell" + std::to_string(id)));
        ASSERT_TRUE(Press("DrillRepairButton"));
        ASSERT_TRUE(Shown("DrillRepairPanel"));
        const auto& rows = Hub().drillRepairPanel->useSozaiContents;
        int stoneRows = 0;
        for (const auto& ref : rows) {
            const game::UseSozaiContent* r = ref.Get();
            if (!r || !r->gameObject()->activeSelf() || r->saveNumber != kRepairStone) continue;
            ++stoneRows;
            EXPECT_EQ(r->calcText.value, "<color=red>3</color> → 0") << "a Repair Stone row reads the summed need";
        }
        EXPECT_EQ(stoneRows, 2);
        EXPECT_FALSE(Hub().drillRepairPanel->buttonEnabled);
        ASSERT_TRUE(Shot(std::string("repair_short_") + lang));
        BackKey();
        ASSERT_FALSE(Shown("DrillRepairPanel"));
        ASSERT_TRUE(Press("DrillPanelCloseButton"));
        ASSERT_TRUE(Press("WorkshopCloseButton"));

        ASSERT_TRUE(Press("MenuBarItemButton"));
        ASSERT_TRUE(Shown("ItemPanel"));
        EXPECT_TRUE(Shown("ItemEmptyText"));
        EXPECT_EQ(TextOf("ItemEmptyText"), game::LocalizationManager::HomeText("アイテムなし"));
        EXPECT_FALSE(TextOf("ItemEmptyText").empty());
        ASSERT_TRUE(Shot(std::string("items_empty_") + lang));
        app.reset();
    }
}

}  // namespace
}  // namespace scenario
