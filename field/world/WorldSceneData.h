#pragma once
// The scene data of the elf's warp panel, the under-map list, the course list, the
// course goals and the minimap (data/scenes/world.json). Rows that index records,
// sprites or colours are checked once when the data is read (Validate): a bad row is
// logged and hidden instead of indexing past a table.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// An 8-bit colour (the minimap's palette).
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba8&) const = default;
};

struct RacePresent {
    int syurui = 0;  // 0 a material, anything else an item
    int presentNum = 0;
    int amount = 0;
};

struct ElfButtonRow {
    int mapNum = 200;
    // "" for a plain button, else kakushiButton or kakushiButton2 to kakushiButton6.
    std::string button;
    bool shown = true;  // the scene's own state (only kakushiButton6 keeps it)
    std::string mapName;
    std::string mapName_en;
};

struct UnderMapRow {
    std::string mapName;
    std::string mapName_en;
    int drillNum = -1;
    int mapNum = 50;
    int rank = 0;
    bool valid = true;
};

struct TimeAtkRow {
    std::string stameName;
    std::string stameName_en;
    int selectMapNum = 100;
    int64_t value = 0;
    bool valid = true;
};

struct RaceGoalRow {
    int mapNumber = 100;
    int raceStageLevel = 1;
    float speedClearTime = 0.0f;
    RacePresent clearPresent;
    RacePresent speedClearPresent;
    bool valid = true;
};

struct WorldSceneData {
    static constexpr size_t MINIMAP_COLOR_COUNT = 8;

    std::vector<ElfButtonRow> elfButtons;
    std::vector<UnderMapRow> underMapContents;
    std::vector<TimeAtkRow> timeAtkContents;
    std::vector<RaceGoalRow> raceGoals;
    // Always eight entries after Validate; a missing one is opaque black.
    std::vector<Rgba8> miniMapColorList;
    float sliderMin = 1.0f;
    float sliderMax = 4.0f;
    float sliderValue = 1.0f;

    static WorldSceneData FromJsonText(const std::string& text, const std::string& source);
    // The data of the staged folder, read once.
    static const WorldSceneData& Get();
    // Replaces what Get() answers (tests).
    static void SetForTests(std::optional<WorldSceneData> d);

    // Checks the rows against the tables: drillNum a drill row or -1, a goal's
    // raceStageLevel within 1 to the course rows, a course row's map a course map, a
    // present's row within its table; eight minimap colours. Bad rows are logged and
    // marked invalid (hidden); missing colours become black.
    void Validate(int drillRows, int sozaiRows, int itemRows);

    // The goal row of a course map (null when none or invalid).
    const RaceGoalRow* GoalOf(int mapNumber) const;
};

}  // namespace game
