/*
 * Checks four small display calculations through static functions that take plain numbers or text,
 * so no game or scene is set up. They cover the camera size for a screen shape, the height of a
 * scrolling grid, a repeated ID text and the conversion from hue to colour.
 */
#include <gtest/gtest.h>

#include "core/ui/ContentParentSize.h"
#include "core/ui/RainbowBG.h"
#include "core/ui/StableAspect.h"
#include "core/ui/VersionAndId.h"

namespace game {
namespace {

TEST(StableAspectTest, DesignWidthAlwaysFits) {
    struct Case {
        float w, h, size;
    };
    const float design = 2208.0f * 0.5f / 300.0f;  // 3.68
    const Case cases[] = {
        {1080, 2400, design * (2400.0f / 1080.0f) / (2208.0f / 1242.0f)},  // taller: about 4.6
        {1536, 2048, design},                                              // wider: kept
        {1242, 2208, design},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(StableAspect::OrthographicSizeFor(c.w, c.h, 1242, 2208, 300), c.size, 1e-4f) << c.w << "x" << c.h;
    }
    EXPECT_NEAR(StableAspect::OrthographicSizeFor(1080, 2400, 1242, 2208, 300), 4.6f, 0.01f);
}

TEST(ContentParentSizeTest, RowsOfActiveChildren) {
    struct Case {
        int active, constraint;
        float expected;
    };
    // Cell 100 + spacing 10, padding 5 + 15, parent 300.
    const Case cases[] = {
        {7, 2, 110 * 4 + 20},  // 4 rows
        {0, 2, 300},           // no rows: the parent's height
        {2, 2, 300},           // one row is shorter than the parent
        {5, 0, 110 * 5 + 20},  // a constraint of 0 counts as 1 instead of dividing by 0
    };
    // The parent's height is the lower limit: one row needs 130, so 300 is returned.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ContentParentSize::Extent(c.active, c.constraint, 100, 10, 5, 15, 300), c.expected)
            << c.active << " in " << c.constraint;
    }
}

TEST(VersionAndIdTest, FirstSixCharactersRepeated) {
    EXPECT_EQ(VersionAndId::Text("abcdefghjkmn", 2), "abcdefabcdef");
    EXPECT_EQ(VersionAndId::Text("abc", 2), "abcabc");  // short ID: no out-of-range read
    EXPECT_EQ(VersionAndId::Text("", 3), "");
}

TEST(RainbowBGTest, HueToColour) {
    // Full value goes to red, 0.6; the other two get 0.6 * (1 - 0.6) = 0.24.
    const engine::Color red = RainbowBG::HsvToRgb(0.0f, 0.6f, 0.6f);
    EXPECT_NEAR(red.r, 0.6f, 1e-5f);
    EXPECT_NEAR(red.g, 0.24f, 1e-5f);
    EXPECT_NEAR(red.b, 0.24f, 1e-5f);
    // Hue runs from 0 to 1 instead of in degrees, so a third of the circle is green.
    const engine::Color green = RainbowBG::HsvToRgb(1.0f / 3.0f, 1.0f, 1.0f);
    EXPECT_NEAR(green.g, 1.0f, 1e-5f);
    EXPECT_NEAR(green.r, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace game
