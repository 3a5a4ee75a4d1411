#include "engine/runtime/Seam.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::vector<engine::SeamBase::Info> Named(std::string_view name) {
    std::vector<engine::SeamBase::Info> out;
    for (const auto& s : engine::SeamBase::All()) {
        if (s.name == name) out.push_back(s);
    }
    return out;
}

struct Hooks {
    engine::Seam<int(int)> twice{"SeamTest.Hooks.twice"};
    engine::Seam<void()> onlyInTests{"SeamTest.Hooks.onlyInTests", engine::SeamOptional{"the tests fill it"}};
};

// A seam lives in the registry as long as it does, once per object, and reports whether it
// is set and why it may stay unset.
TEST(Seam, RegistersWhileItLivesAndTellsWhetherItIsSet) {
    EXPECT_TRUE(Named("SeamTest.Hooks.twice").empty());
    {
        auto a = std::make_unique<Hooks>();
        ASSERT_EQ(Named("SeamTest.Hooks.twice").size(), 1u);
        EXPECT_FALSE(Named("SeamTest.Hooks.twice")[0].set);
        EXPECT_TRUE(Named("SeamTest.Hooks.twice")[0].optionalWhy.empty());
        EXPECT_EQ(Named("SeamTest.Hooks.onlyInTests")[0].optionalWhy, "the tests fill it");
        EXPECT_FALSE(a->twice);

        a->twice = [](int x) { return 2 * x; };
        EXPECT_TRUE(a->twice);
        EXPECT_EQ(a->twice(21), 42);
        EXPECT_TRUE(Named("SeamTest.Hooks.twice")[0].set);

        // A copy is a second seam of the name with the same function; assigning keeps the name.
        Hooks b = *a;
        ASSERT_EQ(Named("SeamTest.Hooks.twice").size(), 2u);
        EXPECT_EQ(b.twice(5), 10);
        b.twice = nullptr;
        EXPECT_FALSE(b.twice);
        EXPECT_TRUE(a->twice);
        b = *a;
        EXPECT_EQ(b.twice.Name(), "SeamTest.Hooks.twice");
        EXPECT_EQ(b.twice(1), 2);
        b.twice = {};
        EXPECT_FALSE(b.twice);
        a.reset();
        ASSERT_EQ(Named("SeamTest.Hooks.twice").size(), 1u);
        EXPECT_FALSE(Named("SeamTest.Hooks.twice")[0].set);
    }
    EXPECT_TRUE(Named("SeamTest.Hooks.twice").empty());
}

TEST(Seam, AnUnsetSeamThrowsWhenCalledAndABuiltInAnswerIsSetFromTheStart) {
    engine::Seam<int()> unset{"SeamTest.unset"};
    EXPECT_THROW(unset(), std::bad_function_call);
    engine::Seam<int()> builtIn{"SeamTest.builtIn", [] { return 7; }};
    EXPECT_TRUE(builtIn);
    EXPECT_EQ(builtIn(), 7);
    EXPECT_EQ(builtIn.Get()(), 7);
}

}  // namespace
