#pragma once
// The hub as the game builds it with the item screens on it, the real item, rare-item and
// enchant tables, the English strings and recorded sounds. The hero and the field are
// stood in for: hit points and heals are recorded, the hero's cell, the field's rows,
// the warp markers, the nearby objects and the enchant draw are set by each test.
#include "core/masterdata/ItemTable.h"
#include "engine/tween/TweenSystem.h"
#include "core/masterdata/RareItemTable.h"
#include "core/ui/TextWindowPanel.h"
#include "shop/items/GachaEffectPanel.h"
#include "shop/items/ItemBuilder.h"
#include "shop/items/ItemConfirmPanel.h"
#include "shop/items/ItemContent.h"
#include "shop/items/ItemPanel.h"
#include "shop/items/ItemRunner.h"
#include "shop/items/ItemUse.h"
#include "shop/items/ItemWorld.h"
#include "shop/items/RareItemPanel.h"
#include "tests/progression/drill/WorkshopFixture.h"

namespace game::testing {

class ItemFixture : public WorkshopFixture {
protected:
    void SetUp() override {
        WorkshopFixture::SetUp();
        rm->itemTable = std::make_unique<ItemTable>();
        rm->itemTable->LoadPlainText(Table("item"), "item");
        rm->rareItemTable = std::make_unique<RareItemTable>();
        rm->rareItemTable->LoadPlainText(Table("rareItem"), "rareItem");
        ItemBuilder::Build(hub);
        FrameHooks::heroHpIsMax = [this] { return hpFull; };
        FrameHooks::heroAddHp = [this](int n) { heals.push_back(n); };
        FrameHooks::saveStoneData = [](std::function<void()> done) {
            if (done) done();
        };
        items::ItemWorld& w = items::ItemWorld::Get();
        w.heroCell = [this] { return heroCell; };
        w.fieldRows = [] { return 514; };
        w.groundHeight = [] { return 14; };
        w.mapSize = [] { return engine::Vector2Int{201, 500}; };
        w.warpSetEnable = [this] { return !warpNear; };
        w.nearObject = [this](float) { return objectNear; };
        w.showWarpPoint = [this](const WarpSaveData& r) { shownWarps.push_back(r.pointName); };
        w.bossPositions = [this] { return bosses; };
        w.bossStanding = [this](engine::Vector2Int c) { return !destroyed.count({c.x, c.y}); };
        w.drawEnchant = [this](int rank) {
            draws.push_back(rank);
            return rank == 0 ? 0 : goldenRow;
        };
        game.RunFrames(1);
        ForgetSave();
    }
    void TearDown() override {
        items::ItemWorld::Reset();
        WorkshopFixture::TearDown();
    }

    ItemPanel& ItemList() { return *hub->itemPanel; }
    ItemConfirmPanel& ConfirmPanel() { return *hub->itemConfirmPanel; }
    static ItemSaveData& Item(int kind) { return Slot().GetItemData(kind); }
    static void Hold(int kind, int n) { Item(kind).haveAmount = n; }
    void OpenList() {
        ItemList().PanelInit();
        game.RunFrames(1);
    }
    ItemContent* Row(int kind) { return ItemList().RowOf(kind); }
    // Opens the list holding n of the kind and presses its use button.
    void PressOf(int kind, int n = 1) {
        Hold(kind, n);
        OpenList();
        ASSERT_NE(Row(kind), nullptr);
        Row(kind)->UseButton();
    }
    // Presses the use button and confirms.
    void UseConfirmed(int kind, int n = 1) {
        PressOf(kind, n);
        ASSERT_TRUE(ConfirmPanel().isOpen()) << "kind " << kind;
        ConfirmPanel().UseButton();
    }
    bool CautionShows(const std::string& key) const {
        CautionPanel* c = hub->cautionPanel.Get();
        return c && c->gameObject()->activeSelf() && c->cautionText.value == workshop::CautionText(key);
    }
    std::string Caution() const { return hub->cautionPanel->gameObject()->activeSelf() ? hub->cautionPanel->cautionText.value : ""; }
    void CloseCaution() { hub->cautionPanel->SelfClose(); }
    std::string WindowText() const {
        TextWindowPanel* w = hub->textWindowPanel.Get();
        if (!w || !w->isShown()) return "";
        return w->talkMode() ? w->talkText.value : w->msgText.value;
    }
    // Whether the save document was written since the last ForgetSave().
    static void ForgetSave() { SaveModel::Store().DeleteFile(SaveModel::_saveFileName); }
    static bool Saved() { return SaveModel::Store().FileExists(SaveModel::_saveFileName); }
    int Plays(SoundChannel ch, const std::string& clip) const { return sound->CountOf(ch, clip); }

    engine::TweenSystem tweens{game};
    bool hpFull = false;
    std::vector<int> heals;
    engine::Vector2Int heroCell{100, 300};
    bool warpNear = false;
    bool objectNear = false;
    std::vector<std::string> shownWarps;
    std::vector<engine::Vector2Int> bosses;
    std::set<std::pair<int, int>> destroyed;
    std::vector<int> draws;
    int goldenRow = 0;
};

}  // namespace game::testing
