// The fishing screen's name field and the fish collection with its detail, on the hub
// as the game builds them (no hero, no field).
#include <gtest/gtest.h>

#include "core/masterdata/FishTable.h"
#include "engine/ui/InputField.h"
#include "progression/fishing/FishDiscPanel.h"
#include "progression/fishing/FishSozaiContent.h"
#include "progression/fishing/FishSozaiPanel.h"
#include "progression/fishing/FishingGameWithSlider.h"
#include "progression/fishing/FishingBuilder.h"
#include "progression/fishing/FishingPanel.h"
#include "progression/status/CollectionBuilder.h"
#include "tests/progression/status/StatusFixture.h"

namespace game::testing {
namespace {

class FishingScreens : public StatusFixture {
protected:
    void SetUp() override {
        StatusFixture::SetUp();
        rm->fishTable = std::make_unique<FishTable>();
        rm->fishTable->LoadPlainText(Table("fish"), "fish");
        CollectionBuilder::Build(hub);
        FishingBuilder::Build(hub);
        game.RunFrames(1);
    }
    static void Caught(int fish, int count, int maxSize) {
        FishSaveData& f = Slot().GetFishSaveData(fish);
        f.isFirstGot = true;
        f.haveAmount = count;
        f.maxSize = maxSize;
    }
};

// The name shown in the ranking is plain text of at most 16 characters: a longer one
// would silence every upload of the player's data.
TEST_F(FishingScreens, TheNameFieldKeepsSixteenCharactersOfPlainText) {
    FishingPanel& p = *hub->fishingPanel;
    engine::InputField& field = *p.nameField;
    EXPECT_EQ(field.characterLimit, 16);
    EXPECT_FALSE(field.textComponent->richText);
    const std::pair<std::string, std::string> cases[] = {
        {"Angler", "Angler"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        {"釣り名人の山田さんはとても強い人です", "釣り名人の山田さんはとても強い人"},
        {"tab\there", "tabhere"},
    };
    for (const auto& [typed, kept] : cases) {
        field.SetTextWithoutNotify(typed);
        p.ChangeName();
        EXPECT_EQ(SaveModel::Instance()->commonSaveData.userName, kept) << typed;
    }
}

TEST_F(FishingScreens, TheCollectionListsCaughtReleasedFishWithTheirBestSizes) {
    Caught(4, 1234, 3250);
    Caught(1, 2, 3200);
    Caught(39, 1, 99900);  // not released: never listed
    hub->fishSozaiPanel->PanelInit();
    game.RunFrames(1);
    auto& rows = hub->fishSozaiPanel->contentList;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->saveNumber, 1) << "table order";
    EXPECT_EQ(rows[0]->sizeText.value, "32cm");
    EXPECT_EQ(rows[1]->sizeText.value, "32.5cm");

    rows[1]->OpenFishDiscButton();
    FishDiscPanel& d = *hub->fishDiscPanel;
    ASSERT_TRUE(d.gameObject()->activeSelf());
    EXPECT_EQ(d.fishName.value, "Yamame Trout");
    EXPECT_EQ(d.fishAmount.value, "x1,234");
    EXPECT_EQ(d.sizeText.value, "MAX: 32.50cm");
    EXPECT_FALSE(d.fishDisc.value.empty()) << "the description from the scene data";
    d.SelfClose();
    hub->fishSozaiPanel->SelfClose();
    EXPECT_FALSE(hub->fishSozaiPanel->gameObject()->activeSelf());

    // Rebuilt on each opening: a new species shows at once.
    Caught(0, 1, 444);
    hub->fishSozaiPanel->PanelInit();
    EXPECT_EQ(hub->fishSozaiPanel->contentList.size(), 3u);
}

// The gauge's focus runs at its speed toward 1, turns at each end, and stops.
TEST_F(FishingScreens, TheSliderGaugeRunsBackAndForth) {
    auto* g = engine::GameObject::Create("Gauge")->AddComponent<FishingGameWithSlider>();
    auto* hit = engine::GameObject::Create("HitArea", g->gameObject());
    g->hitAreaImage = hit;
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(hit->transform().localScale().x, 0.2f);
    const float start = g->focusPosition;
    Run(0.5);
    EXPECT_NEAR(g->focusPosition, start + 0.65f, 0.03f);
    Run(0.5);  // past 1: turned back
    EXPECT_FALSE(g->movingRight);
    EXPECT_LT(g->focusPosition, 1.0f);
    g->StopFocus();
    const float stopped = g->focusPosition;
    Run(0.3);
    EXPECT_FLOAT_EQ(g->focusPosition, stopped);
}

}  // namespace
}  // namespace game::testing
