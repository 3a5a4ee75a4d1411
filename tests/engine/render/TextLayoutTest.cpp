// Rich colour tags: hex codes and colour names are tags; anything else stays as text.
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

namespace engine {
namespace {

TEST(RichText, ColourTagsByCodeAndByName) {
    struct Case {
        const char* in;
        const char* plain;
    };
    const Case cases[] = {
        {"<color=#FFA500>Health Up</color>", "Health Up"},
        {"<color=red>2</color> → 0", "2 → 0"},
        {"<color=orange>a</color><color=#00FF0080>b</color>", "ab"},
        {"<color=nope>x</color>", "<color=nope>x"},
        {"<color=#12>y", "<color=#12>y"},
        {"<color=red", "<color=red"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextLayout::StripTags(c.in), c.plain) << c.in;
}

}  // namespace
}  // namespace engine
