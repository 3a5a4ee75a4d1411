// The level curve, experience gains and the experience bar.
#include "core/masterdata/ResourcesMaster.h"
#include "tests/field/hero/HeroWorld.h"

using namespace game;
using herotest::HeroWorld;

namespace {

// The level reached with a total, computed from scratch.
int LevelAt(HeroWorld& w, int64_t total) {
    w.slot().totalExp = total;
    w.h->LevelReset();
    w.h->CalcHeroLevel();
    return w.h->level;
}

}  // namespace

TEST(HeroLevel, TotalsOfTheCurveInSinglePrecision) {
    HeroWorld w;
    struct Case {
        int level;
        int64_t total;
    };
    const Case cases[] = {{2, 50}, {3, 116}, {4, 205}, {5, 325}, {6, 485}, {7, 695}, {11, 2294}, {200, 117613221786388LL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LevelAt(w, c.total), c.level);
        EXPECT_EQ(LevelAt(w, c.total - 1), c.level - 1);
    }
    EXPECT_EQ(LevelAt(w, 2294), 11);
    EXPECT_EQ(w.h->levelText(), "Lv.11");
    EXPECT_EQ(w.h->nextTotalExp - w.h->nextExp, 2294);
}

TEST(HeroLevel, ADoublePrecisionCurveFirstDiffersAtLevel73) {
    int64_t fnext = 50, dnext = 50;
    int first = 0;
    for (int level = 2; level <= 200 && first == 0; ++level) {
        fnext = static_cast<int64_t>(static_cast<float>(fnext) * 1.13f) + 5 * level;
        dnext = static_cast<int64_t>(static_cast<double>(dnext) * 1.13) + 5 * level;
        if (fnext != dnext) first = level;
    }
    EXPECT_EQ(first, 73);
}

TEST(HeroLevel, GainsLevelUpAtTheTotalAndStopAtTheMaximum) {
    HeroWorld w;
    int effects = 0;
    HeroSeams::levelUpEffect = [&effects] { ++effects; };
    w.slot().totalExp = 0;
    w.h->LevelReset();
    // Reaching the total exactly is enough.
    w.h->AddHeroExp(49);
    EXPECT_EQ(w.h->level, 1);
    EXPECT_EQ(effects, 0);
    EXPECT_FLOAT_EQ(w.h->expBarValue(), 1.0f - 1.0f / 50.0f);
    w.h->AddHeroExp(1);
    EXPECT_EQ(w.h->level, 2);
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(w.h->nextTotalExp, 116);
    EXPECT_EQ(w.h->GetNextLevelExpText(), "次のレベルまで 66exp");
    // One large gain rises many levels and stops at 200 with the bar hidden.
    w.h->AddHeroExp(ResourcesMaster::MAX_EXP);
    EXPECT_EQ(w.h->level, ResourcesMaster::MAX_HERO_LEVEL);
    EXPECT_EQ(effects, 2);
    EXPECT_EQ(w.h->nextTotalExp, -1);
    EXPECT_FALSE(w.h->expBarShown());
    EXPECT_EQ(w.slot().totalExp, ResourcesMaster::MAX_EXP);  // cut back by the computation
    EXPECT_EQ(w.h->GetNextLevelExpText(), "次のレベルまで ---");
    // At 200 a gain changes nothing, not even the total.
    const int64_t before = w.slot().totalExp;
    w.h->AddHeroExp(1000);
    EXPECT_EQ(w.slot().totalExp, before);
    EXPECT_EQ(effects, 2);
    // A reset shows the bar again; the total is its caller's.
    w.h->LevelReset();
    EXPECT_EQ(w.h->level, 1);
    EXPECT_TRUE(w.h->expBarShown());
    EXPECT_EQ(w.slot().totalExp, before);
}

TEST(HeroLevel, GainsAreSinglePrecisionProductsOfTheRate) {
    HeroWorld w;
    w.slot().totalExp = 0;
    w.h->LevelReset();
    w.status().expRate = 1.0f;
    w.h->AddHeroExp(123456789);
    EXPECT_EQ(w.slot().totalExp, 123456792);
    w.slot().totalExp = 0;
    w.h->LevelReset();
    w.status().expRate = 1.55f;
    w.h->AddHeroExp(10);
    EXPECT_EQ(w.slot().totalExp, 15);  // 15.5 truncated
    // Nothing for nothing.
    w.h->AddHeroExp(0);
    EXPECT_EQ(w.slot().totalExp, 15);
}

TEST(HeroLevel, TheHeaderShowsLevelAndBar) {
    HeroWorld w;
    w.slot().totalExp = 100;
    w.h->LevelReset();
    w.h->CalcHeroLevel();
    EXPECT_EQ(w.h->level, 2);
    EXPECT_EQ(w.h->levelText(), "Lv.2");
    // 1 - (116 - 100) / 66
    EXPECT_FLOAT_EQ(w.h->expBarValue(), 1.0f - 16.0f / 66.0f);
}
