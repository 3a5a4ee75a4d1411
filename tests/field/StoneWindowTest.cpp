// The window of shown stones around the hero, and hits through cells.
#include <algorithm>

#include "FieldWorld.h"
#include "field/stones/Stone.h"

using namespace game;
using fieldtest::FieldWorld;

namespace {

// Larger of the x and y distances from (hx, hy) to the nearest cell of an n x n square.
int SquareDistance(int ox, int oy, int n, int hx, int hy) {
    // Cells run from o to o + n - 1 on an axis, so the far side is measured from that last cell
    // and a position inside counts as 0. For o = 10 and n = 9 the last cell is 18, and a hero at
    // 44 is 26 away.
    auto axis = [n](int h, int o) { return h < o ? o - h : (h >= o + n ? h - (o + n - 1) : 0); };
    return std::max(axis(hx, ox), axis(hy, oy));
}

}  // namespace

TEST(StoneWindow, BigStoneIsShownThroughANearerCellAtItsOrigin) {
    FieldWorld w;
    w.IdleMap(80, 80);
    w.sm().CreateBigStoneParent(19, 19, 2, 0);
    w.PutHero(41, 41);  // origin at distance 22, its top-right cell at 21
    w.sm().CreateStoneOfHeroArounds();
    Stone* s = w.sm().stoneParents.At(19, 19).myStone.Get();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->transform().position(), engine::Vector3(19, 19, 0));
    EXPECT_EQ(s->transform().localScale(), engine::Vector3(2, 2, 1));
    // A cell that is not the origin must lead to the same object, or one 2 x 2 stone would end up
    // with several objects on the field.
    EXPECT_EQ(w.sm().stoneParents.At(20, 20).GetMyStone(), s);
    EXPECT_EQ(w.sm().stoneParents.At(19, 19).aliveStatusInt, 1);
    // Nothing beyond distance 21 is shown by the full window.
    EXPECT_FALSE(w.sm().stoneParents.At(41, 63).myStone);
    // The reach is inclusive: y 62 is 21 from the hero at 41 and is shown, y 63 is 22 away and is
    // not.
    EXPECT_TRUE(w.sm().stoneParents.At(41, 62).myStone);
}

TEST(StoneWindow, PlainStoneStaysUntilExactlySixAndTwentyAway) {
    FieldWorld w;
    w.IdleMap(90, 60);
    w.PutHero(60, 30);
    w.sm().CreateStoneOfHeroArounds();
    // The cell sits on the rim of the full window, so it is shown at the start and each step then
    // takes it one further away.
    StoneParent& cell = w.sm().stoneParents.At(81, 30);  // distance 21
    ASSERT_TRUE(cell.myStone);
    for (int x = 59; x >= 55; --x) {
        // The hero object stays at x 60 here, so the clearing has to follow the position passed
        // in. The distances run from 22 to 26, and the stone goes at the last of them.
        w.sm().CreateStonesAroundPos(static_cast<float>(x), 30.0f);
        int d = 81 - x;
        EXPECT_EQ(static_cast<bool>(cell.myStone), d < 26) << "hero at x " << x << ", distance " << d;
    }
    // Cleared stones go back to the pool and keep their damage in the cell.
    EXPECT_GT(StonePool::Instance()->idleCount(), 0);
}

TEST(StoneWindow, LargeStoneIsClearedOnlyWhenNoneOfItsCellsIsInTheWindow) {
    struct Case {
        int category;  // the row decides the kind of object
        int row;
    };
    for (Case c : {Case{0, 0}, Case{10, 150}}) {
        FieldWorld w;
        w.IdleMap(120, 120);
        // The square covers cells 10 to 18 on both axes, so distances count from 18 once the hero
        // is past it. At step 43 the nearest cell is 25 away and the stone stays; at 44 it is 26
        // away and must go, although its origin was beyond 25 long before.
        w.sm().CreateBigStoneParent(10, 10, 9, c.row);
        w.PutHero(20, 20);
        w.sm().CreateStoneOfHeroArounds();
        ASSERT_TRUE(w.sm().stoneParents.At(10, 10).myStone) << "row " << c.row;
        for (int step = 21; step <= 50; ++step) {
            w.PutHero(step, step);
            w.sm().CreateStonesAroundPos(static_cast<float>(step), static_cast<float>(step));
            int d = SquareDistance(10, 10, 9, step, step);
            EXPECT_EQ(static_cast<bool>(w.sm().stoneParents.At(10, 10).myStone), d <= 25)
                << "row " << c.row << ", hero at " << step << ", nearest cell " << d;
        }
        // The object really went away (pooled or destroyed), it is not left alive far off.
        w.game.RunFrames(1);
        int alive = 0;
        // Counting bound stones alone keeps idle pooled objects out of the sum, so a stone left
        // bound after its cell let go of it would show up as a difference from shownCount.
        for (Stone* s : engine::World::Get().FindObjectsOfType<Stone>()) alive += s->bound() ? 1 : 0;
        EXPECT_EQ(alive, w.sm().shownCount());
    }
}

TEST(StoneWindow, StepShowsTheRingAtTwentyAndTheWindowMatchesAFreshOne) {
    FieldWorld w;
    w.IdleMap(100, 100);
    w.PutHero(50, 50);
    w.sm().CreateStoneOfHeroArounds();
    for (int x = 51; x <= 60; ++x) {
        w.PutHero(x, 50);
        w.sm().CreateStonesAroundPos(static_cast<float>(x), 50.0f);
    }
    // Every standing cell within 20 of the hero is shown, none beyond 25.
    for (int x = 0; x < 100; ++x) {
        // Rows near the top, up to y 103, are more than 25 from the hero at y 50, so they just add
        // to the check that nothing far off is shown.
        for (int y = 0; y < 104; ++y) {
            int d = std::max(std::abs(x - 60), std::abs(y - 50));
            bool shown = static_cast<bool>(w.sm().stoneParents.At(x, y).myStone);
            if (d <= 20) {
                EXPECT_TRUE(shown) << x << "," << y;
            }
            // Distances 21 to 25 are left unchecked because they depend on the path: x 35 was
            // shown at the start and may stay at distance 25, while x 81 ahead has not yet come
            // within 20.
            if (d > 25) {
                EXPECT_FALSE(shown) << x << "," << y;
            }
        }
    }
}

TEST(StoneHits, TwoHitsThroughTwoCellsOfOneStoneInOneFrameCountOnce) {
    FieldWorld w;
    w.IdleMap(60, 60);
    w.sm().CreateBigStoneParent(30, 30, 2, 1);
    w.PutHero(30, 28);
    w.sm().CreateStoneOfHeroArounds();
    StoneParent& origin = w.sm().stoneParents.At(30, 30);
    const int64_t full = origin.stoneStatus.hp;
    ASSERT_EQ(full, 210 * 4);  // _hp x n x n
    // Both hits land before a frame runs, so the second is dropped even though it enters through
    // another cell: 840 becomes 790, not 740.
    w.sm().stoneParents.At(30, 30).AddDamageParent(int64_t{50});
    w.sm().stoneParents.At(31, 31).AddDamageParent(int64_t{50});
    EXPECT_EQ(origin.stoneStatus.hp, full - 50);
    w.game.RunFrames(1);
    // After a frame has passed the stone can be hit again, and a hit on a third cell still reduces
    // the origin's hp, to 740.
    w.sm().stoneParents.At(31, 30).AddDamageParent(int64_t{50});
    EXPECT_EQ(origin.stoneStatus.hp, full - 100);
    // The damage stays in the cell while the object is cleared and shown again.
    origin.ClearStone();
    w.sm().CreateStoneOfHeroArounds();
    EXPECT_TRUE(origin.myStone);
    EXPECT_EQ(origin.stoneStatus.hp, full - 100);
}

TEST(StoneHits, ShurikenWakesChestsAndBlocksButNotEnemiesOutOfTheWindow) {
    struct Case {
        int row;
        bool woken;
    };
    for (Case c : {Case{0, true}, Case{107, true}, Case{124, false}, Case{150, false}}) {
        FieldWorld w;
        w.IdleMap(60, 60);
        // The cell is 45 away from the hero and no window is built, so any object found afterwards
        // was made by the hit itself.
        w.sm().stoneParents.At(5, 5) = StoneParent({5, 5}, {5, 5}, 1, c.row, false);
        w.PutHero(50, 50);
        w.sm().stoneParents.At(5, 5).AddDamageParent();
        Stone* s = w.sm().stoneParents.At(5, 5).myStone.Get();
        EXPECT_EQ(s != nullptr, c.woken) << "row " << c.row;
        if (s) {
            // The hit that wakes the stone must also count on it, not be spent on creating the
            // object.
            EXPECT_EQ(s->hitsTaken(), 1);
        }
    }
}

TEST(StoneHits, BombBreaksAStoneAndItsSquareBecomesEmpty) {
    FieldWorld w;
    w.IdleMap(60, 60);
    w.sm().CreateBigStoneParent(30, 30, 2, 1);
    w.PutHero(30, 28);
    w.sm().CreateStoneOfHeroArounds();
    // The damage far exceeds the 840 hp and enters at the corner opposite the origin, yet all four
    // cells must be emptied.
    w.sm().stoneParents.At(31, 31).AddDamageParent(int64_t{100000});
    for (auto [x, y] : {std::pair{30, 30}, {31, 30}, {30, 31}, {31, 31}}) {
        const StoneParent& p = w.sm().stoneParents.At(x, y);
        EXPECT_EQ(p.aliveStatusInt, 2);
        EXPECT_TRUE(p.isOriginal);
        // Each freed cell becomes its own origin again. If one still pointed at (30, 30), later
        // hits or placements there would be led to the wrong cell.
        EXPECT_EQ(p.originalPos, engine::Vector2Int(x, y));
        EXPECT_FALSE(p.myStone);
    }
    EXPECT_TRUE(SaveModel::Instance()->GetNowSaveSlot().isChangeStoneData);
    // One broken stone counts once, not once for each of its four cells.
    EXPECT_EQ(SaveModel::Instance()->GetNowSaveSlot().GetStoneData(1).destroyAmount, 1);
    // The frame around the broken stone is lit.
    EXPECT_EQ(w.sm().stoneParents.At(29, 29).colorCount, 2);
    EXPECT_EQ(w.sm().stoneParents.At(32, 32).colorCount, 2);
}

TEST(StoneCells, PlacingAMaterialNeedsAnEmptyCell) {
    struct Case {
        int alive;
        bool placed;
    };
    for (Case c : {Case{2, true}, Case{0, false}, Case{1, false}, Case{3, false}}) {
        FieldWorld w;
        w.IdleMap(40, 40);
        w.PutHero(20, 20);
        StoneParent& p = w.sm().stoneParents.At(20, 20);
        p.aliveStatusInt = c.alive;
        // Statuses 2 and 3 are set up without stone data, so the refusal of 3 shows that lacking
        // data is not enough: the status itself must be 2.
        if (c.alive >= 2) p.hasStoneStatus = false;
        // The position is rounded to the nearest cell: 19.6 has to give y 20, where cutting off
        // the fraction would pick 19 and miss the prepared cell.
        EXPECT_EQ(w.sm().DropStone(5, {20.2f, 19.6f, 0}), c.placed) << "status " << c.alive;
        StoneParent& after = w.sm().stoneParents.At(20, 20);
        if (c.placed) {
            EXPECT_TRUE(after.isPutObject);
            EXPECT_EQ(after.stoneIndexNum, 5);
            EXPECT_EQ(after.colorCount, 2);
            // The placed stone is visible at once, without another call to build the window.
            EXPECT_TRUE(after.myStone);
            EXPECT_TRUE(SaveModel::Instance()->GetNowSaveSlot().isChangeStoneData);
        } else {
            EXPECT_EQ(after.aliveStatusInt, c.alive);
            EXPECT_FALSE(after.isPutObject);
        }
    }
}
