// Scene data and boss settings with sizes near the integer limits: refused by the scene
// reader, and written only inside the grid by the boss placement.
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "FieldWorld.h"
#include "field/map/MapSceneData.h"
#include "field/map/MapScenes.h"

using namespace game;
using fieldtest::FieldWorld;

namespace {

std::string Scene(const std::string& mapSize, int groundHeight, const std::string& boss) {
    return R"({"mapNumber":70,"controller":"MapMaster","mapSize":)" + mapSize +
           ",\"groundHeight\":" + std::to_string(groundHeight) + R"(,"bossSettings":[)" + boss + "]}";
}

}  // namespace

TEST(SceneLimits, SizesAndDepthsNearTheIntegerLimitsAreRefused) {
    const std::string boss = R"({"bossStoneNumber":150,"setDepth":40,"bossSize":3,"yRandomize":5})";
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {"a plain map", Scene("[40,300]", 4, boss), true},
        {"a height of 2,147,483,640 with ground rows", Scene("[40,2147483640]", 10, boss), false},
        {"a height of INT_MAX", Scene("[40,2147483647]", 1, boss), false},
        {"a boss row past any map", Scene("[40,300]", 4, R"({"setDepth":2147483640,"bossSize":3})"), false},
        {"a boss spread past any map", Scene("[40,300]", 4, R"({"setDepth":40,"bossSize":3,"yRandomize":2147483647})"), false},
        {"a boss row below 0", Scene("[40,300]", 4, R"({"setDepth":-1,"bossSize":3})"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapSceneData::FromJsonText(c.text, c.what).has_value(), c.accepted) << c.what;
    }
    // Nesting past the limit is refused like any unreadable scene.
    EXPECT_FALSE(MapSceneData::FromJsonText(std::string(100000, '[') + std::string(100000, ']'), "deep").has_value());
}

TEST(SceneLimits, BossPlacementWritesOnlyInsideTheGrid) {
    // Settings that did not come through the scene reader: the widest spread, a row at the
    // last line, a boss as large as the sides allow.
    const BossSettings settings[] = {
        BossSettings{150, 296, 295, 100, 3, INT_MAX},
        BossSettings{150, 296, 295, 199, 3, 2},
        BossSettings{150, 296, 295, 0, 20, 1},
    };
    for (const BossSettings& s : settings) {
        FieldWorld w;
        MapMaster* map = w.IdleMap(60, 200, 4, false);
        map->bossSettings = {s};
        for (int run = 0; run < 50; ++run) w.sm().CreateBoss();
        // The unbreakable row lies where it was asked, inside the grid.
        int row = 0;
        for (int x = 0; x < 60; ++x) row += w.sm().stoneParents.At(x, s.setDepth).exists ? 1 : 0;
        EXPECT_EQ(row, 60) << s.setDepth;
    }
}

// A map scene file that does not load is told apart from one that is not there: the
// load scene shows the load error with this reason.
TEST(MapSceneFolder, AMapWhoseFileDoesNotLoadSaysWhy) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velmora-scenes-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Map0.json") << R"({"mapNumber":0,"controller":"MapMaster","mapSize":"wide"})";
    std::ofstream(dir / "Map1.json") << "{not json";
    MapScenes::Clear();
    EXPECT_EQ(MapScenes::LoadFolder(dir.string()), 0);
    EXPECT_EQ(MapScenes::MissingReason(0).rfind("the scene file Map0.json does not load (", 0), 0u)
        << MapScenes::MissingReason(0);
    EXPECT_NE(MapScenes::MissingReason(0).find("mapSize"), std::string::npos) << MapScenes::MissingReason(0);
    EXPECT_EQ(MapScenes::MissingReason(1), "the scene file Map1.json does not load (not a JSON object)");
    EXPECT_EQ(MapScenes::MissingReason(2), "the scene file Map2.json is missing from " + dir.string());
    MapScenes::Clear();
    std::filesystem::remove_all(dir);
}
