/*
 * Checks the status scene's data at both ends: the shipped JSON must be complete, and broken JSON
 * must fall back to the built-in values. Both tests go through FromJsonText and look at the struct
 * it returns.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "progression/status/StatusSceneData.h"
#include "tests/progression/drill/WorkshopFixture.h"

namespace game::testing {
namespace {

TEST(StatusSceneData, TheShippedFileNamesEveryArtifactAndPricesEverySlot) {
    const std::string path = std::string(VELMORA_SOURCE_DIR) + "/data/scenes/status.json";
    const StatusSceneData d = StatusSceneData::FromJsonText(ReadText(path), path);
    std::set<std::string> names;
    for (const ArtifactRow& r : d.artifacts) {
        EXPECT_FALSE(r.kokuinName.empty());
        EXPECT_FALSE(r.kokuinName_en.empty());
        EXPECT_FALSE(r.hideTitle_en.empty());
        EXPECT_GT(r.kisoValue, 0);
        EXPECT_GT(r.MaxLevel, 0);
        names.insert(r.kokuinName_en);
    }
    // The set drops duplicates, so equal sizes mean that no two artifacts share an English name.
    EXPECT_EQ(names.size(), d.artifacts.size());
    EXPECT_EQ(d.slotPrices[0], 0);
    EXPECT_EQ(d.slotPrices[1], 0);
    // The first two slots are free and slot 1 costs 0, so this also proves that the prices from
    // slot 2 on are positive.
    for (size_t i = 2; i < d.slotPrices.size(); ++i) EXPECT_GT(d.slotPrices[i], d.slotPrices[i - 1]);
    EXPECT_EQ(d.presetCount, 3);
}

TEST(StatusSceneData, BadFieldsKeepTheBuiltInValues) {
    const StatusSceneData d = StatusSceneData::FromJsonText(
        R"({"Artifacts": [{"kokuinName_en": "A", "kisoValue": -5, "MaxLevel": "x"}], "SlotPrices": [1, 2],
            "FuriwakeSteps": [1, 0], "PresetCount": 99})",
        "test");
    // Fields fall back one by one: the valid name survives beside a negative kisoValue and a
    // non-numeric MaxLevel.
    EXPECT_EQ(d.artifacts[0].kokuinName_en, "A");
    EXPECT_EQ(d.artifacts[0].kisoValue, 1);
    EXPECT_EQ(d.artifacts[0].MaxLevel, 50);
    // One bad entry or a wrong length replaces the whole list, here compared with a
    // default-constructed struct.
    EXPECT_EQ(d.slotPrices, StatusSceneData{}.slotPrices);
    EXPECT_EQ(d.furiwakeSteps, StatusSceneData{}.furiwakeSteps);
    EXPECT_EQ(d.presetCount, 3);
    EXPECT_EQ(StatusSceneData::FromJsonText("[1]", "test").presetCount, 3);
}

}  // namespace
}  // namespace game::testing
