// Bombs through the real game: a save with bomb materials crafts ten on the status menu's
// bomb panel, drops three with the header's button (the stones around lose 50 each time),
// and finds the count again after quitting and starting again; holding the button drops
// one bomb every 27 frames until the last hides it. Screenshots of the bomb panel and of
// a blast (kept under screenshots/ in the build folder).
#include <map>

#include "core/masterdata/StoneData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/NagaoshiButton.h"
#include "engine/render/PixelImage.h"
#include "field/bombs/Bomb.h"
#include "field/bombs/BombBlast.h"
#include "field/hero/Hero.h"
#include "field/stones/StoneManager.h"
#include "progression/status/BombPanel.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

using engine::Vector2Int;

class BombScenario : public Scenario {
protected:
    static game::SaveSlot& Slot() { return Save().GetNowSaveSlot(); }
    static int Held(int m) { return Slot().GetSozaiData(m).haveAmount; }

    // Materials for 20 bombs (stone 1, gunpowder 5 x 3, fuse 51), the bombs held, and a hero
    void SeedSave(int bombs) {
        WriteSave([bombs](game::SaveModel& s) {
            s.commonSaveData.isKiyaku = true;
            game::SaveSlot& slot = s.GetNowSaveSlot();
            for (auto [m, n] : {std::pair{1, 20}, std::pair{5, 60}, std::pair{51, 20}}) {
                slot.GetSozaiData(m).isFirstGot = true;
                slot.GetSozaiData(m).haveAmount = n;
            }
            slot.bombAmount = bombs;
            // Sturdy enough to stand beside his own blasts.
            slot.heroData.kisoStatusList[0] = 2'000;
            slot.heroData.kisoStatusList[5] = 2'000;
        });
    }

    // Hit points of the standing stones within the blast of a bomb at the hero's cell.
    static std::map<std::pair<int, int>, int64_t> StonesAround(Vector2Int c) {
        std::map<std::pair<int, int>, int64_t> out;
        game::StoneManager* sm = game::StoneManager::Instance();
        for (Vector2Int p : sm->GetCircularGrid(c, 3)) {
            game::StoneParent* cell = sm->GetParent(p.x, p.y);
            if (!cell || !cell->isOriginal || !cell->IsStanding() || !cell->hasStoneStatus) continue;
            const game::StoneData* row = cell->stoneData();
            if (!row || row->StoneRank >= 100) continue;
            out[{p.x, p.y}] = cell->stoneStatus.hp;
        }
        return out;
    }
    static Vector2Int HeroCell() {
        engine::Vector3 p = game::Hero::Instance()->gameObject()->transform().position();
        return game::StoneManager::ToCell(p.x, p.y);
    }
    // Share of the screen in the blast's fire colours.
    static float FireShare(const engine::PixelImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const engine::Color p = img.GetPixel(x, y);
                n += p.r > 0.95f && p.g > 0.4f && p.g < 0.85f && p.b < 0.3f ? 1 : 0;
            }
        return static_cast<float>(n) / static_cast<float>(img.width() * img.height());
    }
    static int BombsOnField() {
        int n = 0;
        for (auto& o : engine::World::Get().objects()) {
            if (!o->IsDestroying() && o->GetComponent<game::Bomb>()) ++n;
        }
        return n;
    }
};

TEST_F(BombScenario, CraftTenDropThreeQuitAndRestart) {
    StartServer();
    SeedSave(0);
    Boot(velmora::GameApp::Display::Software);
    EnterHomeMap();
    EXPECT_FALSE(Shown("HeaderBombButton"));

    ASSERT_TRUE(Press("MenuBarStatusButton"));
    EXPECT_EQ(TextOf("StatusBombAmount"), "x0");
    EXPECT_FALSE(ButtonOf("StatusBombContent")->interactable());  // a counter only
    ASSERT_TRUE(Press("StatusBombPanelButton"));
    ASSERT_TRUE(Shown("BombPanel"));
    // Multiplier 1 -> 10: the rows show the need of ten.
    ASSERT_TRUE(Press("BombBairitu"));
    EXPECT_EQ(TextOf("BombUseSozaiName1").substr(TextOf("BombUseSozaiName1").size() - 4), "x 30");
    EXPECT_EQ(TextOf("BombCationText"), "");
    auto panel = Shot("bomb_panel");
    ASSERT_TRUE(panel);
    EXPECT_GT(Share(*panel, "BombImage", engine::Color::FromRGBA32(45, 45, 55)), 0.2f);
    EXPECT_GT(Share(*panel, "BombCreateButton", engine::Color::FromRGBA32(236, 112, 64)), 0.5f);  // enabled
    EXPECT_TRUE(Hold("BombCreateButton", game::CommonCanvas::Instance()->bombPanel->createButton->holdTime + 0.3));
    EXPECT_EQ(Slot().bombAmount, 10);
    EXPECT_EQ(Held(1), 10);
    EXPECT_EQ(Held(5), 30);
    EXPECT_EQ(Held(51), 10);
    EXPECT_EQ(TextOf("BombAmountText"), "x10");
    ASSERT_TRUE(Press("BombCloseButton"));
    EXPECT_EQ(TextOf("StatusBombAmount"), "x10");
    ASSERT_TRUE(Press("StatusCloseButton"));
    Run(0.2);
    ASSERT_FALSE(game::CommonCanvas::isSomeThingPanelOpen());
    ASSERT_TRUE(Shown("HeaderBombButton"));
    EXPECT_EQ(TextOf("HeaderBombAmount"), "x10");

    // Three drops: at the press, 27 and 54 frames later.
    const Vector2Int at = HeroCell();
    const auto before = StonesAround(at);
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(Hold("HeaderBombButton", 1.0));
    EXPECT_EQ(Slot().bombAmount, 7);
    EXPECT_EQ(TextOf("HeaderBombAmount"), "x7");
    EXPECT_EQ(BombsOnField(), 3);
    auto ticking = Shot("bomb_ticking");
    ASSERT_TRUE(ticking);
    EXPECT_GT(Share(*ticking, "HeaderBombButton", engine::Color::FromRGBA32(45, 45, 55)), 0.1f);
    // The first blast, seen on screen.
    ASSERT_TRUE(RunUntil([] { return engine::World::Get().FindObjectOfType<game::BombBlast>() != nullptr; }, 3));
    Run(0.1);
    auto blast = Shot("bomb_blast");
    ASSERT_TRUE(blast);
    // The fire ball's orange ring: well over what the field shows in those colours.
    EXPECT_GT(FireShare(*blast), FireShare(*ticking) + 0.005f);
    ASSERT_TRUE(RunUntil([] { return BombsOnField() == 0; }, 4));
    const auto after = StonesAround(at);
    for (const auto& [cell, hp] : before) {
        auto it = after.find(cell);
        if (it == after.end()) continue;  // broken by the blasts
        EXPECT_EQ(it->second, hp - 150) << cell.first << "," << cell.second;
    }

    QuitByBackKey();
    Boot();
    EnterHomeMap();
    EXPECT_EQ(Slot().bombAmount, 7);
    EXPECT_EQ(Held(1), 10);
    EXPECT_EQ(Held(5), 30);
    EXPECT_TRUE(Shown("HeaderBombButton"));
}

TEST_F(BombScenario, HoldingDropsOneEvery27FramesUntilTheLastHidesTheButton) {
    StartServer();
    SeedSave(10);
    Boot();
    EnterHomeMap();
    ASSERT_TRUE(Shown("HeaderBombButton"));
    ASSERT_TRUE(Hold("HeaderBombButton", 3.0));
    EXPECT_EQ(Slot().bombAmount, 3);  // frames 0, 27, ..., 162 of 180
    ASSERT_TRUE(Hold("HeaderBombButton", 3.0));
    EXPECT_EQ(Slot().bombAmount, 0);
    EXPECT_FALSE(Shown("HeaderBombButton"));
    // Released during the cooldown: the hold ends with the finger.
    Slot().bombAmount = 5;
    game::CommonCanvas::Instance()->headerPanel->HeaderUpdate();
    ASSERT_TRUE(Hold("HeaderBombButton", 0.1));
    Run(1.0);
    EXPECT_EQ(Slot().bombAmount, 4);
}

TEST_F(BombScenario, CraftingNearAndPastTheCap) {
    StartServer();
    SeedSave(9'995);
    Boot();
    EnterHomeMap();
    game::BombPanel* panel = game::CommonCanvas::Instance()->bombPanel.Get();
    ASSERT_TRUE(Press("MenuBarStatusButton"));
    ASSERT_TRUE(Press("StatusBombPanelButton"));
    ASSERT_TRUE(Press("BombBairitu"));  // m = 10
    panel->OnLongPressComplete();
    EXPECT_EQ(panel->makeAmount, 5);
    EXPECT_EQ(Slot().bombAmount, 10'000);
    EXPECT_EQ(Held(1), 15);
    EXPECT_EQ(Held(5), 45);
    EXPECT_EQ(Held(51), 15);
    panel->OnLongPressComplete();
    EXPECT_EQ(panel->makeAmount, 0);
    EXPECT_EQ(Slot().bombAmount, 10'000);
    EXPECT_EQ(Held(5), 45);
    // A loaded count past the cap makes none and gives nothing back.
    Slot().bombAmount = 10'050;
    panel->OnLongPressComplete();
    EXPECT_EQ(Slot().bombAmount, 10'050);
    EXPECT_EQ(Held(1), 15);
    EXPECT_EQ(Held(5), 45);
    // Materials gone since the button was enabled: nothing is made.
    Slot().bombAmount = 0;
    panel->ReLoad();
    Slot().GetSozaiData(5).haveAmount = 29;
    panel->OnLongPressComplete();
    EXPECT_EQ(Slot().bombAmount, 0);
    EXPECT_EQ(Held(5), 29);
}

}  // namespace
}  // namespace scenario
