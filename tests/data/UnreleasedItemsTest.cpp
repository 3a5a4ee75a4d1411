// Item kinds without an effect in the item list (1, 2, 3, 14, 15, 18) stay unreleased and
// are never handed out: no stone drops one, no map's treasure chests pick one, no shop
// sells one. Shop rows are read from every shop file under data/scenes, whichever part of
// the game ships it; a row names its item under "item", "itemNumber" or "items".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
// Reads the data folder of the source tree, through a path the build passes in as a macro.
const fs::path kSource = fs::path(VELMORA_SOURCE_DIR) / "data";
const std::set<int> kNoEffect = {1, 2, 3, 14, 15, 18};

// Splits at each comma, with no support for quoted cells. An empty line gives an empty row, and a
// trailing comma adds no last cell, so rows can be shorter than the header. A file that cannot be
// opened gives no rows, which the callers' size checks turn into a failure.
std::vector<std::vector<std::string>> Csv(const std::string& name) {
    std::ifstream in(kSource / "LowTable" / (name + ".csv"));
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        // With CRLF line ends the last header cell would otherwise keep its '\r' and Column would
        // not find it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, ',')) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// ASSERT macros need a void function, so a missing column is recorded as a non-fatal failure and 0
// only lets the caller go on.
size_t Column(const std::vector<std::string>& header, const std::string& name) {
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name) return i;
    }
    ADD_FAILURE() << "no column " << name;
    return 0;
}

nlohmann::json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}

// Collects integers under the three keys, then descends into every value, so rows nested at any
// depth are found. {"items": [4, {"item": 5}]} gives 4 from the array loop and 5 from the
// recursion.
void ItemNumbers(const nlohmann::json& j, std::vector<int>& out) {
    if (j.is_object()) {
        for (const auto& [key, v] : j.items()) {
            if (key == "item" || key == "itemNumber" || key == "items") {
                if (v.is_number_integer()) out.push_back(v.get<int>());
                if (v.is_array()) {
                    for (const auto& e : v) {
                        if (e.is_number_integer()) out.push_back(e.get<int>());
                    }
                }
            }
            ItemNumbers(v, out);
        }
    } else if (j.is_array()) {
        for (const auto& e : j) ItemNumbers(e, out);
    }
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(UnreleasedItems, StayUnreleasedInTheItemTable) {
    auto rows = Csv("item");
    ASSERT_GT(rows.size(), 20u);
    const size_t release = Column(rows[0], "Release");
    // Rows are found by position: row 0 is the header and item 0 sits in row 1, so item 18 is row
    // 19.
    for (int kind : kNoEffect) EXPECT_EQ(rows.at(static_cast<size_t>(kind) + 1).at(release), "0") << "item " << kind;
}

TEST(UnreleasedItems, NoStoneDropsOne) {
    auto rows = Csv("stone");
    ASSERT_GT(rows.size(), 1u);
    const size_t drop = Column(rows[0], "Drop");
    for (size_t r = 1; r < rows.size(); ++r) {
        // Skips blank lines and rows that end before the drop column, which would be read out of
        // bounds.
        if (rows[r].size() <= drop) continue;
        const int code = std::stoi(rows[r][drop]);
        // Codes 500 to 999 drop item code - 500.
        if (code >= 500 && code <= 999) {
            // A code of 514 would drop item 14 and fail here.
            EXPECT_EQ(kNoEffect.count(code - 500), 0u) << "stone row " << rows[r][0];
        }
    }
}

TEST(UnreleasedItems, NoTreasureChestOrShopHandsOneOut) {
    int maps = 0;
    for (const auto& e : fs::recursive_directory_iterator(kSource / "scenes")) {
        if (e.path().extension() != ".json") continue;
        const std::string name = Lower(e.path().filename().string());
        std::vector<int> items;
        // True only when the name starts with "map".
        if (name.rfind("map", 0) == 0) {
            const nlohmann::json j = ReadJson(e.path());
            if (auto t = j.find("tresure"); t != j.end() && t->contains("item")) {
                for (const auto& v : (*t)["item"]) items.push_back(v.get<int>());
            }
            ++maps;
        } else if (name.find("shop") != std::string::npos) {
            ItemNumbers(ReadJson(e.path()), items);
        }
        for (int item : items) {
            EXPECT_EQ(kNoEffect.count(item), 0u) << e.path().filename() << " hands out item " << item;
        }
    }
    // Without a minimum count, a moved folder or a changed naming scheme would let the test pass
    // with nothing checked.
    EXPECT_GT(maps, 50);
}

}  // namespace
