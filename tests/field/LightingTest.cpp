// Light levels around stones and the minimap colours.
#include "FieldWorld.h"

using namespace game;
using fieldtest::FieldWorld;

namespace {

struct Counts {
    int lit = 0;
    int dim = 0;
};

Counts CountLight(StoneManager& sm) {
    Counts c;
    for (const StoneParent& p : sm.stoneParents.cells()) {
        if (p.colorCount == 2) ++c.lit;
        if (p.colorCount == 1) ++c.dim;
    }
    return c;
}

}  // namespace

TEST(Lighting, FrameAroundAStoneIsLitAndTheNextRingDimmed) {
    struct Case {
        int size, offset, drillLight, lit, dim;
    };
    const Case cases[] = {
        {1, 1, 0, 8, 16},  // the 8 neighbours, then the 16 cells of the next ring
        {1, 0, 1, 8, 16},  // the drill's bonus counts like the offset
        {1, 1, 1, 24, 24},
        {2, 1, 0, 12, 20},  // the frame follows the stone's size
        {1, 0, 0, 0, 8},    // offset 0: only the dim ring
    };
    for (const Case& c : cases) {
        FieldWorld w;
        w.IdleMap(40, 40);
        if (c.size > 1) w.sm().CreateBigStoneParent(20, 20, c.size, 0);
        FieldHooks::Get().drillLightAmount = [c] { return c.drillLight; };
        // Lighting goes from the origin also when asked through a covered cell.
        StoneParent& through = w.sm().stoneParents.At(20 + c.size - 1, 20 + c.size - 1);
        w.sm().ChangeColorAroundStones(through, c.offset);
        Counts n = CountLight(w.sm());
        EXPECT_EQ(n.lit, c.lit) << "size " << c.size << " offset " << c.offset << " light " << c.drillLight;
        EXPECT_EQ(n.dim, c.dim) << "size " << c.size << " offset " << c.offset << " light " << c.drillLight;
    }
}

TEST(Lighting, LightNeverFallsAndCoveredCellsLightTheirOrigin) {
    FieldWorld w;
    w.IdleMap(40, 40);
    w.sm().stoneParents.At(22, 20).colorCount = 2;  // already lit, in the dim ring
    w.sm().ChangeColorAroundStones(w.sm().stoneParents.At(20, 20), 1);
    EXPECT_EQ(w.sm().stoneParents.At(22, 20).colorCount, 2);
    w.sm().ChangeColorAroundStones(w.sm().stoneParents.At(20, 20), 0);
    EXPECT_EQ(w.sm().stoneParents.At(21, 20).colorCount, 2);

    w.sm().CreateBigStoneParent(5, 5, 3, 0);
    w.sm().stoneParents.At(7, 7).ChangeColor(1);
    EXPECT_EQ(w.sm().stoneParents.At(5, 5).colorCount, 1);
    w.sm().stoneParents.At(6, 5).ChangeColor(2);
    w.sm().stoneParents.At(7, 7).ChangeColor(1);
    EXPECT_EQ(w.sm().stoneParents.At(5, 5).colorCount, 2);
}

TEST(Lighting, MinimapColourOfACell) {
    struct Case {
        int row, alive, color, index;
    };
    const Case cases[] = {
        {0, 0, 2, 0},   // never shown: dark on the map even when lit
        {0, 2, 0, 1},   // empty
        {-1, 3, 2, 1},  // solid
        {0, 1, 0, 0},
        {0, 1, 1, 2},
        {0, 1, 2, 3},
        {124, 1, 2, 7},  // enemy
        {150, 1, 2, 7},  // boss
        {107, 1, 2, 5},  // chest
    };
    for (const Case& c : cases) {
        FieldWorld w;
        w.IdleMap(10, 10);
        StoneParent& p = w.sm().stoneParents.At(3, 3);
        p = StoneParent({3, 3}, {3, 3}, 1, c.row, false);
        p.aliveStatusInt = c.alive;
        p.colorCount = c.color;
        EXPECT_EQ(p.GetMiniMapColorNumber(), c.index) << "row " << c.row << " alive " << c.alive << " colour " << c.color;
    }
    // A covered cell shows its origin's colour.
    FieldWorld w;
    w.IdleMap(10, 10);
    w.sm().CreateBigStoneParent(2, 2, 2, 107);
    w.sm().stoneParents.At(2, 2).aliveStatusInt = 1;
    w.sm().stoneParents.At(2, 2).colorCount = 2;
    EXPECT_EQ(w.sm().stoneParents.At(3, 3).GetMiniMapColorNumber(), 5);
}
