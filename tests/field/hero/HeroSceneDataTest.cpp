// The hero's scene data file as shipped, and what a broken one falls back to.
#include <fstream>

#include "tests/field/hero/HeroWorld.h"

using game::HeroSceneData;

TEST(HeroSceneData, TheShippedFileHoldsEveryPieceOfTheHero) {
    const std::string path = std::string(VELMORA_SOURCE_DIR) + "/data/scenes/hero.json";
    auto d = HeroSceneData::FromJsonText(fieldtest::ReadText(path), path);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->seireList.size(), 5u);
    EXPECT_EQ(d->syurikenList.size(), 3u);
    // Spirits and shuriken throwers for every level, the first level with one each.
    ASSERT_EQ(d->seireLevels.size(), d->seireList.size());
    ASSERT_EQ(d->syurikenLevels.size(), d->syurikenList.size());
    EXPECT_EQ(d->seireLevels[0].size(), 1u);
    EXPECT_EQ(d->syurikenLevels[0], (std::vector<float>{1.0f}));
    EXPECT_EQ(d->cameraPoint.z, -10.0f);
    EXPECT_FALSE(d->walkEvents.empty());
    EXPECT_GT(d->walkClipLength, 0.0f);
    // Every picture it names is drawn by the asset generator.
    for (const std::string& p : {d->deadImage, d->attentionImage, d->hokoriImage, d->seireImage}) {
        std::ifstream f(std::string(VELMORA_BINARY_DIR) + "/data/" + p + ".png");
        EXPECT_TRUE(f.good()) << p;
    }
}

TEST(HeroSceneData, BrokenTextsKeepTheDefaults) {
    EXPECT_FALSE(HeroSceneData::FromJsonText("not json", "test").has_value());
    EXPECT_FALSE(HeroSceneData::FromJsonText("[1, 2]", "test").has_value());
    // A bad entry keeps its default, the rest is read.
    auto d = HeroSceneData::FromJsonText(R"({"bukiPosList": [[1, 2]], "bukiScale": 0.5, "walkAnimation": {"length": 0}})", "test");
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->bukiPosList[2].x, HeroSceneData{}.bukiPosList[2].x);
    EXPECT_FLOAT_EQ(d->bukiScale, 0.5f);
    EXPECT_FLOAT_EQ(d->walkClipLength, 0.6f);
}
