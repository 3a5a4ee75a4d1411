// The data check: every fixed row the game names exists and keeps its rule, every cross
// reference (codes, recipes, upgrades, skills, spawn rows) points at a real row, and every
// picture and sound a row names was drawn. Runs over the staged data set of this build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "core/masterdata/ResourcesMaster.h"
#include "engine/config/Settings.h"
#include "field/map/MapSceneData.h"
#include "tools/assetgen/AssetGenerator.h"
#include "tools/assetgen/SpritePainter.h"

namespace {

namespace fs = std::filesystem;
using game::MasterDataError;

// The staged set under the build tree feeds the tables, pictures and sounds, while kSource gives
// the README, the plain CSV tables and the map scenes. Keep the two apart: the row count test
// compares a loaded table with its source lines.
const std::string kData = std::string(VELMORA_BINARY_DIR) + "/data";
const std::string kSource = std::string(VELMORA_SOURCE_DIR) + "/data";

// The members stand in the column order of the README table, because ReadMaps fills them by
// position. Moving one here without moving the column would silently swap values, since all but
// the last are plain ints.
struct MapInfo {
    int number, width, depth, surface, bgm;
    std::string kind;
};

// The map list of data/README.md (its "## Maps" table).
std::vector<MapInfo> ReadMaps() {
    // A README that cannot be opened yields an empty list rather than an error.
    // MapListAndGatesFitTheGame is the test that reports it.
    std::ifstream in(kSource + "/README.md");
    std::vector<MapInfo> maps;
    std::string line;
    bool inMaps = false;
    while (std::getline(in, line)) {
        // Each second-level heading opens or closes the section, so tables under other headings
        // are ignored. The match is exact: a trailing blank after "## Maps" would leave the
        // section closed. A "### " heading does not match the prefix and changes nothing.
        if (line.rfind("## ", 0) == 0) inMaps = line == "## Maps";
        if (!inMaps || line.rfind("| ", 0) != 0) continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '|')) cells.push_back(cell);
        MapInfo m{};
        try {
            // Cell 0 is the empty text before the first bar, so the columns start at 1. For "| 3 |
            // 101 |" the cells are "", " 3 " and " 101 "; stoi skips the leading blank and stops
            // at the trailing one. A row with too few cells makes at() throw and is skipped like
            // the header.
            m = {std::stoi(cells.at(1)), std::stoi(cells.at(2)), std::stoi(cells.at(3)), std::stoi(cells.at(4)),
                 std::stoi(cells.at(5)), cells.at(6)};
        } catch (const std::exception&) {
            continue;  // the header and the separator line
        }
        // The cell still carries its padding, and SpawnRowsFillEveryDepthOfEveryMap compares the
        // kind with exactly "gate", so " gate " has to become "gate" first. Blanks inside the word
        // go too.
        m.kind.erase(std::remove(m.kind.begin(), m.kind.end(), ' '), m.kind.end());
        maps.push_back(m);
    }
    return maps;
}

// Data lines of a plain source table: every one of them must become a row.
size_t SourceLines(const std::string& name) {
    // A file that cannot be opened counts as 0 lines, which then differs from the row count of any
    // table that holds rows.
    std::ifstream in(kSource + "/LowTable/" + name + ".csv");
    size_t n = 0;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        // The first line is dropped whatever it contains, even if it is blank.
        if (header) {
            header = false;
            continue;
        }
        // Lines of blanks, tabs or a lone carriage return do not count, but a line of bare commas
        // does. The count is of physical lines, so a cell with a line break inside it would count
        // twice.
        if (line.find_first_not_of(" \t\r") != std::string::npos) ++n;
    }
    return n;
}

// The tables and the map list are loaded once for the whole suite and shared through static
// members, so tests must only read them. A change made by one test would be seen by those that run
// after it.
class DataCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto& s = engine::Settings::Get();
        s.LoadFile(kData + "/settings.json");
        // Set after LoadFile, so this folder stands whatever the settings file says, and before
        // the Load calls below. Nothing puts the former value back when the suite ends.
        s.dataDir = kData;
        t = new Tables;
        // The first table that throws ends the loading and leaves the later ones unloaded. Its
        // message is kept instead of being thrown on, so that SetUp can show it as the failure of
        // each test.
        try {
            t->stone.Load();
            t->sozai.Load();
            t->fish.Load();
            t->item.Load();
            t->drill.Load();
            t->mapGate.Load();
            t->mapStone.Load();
            t->enchant.Load();
            t->accessory.Load();
            t->rareItem.Load();
        } catch (const std::exception& e) {
            loadError = e.what();
        }
        maps = ReadMaps();
    }
    static void TearDownTestSuite() {
        delete t;
        t = nullptr;
    }
    // A fatal failure in SetUp makes GoogleTest skip the test body. That is why the bodies can use
    // the tables without asking whether loading succeeded.
    void SetUp() override { ASSERT_EQ(loadError, "") << "the staged tables do not load"; }

    struct Tables {
        game::StoneTable stone;
        game::SozaiTable sozai;
        game::FishTable fish;
        game::ItemTable item;
        game::DrillTable drill;
        game::MapGateTable mapGate;
        game::MapStoneTable mapStone;
        game::EnchantTable enchant;
        game::AccessoryTable accessory;
        game::RareItemTable rareItem;
    };
    static Tables* t;
    static std::string loadError;
    static std::vector<MapInfo> maps;

    // Row 0 is a real material and -1 is not, so checks of columns where a negative number means
    // "none" have to allow that case themselves before calling this.
    bool IsSozai(int n) const { return n >= 0 && n < static_cast<int>(t->sozai.All().size()); }
    bool IsStone(int n) const { return n >= 0 && n < static_cast<int>(t->stone.All().size()); }
    // Returns the first entry with this number, or nullptr when the list has none. The pointer
    // goes into the shared list and holds only until that list is filled again.
    const MapInfo* FindMap(int n) const {
        for (const auto& m : maps)
            if (m.number == n) return &m;
        return nullptr;
    }
};
DataCheck::Tables* DataCheck::t = nullptr;
std::string DataCheck::loadError;
std::vector<MapInfo> DataCheck::maps;

// Every data line is a row (no line skipped for its cells, which would shift the rows after
// it), each table has its size, and every numbered table keeps SaveNumber = row.
TEST_F(DataCheck, EveryLineIsARowAndEverySaveNumberItsRow) {
    // The name serves both as the trace label and as the CSV file name passed to SourceLines, so
    // it must match the file. Equal minimum and maximum pin a table to an exact size, as for the
    // 20 items and 30 accessories.
    struct Case {
        const char* name;
        size_t rows;
        size_t minRows, maxRows;
        std::function<int(size_t)> saveNumber;  // empty: the table has none
    };
    // The limit of 500 materials belongs to the drop codes: codes from 500 on mean items, so a
    // material in row 500 could never be named by a stone's Drop. A nullptr in the last column
    // makes an empty function, which the loop tests before calling it.
    const Case cases[] = {
        {"stone", t->stone.All().size(), 295, 100000, [](size_t r) { return t->stone.All()[r].SaveNumber; }},
        {"sozai", t->sozai.All().size(), 222, 500, [](size_t r) { return t->sozai.All()[r].SaveNumber; }},
        {"fish", t->fish.All().size(), 1, 100000, [](size_t r) { return t->fish.All()[r].SaveNumber; }},
        {"item", t->item.All().size(), 20, 20, [](size_t r) { return t->item.All()[r].SaveNumber; }},
        {"drill", t->drill.All().size(), 102, 100000, [](size_t r) { return t->drill.All()[r].SaveNumber; }},
        {"mapGate", t->mapGate.All().size(), 2, 50, nullptr},
        {"mapStone", t->mapStone.All().size(), 1, 1000000, nullptr},
        {"enchant", t->enchant.All().size(), 140, 100000, nullptr},
        {"accessory", t->accessory.All().size(), 30, 30, [](size_t r) { return t->accessory.All()[r].SaveNumber; }},
        {"rareItem", t->rareItem.All().size(), 7, 100000, [](size_t r) { return t->rareItem.All()[r].SaveNumber; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rows, SourceLines(c.name)) << "a data line was skipped";
        EXPECT_GE(c.rows, c.minRows);
        EXPECT_LE(c.rows, c.maxRows);
        if (!c.saveNumber) continue;
        // Row 5 must hold SaveNumber 5, so a gap, a duplicate or a swapped pair shows up at the
        // first row that is out of step.
        for (size_t r = 0; r < c.rows; ++r) EXPECT_EQ(c.saveNumber(r), static_cast<int>(r)) << "row " << r;
    }
}

TEST_F(DataCheck, StonesKeepTheirFixedRowsAndCodes) {
    const auto& s = t->stone.All();
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(s[k].Category, 0) << "block " << k;
        EXPECT_EQ(s[k].Drop, k) << "a placed material k must be stone row k that drops k";
    }
    EXPECT_EQ(s[1].StoneRank, 0) << "the surface stone";
    EXPECT_EQ(s[100].Category, 0) << "the fallback stone";
    EXPECT_EQ(s[106].StoneRank, 0) << "the gate ring must be diggable from the start";
    EXPECT_EQ(s[117].Category, 0) << "the super big stone";
    for (int n : {102, 123, 150, 206, 208}) EXPECT_TRUE(IsStone(n)) << n;
    EXPECT_EQ(s[294].Category, 0);
    EXPECT_GE(s[294].StoneRank, 100) << "the maze wall must resist drills and bombs";
    for (int n : {150, 206, 208}) EXPECT_EQ(s[n].Category, 10) << n;

    const std::set<int> categories = {0, 2, 10, 11};
    int bosses = 0;
    for (size_t r = 0; r < s.size(); ++r) {
        const auto& d = s[r];
        SCOPED_TRACE("stone row " + std::to_string(r));
        EXPECT_TRUE(categories.count(d.Category));
        EXPECT_GT(d._hp, 0);
        const int code = d.Drop;
        // One number covers several kinds of drop. A negative code is none of them, 0 to 499 is a
        // material row, 500 and up is an item row plus 500, and 1000 to 1002 are three codes of
        // their own. With 20 items, 519 is the last valid item code and 520 fails.
        const bool validDrop = code < 0 || (code < 500 && IsSozai(code)) ||
                               (code >= 500 && code < 500 + static_cast<int>(t->item.All().size())) ||
                               (code >= 1000 && code <= 1002);
        EXPECT_TRUE(validDrop) << "Drop " << code;
        // The two columns mark "none" differently here: SecondDrop accepts only -1, while BigDrop
        // accepts any negative number.
        EXPECT_TRUE(d.SecondDrop == -1 || IsSozai(d.SecondDrop)) << "SecondDrop " << d.SecondDrop;
        EXPECT_TRUE(d.BigDrop < 0 || IsSozai(d.BigDrop)) << "BigDrop " << d.BigDrop;
        EXPECT_GE(d.DropRate, 0);
        EXPECT_LE(d.DropRate, 1000000);
        std::vector<int> skills;
        // The assignment sits inside the macro so that a cell that cannot be parsed is reported
        // for its row. The list then stays empty and the loop goes on to the remaining rows.
        EXPECT_NO_THROW(skills = d.ParseSkills()) << "Skills " << d.Skills;
        for (int k : skills) EXPECT_TRUE(k == -1 || (k >= 0 && k <= 11)) << "skill " << k;
        if (d.Category == 10) {
            ++bosses;
            EXPECT_GE(d.PetKouka, 0);
            EXPECT_LE(d.PetKouka, 15);
            EXPECT_GT(d.Pet, 0);
            EXPECT_GT(d.StoryRank, 0);
        }
    }
    // The table's own boss list must have as many entries as there are rows of Category 10. Only
    // the number is compared, not which rows are listed.
    EXPECT_EQ(static_cast<int>(t->stone.bossNumberList.size()), bosses);
}

TEST_F(DataCheck, NamedMaterialsAndDrillSoulsExist) {
    for (int n : {1, 5, 20, 50, 51, 53, 59, 60, 61, 62, 83, 88, 90, 91, 101, 114, 116, 220, 221})
        EXPECT_TRUE(IsSozai(n)) << "material " << n;
    // The soul of drill row d is material d + 120, for the first 100 drills only: row 0 uses
    // material 120 and row 99 uses 219. Materials 220 and 221, named in the list above, follow
    // directly after that block, so inserting a material before them would shift the souls.
    for (size_t d = 0; d < t->drill.All().size() && d < 100; ++d)
        EXPECT_TRUE(IsSozai(static_cast<int>(d) + 120)) << "the soul of drill row " << d;
}

TEST_F(DataCheck, DrillsNameRealMaterialsAndHittingPatterns) {
    const auto& dr = t->drill.All();
    // Fatal, because rows 80 to 82 are indexed directly at the end of the test. The largest
    // number, 101, requires at least 102 drills.
    for (size_t n : {80u, 81u, 82u, 100u, 101u}) ASSERT_LT(n, dr.size());
    const std::set<int> hitting = {1, 2, 3, 4, 5, 6, 7, 9, 10};  // 0, 8 and 11 hit no cell
    for (size_t r = 0; r < dr.size(); ++r) {
        const auto& d = dr[r];
        SCOPED_TRACE("drill row " + std::to_string(r));
        EXPECT_TRUE(d.Category >= 0 && d.Category <= 2);
        // Despite its name, DrillRank is checked as a material row number.
        EXPECT_TRUE(IsSozai(d.DrillRank));
        EXPECT_TRUE(d.AwakenSozai == -1 || IsSozai(d.AwakenSozai));
        EXPECT_TRUE(hitting.count(d.AtkCount)) << d.AtkCount;
        EXPECT_TRUE(hitting.count(d.AwakenAtkCount)) << d.AwakenAtkCount;
        EXPECT_TRUE(d.OpenSozaiNum < 0 || IsSozai(d.OpenSozaiNum));
        EXPECT_GT(d.Durability, 0);
        EXPECT_GE(d.AD, d.Durability);
        int ingredients = 0;
        for (const auto& [mat, amount] : d.GetMakeSozaiList()) {
            // A pair with material -1 is an unused slot of the recipe and its amount is not looked
            // at. Material 0 is a real ingredient and is checked.
            if (mat == -1) continue;
            EXPECT_TRUE(IsSozai(mat)) << "recipe material " << mat;
            EXPECT_GT(amount, 0);
            ++ingredients;
        }
        // A recipe is demanded only of a drill that is released and has an opening material.
        // Drills with a negative OpenSozaiNum, such as rows 80 to 82, may have an empty one.
        if (d.Release != 0 && d.OpenSozaiNum >= 0) {
            EXPECT_GT(ingredients, 0) << "a recipe without materials";
        }
    }
    for (size_t n : {80u, 81u, 82u}) EXPECT_LT(dr[n].OpenSozaiNum, 0) << "gift drills are never made";
}

TEST_F(DataCheck, EnchantsCoverEveryEffectAndUpgradeUpward) {
    const auto& e = t->enchant.All();
    ASSERT_GT(e.size(), 128u) << "rows 126 and 128 are named by the save migration";
    std::set<int> effects;
    for (size_t r = 0; r < e.size(); ++r) {
        SCOPED_TRACE("enchant row " + std::to_string(r));
        EXPECT_TRUE(e[r].EnchantIndex >= 0 && e[r].EnchantIndex <= 139);
        effects.insert(e[r].EnchantIndex);
        EXPECT_TRUE(e[r].Rank >= 0 && e[r].Rank <= 5);
        if (e[r].UpGrade != -1) {
            // An upgrade must point to a later row, so a chain of upgrades can never loop and ends
            // at the latest in the last row. Both bounds are fatal because the line after them
            // uses the number as an index.
            ASSERT_GT(e[r].UpGrade, static_cast<int>(r));
            ASSERT_LT(e[r].UpGrade, static_cast<int>(e.size()));
            EXPECT_GT(e[e[r].UpGrade].Release, 0) << "an upgrade into a row not in play";
        }
    }
    // With each index held to 0 to 139 above, 140 distinct values mean that every effect has at
    // least one row.
    EXPECT_EQ(effects.size(), 140u);
    struct Pool {
        const char* name;
        std::function<bool(int)> takes;
    };
    // The pools overlap, so one row can serve several: a row of rank 5 counts for both "ranks 2 to
    // 5" and "rank 5", but leaves "ranks 1 to 4" empty.
    const Pool pools[] = {{"rank 0", [](int k) { return k == 0; }},
                          {"ranks 1 to 4", [](int k) { return k >= 1 && k <= 4; }},
                          {"ranks 2 to 5", [](int k) { return k >= 2 && k <= 5; }},
                          {"rank 5", [](int k) { return k == 5; }}};
    for (const Pool& p : pools) {
        int n = 0;
        // Only rows with a positive Release count, so a pool whose rows are all out of play is
        // reported as empty.
        for (const auto& row : e) n += (row.Release > 0 && p.takes(row.Rank)) ? 1 : 0;
        EXPECT_GT(n, 0) << "the draw pool of " << p.name << " is empty";
    }
}

TEST_F(DataCheck, SmallTablesKeepTheirLimits) {
    for (const auto& a : t->accessory.All()) {
        EXPECT_GE(a.MaxLevel, 1) << a.Name_en;
        EXPECT_GE(a.SellValue, 0) << a.Name_en;
    }
    for (const auto& r : t->rareItem.All()) EXPECT_GE(r.Max, 1) << r.Name_en;
    for (const auto& f : t->fish.All()) {
        EXPECT_GT(f.Size, 0) << f.Name_en;
        EXPECT_GE(f.NeedPower, 0) << f.Name_en;
    }
}

TEST_F(DataCheck, EveryRowHasBothLanguages) {
    // The checks are not fatal, so one run lists every missing text. Only an empty string fails; a
    // text left in the wrong language is not noticed.
    auto check = [](const char* table, size_t row, const std::string& ja, const std::string& en) {
        EXPECT_FALSE(ja.empty()) << table << " row " << row << " has no Japanese text";
        EXPECT_FALSE(en.empty()) << table << " row " << row << " has no English text";
    };
    for (size_t r = 0; r < t->stone.All().size(); ++r) check("stone", r, t->stone.All()[r].Name, t->stone.All()[r].Name_en);
    for (size_t r = 0; r < t->sozai.All().size(); ++r) {
        check("sozai", r, t->sozai.All()[r].Name, t->sozai.All()[r].Name_en);
        check("sozai", r, t->sozai.All()[r].Disc, t->sozai.All()[r].Disc_en);
    }
    for (size_t r = 0; r < t->fish.All().size(); ++r) check("fish", r, t->fish.All()[r].Name, t->fish.All()[r].Name_en);
    for (size_t r = 0; r < t->item.All().size(); ++r) {
        check("item", r, t->item.All()[r].Name, t->item.All()[r].Name_en);
        check("item", r, t->item.All()[r].Disc, t->item.All()[r].Disc_en);
    }
    for (size_t r = 0; r < t->drill.All().size(); ++r) {
        check("drill", r, t->drill.All()[r].Name, t->drill.All()[r].Name_en);
        check("drill", r, t->drill.All()[r].Disc, t->drill.All()[r].Disc_en);
    }
    for (size_t r = 0; r < t->mapGate.All().size(); ++r)
        check("mapGate", r, t->mapGate.All()[r].Name, t->mapGate.All()[r].Name_en);
    for (size_t r = 0; r < t->enchant.All().size(); ++r) {
        check("enchant", r, t->enchant.All()[r].Name, t->enchant.All()[r].Name_en);
        check("enchant", r, t->enchant.All()[r].Disc, t->enchant.All()[r].Disc_en);
    }
    for (size_t r = 0; r < t->accessory.All().size(); ++r) {
        check("accessory", r, t->accessory.All()[r].Name, t->accessory.All()[r].Name_en);
        check("accessory", r, t->accessory.All()[r].Disc, t->accessory.All()[r].Disc_en);
    }
    for (size_t r = 0; r < t->rareItem.All().size(); ++r) {
        check("rareItem", r, t->rareItem.All()[r].Name, t->rareItem.All()[r].Name_en);
        check("rareItem", r, t->rareItem.All()[r].Disc, t->rareItem.All()[r].Disc_en);
    }
}

// The map list: the maps the game names exist with their sizes; the gate opens them in rank
// order, and the bosses' story ranks reach every gate rank.
TEST_F(DataCheck, MapListAndGatesFitTheGame) {
    ASSERT_FALSE(maps.empty()) << "no map table in data/README.md";
    const MapInfo* home = FindMap(0);
    ASSERT_NE(home, nullptr);
    EXPECT_GE(home->width, 101);
    // The rows of a field are depth and surface together. At least 514 rows and 101 columns make
    // cell (100, 513), where a fresh slot starts, part of the home field.
    EXPECT_GE(home->depth + home->surface, 514);
    EXPECT_GT(home->width, 77) << "the gate column";
    EXPECT_GE(home->depth, 250) << "the gate depth";
    const MapInfo* maze = FindMap(104);
    ASSERT_NE(maze, nullptr);
    EXPECT_EQ(maze->width, 101);
    EXPECT_EQ(maze->depth, 100);
    for (int n : {201, 300, 9999}) EXPECT_NE(FindMap(n), nullptr) << "map " << n;
    int races = 0, under = 0;
    std::set<int> numbers;
    for (const auto& m : maps) {
        // A second entry with the same number would be hidden from FindMap, which stops at the
        // first.
        EXPECT_TRUE(numbers.insert(m.number).second) << "map " << m.number << " listed twice";
        races += (m.number >= 100 && m.number <= 199) ? 1 : 0;
        under += (m.number >= 50 && m.number <= 99) ? 1 : 0;
    }
    EXPECT_GE(races, 5);
    EXPECT_GE(under, 1);

    const auto& g = t->mapGate.All();
    ASSERT_GE(g.size(), 2u);
    EXPECT_EQ(g[0].Rank, 0);
    EXPECT_EQ(g[1].Rank, 0);
    int topStory = 0;
    for (const auto& s : t->stone.All()) topStory = std::max(topStory, s.StoryRank);
    for (size_t r = 0; r < g.size(); ++r) {
        SCOPED_TRACE("gate row " + std::to_string(r));
        // Equal ranks may follow each other, so several maps can open together: 0, 0, 1 passes and
        // 0, 1, 0 fails.
        if (r > 0) {
            EXPECT_GE(g[r].Rank, g[r - 1].Rank);
        }
        EXPECT_TRUE(IsSozai(g[r].NeedSozai));
        // The row index of the gate table is the map number itself, so inserting a gate row
        // redirects all the gates after it.
        EXPECT_NE(FindMap(static_cast<int>(r)), nullptr) << "a gate to a map that is not listed";
        EXPECT_LE(g[r].Rank, topStory) << "no boss reaches this rank";
    }
}

// Every fishing spot of the map scenes names fish rows that exist and at least one
// material, which a material bite draws from.
TEST_F(DataCheck, FishingSpotsListRealFishAndAMaterial) {
    const auto scenes = game::MapSceneData::LoadFolder(std::string(VELMORA_SOURCE_DIR) + "/data/scenes/maps");
    ASSERT_FALSE(scenes.empty());
    int spots = 0;
    for (const auto& m : scenes) {
        for (size_t i = 0; i < m.fishingPointStatuses.size(); ++i) {
            SCOPED_TRACE("map " + std::to_string(m.mapNumber) + " spot " + std::to_string(i));
            const auto& f = m.fishingPointStatuses[i];
            ++spots;
            EXPECT_FALSE(f.fishList.empty());
            for (int n : f.fishList) EXPECT_TRUE(n >= 0 && n < static_cast<int>(t->fish.All().size())) << "fish " << n;
            EXPECT_FALSE(f.sozaiList.empty()) << "no material for a material bite";
            for (int n : f.sozaiList) EXPECT_TRUE(IsSozai(n)) << "material " << n;
        }
    }
    // Without this, scenes that hold no fishing spot at all would pass, as the loops above would
    // check nothing.
    EXPECT_GT(spots, 0);
}

// Every listed map is filled by guaranteed spawn rows at every depth, so the fallback stone
// never shows; on the gate maps those stones can be dug by a player allowed in.
TEST_F(DataCheck, SpawnRowsFillEveryDepthOfEveryMap) {
    std::map<int, std::vector<const game::MapStoneData*>> byMap;
    for (const auto& row : t->mapStone.All()) {
        EXPECT_TRUE(IsStone(row.StoneNumber)) << "map " << row.MapNumber << " spawns stone " << row.StoneNumber;
        // A row covers the depths above MinDepth up to and including MaxDepth, so equal limits
        // would cover none.
        EXPECT_LT(row.MinDepth, row.MaxDepth);
        byMap[row.MapNumber].push_back(&row);
    }
    for (const auto& m : maps) {
        SCOPED_TRACE("map " + std::to_string(m.number));
        // This default applies to a map whose number lies beyond the gate table. The rank is used
        // only for maps of kind "gate".
        int gateRank = 100;
        if (m.number < static_cast<int>(t->mapGate.All().size())) gateRank = t->mapGate.All()[m.number].Rank;
        int uncovered = 0;
        for (int d = 1; d <= m.depth; ++d) {
            bool covered = false;
            for (const auto* row : byMap[m.number]) {
                // Only rows at the full rate of 1000000 fill a depth; rarer ones are passed over.
                // With limits 0 and 60 a row covers depths 1 to 60, and one that starts at 60
                // takes over at 61 without gap or overlap.
                if (row->SpawnRate < 1000000 || !(row->MinDepth < d && d <= row->MaxDepth)) continue;
                // The loop does not stop here, because every guaranteed row at this depth must
                // pass the rank check, not just the first one found.
                covered = true;
                if (IsStone(row->StoneNumber) && m.kind == "gate") {
                    EXPECT_LE(t->stone.All()[row->StoneNumber].StoneRank, gateRank) << "depth " << d;
                }
            }
            uncovered += covered ? 0 : 1;
        }
        EXPECT_EQ(uncovered, 0) << "depths without a guaranteed spawn row";
    }
}

// Every sprite a row names was drawn, each row's picture differs from the others of its
// folder, and the hero and NPC sheets and the sound tables are complete.
TEST_F(DataCheck, EveryImagePassAndSoundHasItsFile) {
    std::vector<std::pair<std::string, std::string>> sprites;  // folder, ImagePass
    for (const auto& r : t->stone.All()) sprites.emplace_back("StoneImage", r.ImagePass);
    // Gate pictures lie in the same folder as the stones', so they must differ from the stones'
    // pictures as well as from each other.
    for (const auto& r : t->mapGate.All()) sprites.emplace_back("StoneImage", r.ImagePass);
    for (const auto& r : t->sozai.All()) sprites.emplace_back("Sozai", r.ImagePass);
    for (const auto& r : t->fish.All()) sprites.emplace_back("Fish", r.ImagePass);
    for (const auto& r : t->item.All()) sprites.emplace_back("Item", r.ImagePass);
    for (const auto& r : t->drill.All()) sprites.emplace_back("Drill", r.ImagePass);
    for (const auto& r : t->accessory.All()) sprites.emplace_back("Accessory", r.ImagePass);
    for (const auto& r : t->rareItem.All()) sprites.emplace_back("RareItem", r.ImagePass);
    for (int s = 0; s < assetgen::AssetGenerator::kSkins; ++s) sprites.emplace_back("Hero", "hero_" + std::to_string(s));
    // The sheets are numbered from 1 and padded to three digits, so sheet 7 is "007"; the hero
    // skins above start at 0 without padding.
    for (int n = 1; n <= assetgen::AssetGenerator::kNpcSheets; ++n) {
        char name[8];
        std::snprintf(name, sizeof name, "%03d", n);
        sprites.emplace_back("NPC", name);
    }
    std::map<std::string, std::set<std::string>> contents;  // folder -> distinct file bytes
    std::map<std::string, size_t> counts;
    std::set<std::string> seen;
    for (const auto& [folder, pass] : sprites) {
        ASSERT_FALSE(pass.empty()) << "a row of " << folder << " has no ImagePass";
        std::string path = kData + "/" + folder + "/" + pass + ".png";
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << "missing " << path;
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << path;
        // A name used by several rows is counted once, so rows may share a picture by naming the
        // same file. Two different names with identical bytes are what fails: 3 names with 2
        // distinct contents give 3 against 2.
        if (seen.insert(folder + "/" + pass).second) {
            contents[folder].insert(bytes);
            ++counts[folder];
        }
    }
    for (const auto& [folder, n] : counts) EXPECT_EQ(contents[folder].size(), n) << "two rows share a picture in " << folder;

    struct Sounds {
        const char* folder;
        const char* prefix;
        std::vector<int> numbers;
    };
    // Three fixed tracks are joined by the track of each listed map. Maps may share a track; the
    // set made from these numbers below drops the repeats, so the distinct count stays comparable.
    std::vector<int> music = {0, 10, 11};
    for (const auto& m : maps) music.push_back(m.bgm);
    // Counts from 0, so upTo(20) asks for the files 000 to 019.
    auto upTo = [](int n) {
        std::vector<int> v(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = i;
        return v;
    };
    const Sounds groups[] = {{"BGM", "bgm", music}, {"System", "system", upTo(20)}, {"Long", "long", upTo(19)}, {"Battle", "battle", upTo(15)}};
    for (const Sounds& g : groups) {
        std::set<std::string> distinct;
        std::set<int> numbers(g.numbers.begin(), g.numbers.end());
        for (int n : numbers) {
            char file[32];
            std::snprintf(file, sizeof file, "%s_%03d.wav", g.prefix, n);
            std::string path = kData + "/Sound/" + g.folder + "/" + file;
            std::ifstream in(path, std::ios::binary);
            ASSERT_TRUE(in) << "missing " << path;
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(bytes.substr(0, 4), "RIFF") << path;
            EXPECT_GT(bytes.size(), 44u + 1000u) << path;
            distinct.insert(bytes);
        }
        // Sounds are compared within one folder only; the same bytes in two folders are accepted.
        EXPECT_EQ(distinct.size(), numbers.size()) << "two sounds of " << g.folder << " are the same";
    }
}

// The staged pictures are what the painter draws now: the same row gives the same bytes.
TEST_F(DataCheck, StagedSpritesMatchTheirDrawing) {
    for (int row : {0, 59, 117, 150}) {
        const auto& s = t->stone.All()[static_cast<size_t>(row)];
        SCOPED_TRACE("stone row " + std::to_string(row));
        const int drop = s.Drop;
        // This rule has to agree with the one the staged pictures were drawn by, or the bytes
        // differ. Row 59 drops material 59, within 20 to 99, and gets gems; row 0 drops 0 and gets
        // none; row 150 is a boss of Category 10 and gets none whatever it drops.
        bool gems = s.Category == 0 && ((drop >= 7 && drop <= 9) || (drop >= 20 && drop <= 99) || row >= 260);
        auto drawn = assetgen::SpritePainter::Stone(row, s.Category, gems, s.StoneRank >= 100, s.Damage > 0).EncodePng();
        // Drawing the same stone twice shows that the painter depends on its arguments alone;
        // without that, the comparison with the staged file would mean nothing.
        auto again = assetgen::SpritePainter::Stone(row, s.Category, gems, s.StoneRank >= 100, s.Damage > 0).EncodePng();
        EXPECT_EQ(drawn, again);
        std::ifstream in(kData + "/StoneImage/" + s.ImagePass + ".png", std::ios::binary);
        // A file that cannot be opened reads as an empty vector and fails the comparison. The
        // encoded bytes are compared, so a change in the PNG encoding also fails until the
        // pictures are staged again.
        std::vector<uint8_t> staged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(staged, drawn);
    }
}

}  // namespace
