// Colour tags of rich text: hex codes and the colour names, kept as text when unknown.
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

namespace {

TEST(RichText, ColourTagsByHexAndByNameAreNotShown) {
    EXPECT_EQ(engine::TextLayout::StripTags("<color=red>5</color> → 0"), "5 → 0");
    EXPECT_EQ(engine::TextLayout::StripTags("<color=#FFA500>Spirit</color>"), "Spirit");
    EXPECT_EQ(engine::TextLayout::StripTags("<color=mauve>x</color>"), "<color=mauve>x");
}

}  // namespace
