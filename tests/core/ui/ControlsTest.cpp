/*
 * Runs the long-press and multiplier buttons inside a simulated game, and checks three static text
 * helpers without one. The button tests use the fixture's slot and common data as the state behind
 * the controls, then press, advance frames and read back the public fields. Time passes only
 * through RunFrames, at 60 frames to the second.
 */
#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "core/ui/BairituButton.h"
#include "core/ui/ColorIDConverter.h"
#include "core/ui/LocateText.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/TextFormat.h"

namespace game::testing {
namespace {

using ControlsTest = FrameFixture;

TEST_F(ControlsTest, LongPressFiresOnceAfterTheHoldTime) {
    struct Case {
        int holdFrames;
        int fires;
    };
    // The hold time in seconds, which puts the firing point between 54 and 60 frames.
    common.nagaoshiValue = 1.0f;
    for (const Case c : {Case{54, 0}, Case{60, 1}, Case{300, 1}}) {  // 0.9 s, 1.0 s, 5 s
        auto* go = engine::GameObject::Create("Confirm");
        auto* b = go->AddComponent<NagaoshiButton>();
        int fired = 0;
        b->NagaoshiInit([&] { ++fired; });
        // NagaoshiInit alone leaves the button locked; it has to be enabled before a press counts.
        EXPECT_FALSE(b->buttonInteractable.value);
        b->SetNagaoShiEnable(true);
        game.RunFrames(1);
        EXPECT_TRUE(b->buttonInteractable.value);
        b->OnButtonDown();
        game.RunFrames(c.holdFrames);
        // Letting go clears the progress bar but does not undo or repeat a callback that has
        // already run.
        b->ResetHold();
        EXPECT_EQ(fired, c.fires) << c.holdFrames << " frames";
        EXPECT_FLOAT_EQ(b->progressBarValue, 0.0f);
        engine::GameObject::Destroy(go);
    }
}

TEST_F(ControlsTest, DisabledLongPressNeitherFiresNorShowsProgress) {
    auto* b = engine::GameObject::Create("Confirm")->AddComponent<NagaoshiButton>();
    int fired = 0;
    b->NagaoshiInit([&] { ++fired; });
    // SetNagaoShiEnable was not called, so this press is ignored for the whole 2 seconds.
    b->OnButtonDown();
    game.RunFrames(120);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(b->buttonInteractable.value);
    EXPECT_FLOAT_EQ(b->progressBarValue, 0.0f);
}

TEST_F(ControlsTest, MultiplierWrapsAndShowsSeparators) {
    auto* b = engine::GameObject::Create("Step")->AddComponent<BairituButton>();
    b->selectedType = BairituButton::BairituType::Bank;
    b->bairituRateList = {1, 10, 100, 1000000};
    // The chosen step is kept in the save slot, with one index per kind of button; the button
    // reads its rate from there. Index 3 is the last step, so the next change wraps to 0 and the
    // one after gives 10.
    slot.bankBairituIndex = 3;
    b->BairituInit();
    EXPECT_EQ(b->bairitu, 1000000);
    EXPECT_EQ(b->amountText.value, "x1,000,000");
    b->ChangeBairitu();
    EXPECT_EQ(slot.bankBairituIndex, 0);
    EXPECT_EQ(b->amountText.value, "x1");
    b->ChangeBairitu();
    EXPECT_EQ(b->amountText.value, "x10");
    EXPECT_EQ(slot.sozaiSellBairituIndex, 0) << "other kinds keep their index";

    // A saved index outside the list (a damaged or older save) goes back to the first step.
    for (int bad : {-1, 4, 1000}) {
        slot.bankBairituIndex = bad;
        b->BairituInit();
        EXPECT_EQ(b->bairitu, 1) << bad;
        // The index is repaired in the slot as well, not just replaced for display.
        EXPECT_EQ(slot.bankBairituIndex, 0) << bad;
    }
}

TEST(ColorIDConverterTest, FirstThreeCharactersAsSixColours) {
    struct Case {
        const char* id;
        std::vector<std::string> colors;
    };
    const Case cases[] = {
        {"000abcdefghj", {"red", "red", "red", "red", "red", "red"}},
        {"001abcdefghj", {"red", "red", "red", "red", "red", "blue"}},
        {"zzzabcdefghj", {"blue", "black", "blue", "purple", "green", "green"}},
    };
    // Just the first three characters matter. Going from 000 to 001 changes the last colour alone,
    // so the lowest digit comes last.
    for (const Case& c : cases) EXPECT_EQ(ColorIDConverter::Encode12DigitIDToColors(c.id), c.colors) << c.id;
    EXPECT_THROW(ColorIDConverter::Encode12DigitIDToColors("ab"), std::invalid_argument);
    // An ID shorter than three characters and one with a character outside the alphabet, here "i",
    // both throw.
    EXPECT_THROW(ColorIDConverter::Encode12DigitIDToColors("0i0abcdefghj"), std::invalid_argument);
}

TEST(TextFormatTest, ThousandsSeparators) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-1234567, "-1,234,567"}, {INT64_MIN, "-9,223,372,036,854,775,808"}};
    // The smallest int64_t has no positive counterpart in its type, so it cannot simply be negated
    // before grouping.
    for (const auto& [v, text] : cases) EXPECT_EQ(FormatN0(v), text) << v;
}

TEST(LocateTextTest, CoordinatesFromTheGridMiddleAndTheSurface) {
    // Grid 20 wide: middle 10; surface at row 95.
    EXPECT_EQ(LocateText::Format({7.9f, 90.2f}, {10, 95}), "x:-3 z:5");
    EXPECT_EQ(LocateText::Format({12.0f, 97.0f}, {10, 95}), "x:2 z:0");  // above the surface
}

}  // namespace
}  // namespace game::testing
