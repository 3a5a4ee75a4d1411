/*
 * Turns CSV tables and a map list into a tree of PNG and WAV files. Run drives four stages in a
 * fixed order and stops at the first one that fails; files written before that stay on disk. The
 * painters return images in memory and SoundSynth makes the samples, while the code here picks
 * names and folders, saves the results and counts them in written_. A folder has to exist before a
 * picture is saved into it, because Image::SavePng opens its file with fopen, which creates no
 * directories.
 */
#include "tools/assetgen/AssetGenerator.h"

#include <utility>

#include <spdlog/spdlog.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/assetgen/SoundSynth.h"
#include "tools/assetgen/BattlePainter.h"
#include "tools/assetgen/BombPainter.h"
#include "tools/assetgen/ShopPainter.h"
#include "tools/assetgen/FishingPainter.h"
#include "tools/assetgen/StatusPainter.h"
#include "tools/assetgen/ItemPainter.h"
#include "tools/assetgen/EffectPainter.h"
#include "tools/assetgen/EnchantPainter.h"
#include "tools/assetgen/TravelPainter.h"
#include "tools/assetgen/WorldPainter.h"
#include "tools/assetgen/SpritePainter.h"

namespace assetgen {
namespace fs = std::filesystem;

namespace {

// Empty cells are kept: "a,,b" gives three cells and an empty line gives one empty cell. There is
// no quoting, so a cell cannot contain the separator itself.
std::vector<std::string> Split(const std::string& line, char sep) {
    std::vector<std::string> cells;
    std::string cur;
    for (char ch : line) {
        if (ch == sep) {
            cells.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(ch);
        }
    }
    cells.push_back(cur);
    return cells;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    // A blank string has no first character to start from, and substr would throw on npos.
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The whole trimmed text must be a number, so "" and "12a" both fail. In the second case out has
// already been set to 12, so callers must test the result before using the value.
bool ParseInt(const std::string& text, int& out) {
    std::string t = Trim(text);
    if (t.empty()) return false;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && p == t.data() + t.size();
}

}  // namespace

// The match is exact and case-sensitive, and the first of two equal headings wins.
int AssetGenerator::Table::Column(const std::string& name) const {
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == name) return static_cast<int>(i);
    return -1;
}

// A missing column or row reads as an empty string instead of failing. Indexing by column needs no
// check of its own because ReadTable rejects rows whose cell count differs from the header's.
std::string AssetGenerator::Table::Cell(size_t row, const std::string& name) const {
    int c = Column(name);
    if (c < 0 || row >= rows.size()) return "";
    return rows[row][static_cast<size_t>(c)];
}

// A missing, empty or malformed cell gives 0, which callers cannot tell from a real 0. The result
// of ParseInt is tested because v may hold the leading digits of a bad cell.
int AssetGenerator::Table::Int(size_t row, const std::string& name) const {
    int v = 0;
    return ParseInt(Cell(row, name), v) ? v : 0;
}

bool AssetGenerator::ReadTable(const std::string& path, Table& out, std::string& error) {
    // Binary mode leaves line ends as they are on every platform; the carriage return is removed
    // by hand below.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::string line;
    size_t lineNo = 0;
    out = Table{};
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (lineNo == 1) {
            // A UTF-8 byte order mark would otherwise become part of the first column's name, and
            // Column would not find it.
            if (line.rfind("\xEF\xBB\xBF", 0) == 0) line = line.substr(3);
            out.header = Split(line, ',');
            continue;
        }
        // Blank lines make no row but still count in lineNo, so error messages give the true line
        // of the file. Row 0 is the first line with content after the header.
        if (Trim(line).empty()) continue;
        std::vector<std::string> cells = Split(line, ',');
        // A row with one comma too many or too few would shift its values under the wrong
        // headings, so the whole table is refused. out may then hold the rows read so far.
        if (cells.size() != out.header.size()) {
            error = path + " line " + std::to_string(lineNo) + ": " + std::to_string(cells.size()) +
                    " cells, the header has " + std::to_string(out.header.size());
            return false;
        }
        for (auto& c : cells) c = Trim(c);
        out.rows.push_back(std::move(cells));
    }
    // Split returns at least one cell even for an empty line, so this happens only when the file
    // had no line at all.
    if (out.header.empty()) {
        error = path + " has no header";
        return false;
    }
    return true;
}

bool AssetGenerator::ReadMusicNumbers(const std::string& readmePath, std::vector<int>& out, std::string& error) {
    std::ifstream in(readmePath);
    if (!in) {
        error = "cannot open " + readmePath;
        return false;
    }
    // The set drops duplicates and sorts, so two maps sharing a number yield one clip. These three
    // numbers are included whatever the map table says.
    std::set<int> numbers = {0, 10, 11};
    std::string line;
    bool inMaps = false;
    int maps = 0;
    while (std::getline(in, line)) {
        // Another "## " heading ends the section, while a "### " heading does not match the prefix
        // and leaves it open.
        if (line.rfind("## ", 0) == 0) inMaps = line == "## Maps";
        if (!inMaps || line.rfind("| ", 0) != 0) continue;
        std::vector<std::string> cells = Split(line, '|');
        int map = 0, bgm = 0;
        // The leading bar makes cell 0 empty, so cells[1] is the first column and cells[5] the
        // fifth: "| 3 | a | b | c | 7 |" splits into seven cells with map 3 and bgm 7. Heading and
        // dash rows fail ParseInt and are passed over.
        if (cells.size() < 7 || !ParseInt(cells[1], map) || !ParseInt(cells[5], bgm)) continue;
        numbers.insert(bgm);
        ++maps;
    }
    // Without this check a renamed heading would pass unnoticed and leave just the three fixed
    // numbers.
    if (maps == 0) {
        error = readmePath + ": no map table under \"## Maps\"";
        return false;
    }
    out.assign(numbers.begin(), numbers.end());
    return true;
}

AssetGenerator::AssetGenerator(std::string tableDir, std::string readmePath, std::string outDir)
    : tableDir_(std::move(tableDir)), readmePath_(std::move(readmePath)), outDir_(std::move(outDir)) {}

bool AssetGenerator::MakeDir(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports failure without throwing. Parent folders are created too,
    // and a folder that already exists is no error, so stages may ask for the same one again.
    fs::create_directories(path, ec);
    if (ec) {
        spdlog::error("assetgen: cannot create {}: {}", path, ec.message());
        return false;
    }
    return true;
}

bool AssetGenerator::Load(const std::string& name, Table& t) {
    std::string error;
    if (!ReadTable(tableDir_ + "/" + name + ".csv", t, error)) {
        spdlog::error("assetgen: {}", error);
        return false;
    }
    return true;
}

bool AssetGenerator::Run() {
    // The order matters only for what is on disk after a failure, since || skips the stages behind
    // the failing one. Each stage logs its own error.
    if (!Sprites() || !Sheets() || !Effects() || !Sounds()) return false;
    spdlog::info("assetgen: {} files written under {}", written_, outDir_);
    return true;
}

bool AssetGenerator::Sprites() {
    struct Job {
        const char* table;
        const char* folder;
    };
    // stone and mapGate share a folder, so an ImagePass used in both tables would end up with the
    // gate's picture.
    const Job jobs[] = {{"stone", "StoneImage"}, {"mapGate", "StoneImage"}, {"sozai", "Sozai"}, {"fish", "Fish"}, {"item", "Item"}, {"drill", "Drill"}, {"accessory", "Accessory"}, {"rareItem", "RareItem"}};
    for (const Job& job : jobs) {
        Table t;
        if (!Load(job.table, t)) return false;
        std::string dir = outDir_ + "/" + job.folder;
        if (!MakeDir(dir)) return false;
        std::string table = job.table;
        for (size_t r = 0; r < t.rows.size(); ++r) {
            // The painters get the row's position and not an id from the table, so inserting a row
            // in the middle changes the number passed for those after it.
            int row = static_cast<int>(r);
            std::string pass = t.Cell(r, "ImagePass");
            // A row without a picture name gets no file, yet it still takes up a row number.
            if (pass.empty()) continue;
            // A placeholder that one of the branches below replaces.
            Image img(1, 1);
            if (table == "stone") {
                int cat = t.Int(r, "Category");
                int drop = t.Int(r, "Drop");
                // Only category 0 can have gems. There, drop 8 or 50 qualifies at any row, drop 10
                // does not at row 100, and from row 260 on the drop no longer matters.
                bool gems = cat == 0 && ((drop >= 7 && drop <= 9) || (drop >= 20 && drop <= 99) || row >= 260);
                img = SpritePainter::Stone(row, cat, gems, t.Int(r, "StoneRank") >= 100, t.Int(r, "Damage") > 0);
            } else if (table == "mapGate") {
                img = SpritePainter::Gate(row);
            } else if (table == "sozai") {
                img = SpritePainter::Sozai(row);
            } else if (table == "fish") {
                img = SpritePainter::Fish(row, t.Int(r, "Size"));
            } else if (table == "item") {
                img = SpritePainter::Item(row);
            } else if (table == "drill") {
                img = SpritePainter::Drill(row, t.Int(r, "Category"));
            } else if (table == "accessory") {
                img = SpritePainter::Accessory(row);
            } else {
                // The last branch takes whatever the names above did not match, so a table added
                // to jobs needs its own branch or it is drawn as a rare item.
                img = SpritePainter::RareItem(row);
            }
            std::string path = dir + "/" + pass + ".png";
            if (!img.SavePng(path)) {
                spdlog::error("assetgen: cannot write {}", path);
                return false;
            }
            ++written_;
        }
    }
    return true;
}

bool AssetGenerator::Sheets() {
    // Writes twelve single frames into a folder and the same frames side by side in one strip next
    // to it, thirteen files per call. A failed save is not logged here; the callers do that with
    // the sheet's name.
    auto sheet = [this](const std::string& dir, const std::string& name, int look, bool npc) {
        Image strip(SpritePainter::kSize * 12, SpritePainter::kSize);
        std::string frameDir = dir + "/" + name;
        if (!MakeDir(frameDir)) return false;
        for (int f = 0; f < 12; ++f) {
            Image frame = SpritePainter::Character(look, f, npc);
            // Frame f starts at f times the frame width, so frame 3 begins three widths from the
            // left.
            strip.Blit(frame, f * SpritePainter::kSize, 0);
            char file[16];
            std::snprintf(file, sizeof file, "/%02d.png", f);
            if (!frame.SavePng(frameDir + file)) return false;
            ++written_;
        }
        if (!strip.SavePng(dir + "/" + name + ".png")) return false;
        ++written_;
        return true;
    };
    std::string hero = outDir_ + "/Hero", npc = outDir_ + "/NPC";
    if (!MakeDir(hero) || !MakeDir(npc)) return false;
    // Hero looks count from 0, while the NPC sheets below count from 1.
    for (int s = 0; s < kSkins; ++s)
        if (!sheet(hero, "hero_" + std::to_string(s), s, false)) {
            spdlog::error("assetgen: cannot write the hero sheet {}", s);
            return false;
        }
    // The hero's own pictures beside the sheets.
    const std::pair<const char*, Image> extras[] = {{"/hero_dead.png", SpritePainter::HeroDead(0)},
                                                    {"/attention.png", SpritePainter::Attention()},
                                                    {"/hokori.png", SpritePainter::Hokori()},
                                                    {"/joystick.png", SpritePainter::JoystickDisc()}};
    for (const auto& [file, picture] : extras) {
        if (!picture.SavePng(hero + file)) {
            spdlog::error("assetgen: cannot write {}{}", hero, file);
            return false;
        }
        ++written_;
    }
    // The workshop's pictures.
    std::string workshop = outDir_ + "/Workshop";
    if (!MakeDir(workshop)) return false;
    std::vector<std::pair<std::string, Image>> pictures;
    for (int n = 0; n <= 5; ++n) pictures.emplace_back("drill_frame_" + std::to_string(n), SpritePainter::DrillFrame(n));
    pictures.emplace_back("empty_slot", SpritePainter::EmptySlot());
    pictures.emplace_back("star", SpritePainter::EnchantStar());
    pictures.emplace_back("star_row", SpritePainter::StarRow());
    pictures.emplace_back("lock", SpritePainter::Lock());
    pictures.emplace_back("recall", SpritePainter::Recall());
    pictures.emplace_back("recipe_dimmer", SpritePainter::RecipeDimmer());
    for (const auto& [name, picture] : pictures) {
        if (!picture.SavePng(workshop + "/" + name + ".png")) {
            spdlog::error("assetgen: cannot write {}/{}.png", workshop, name);
            return false;
        }
        ++written_;
    }
    for (int n = 1; n <= kNpcSheets; ++n) {
        char name[8];
        // The number serves as both the look and the zero-padded name, so look 7 is saved as
        // "007".
        std::snprintf(name, sizeof name, "%03d", n);
        if (!sheet(npc, name, n, true)) {
            spdlog::error("assetgen: cannot write the NPC sheet {}", name);
            return false;
        }
    }
    return true;
}

bool AssetGenerator::Effects() {
    // The parameter is generic because the painters return different Picture types; they need only
    // a name and an image member.
    auto folder = [this](const std::string& name, const auto& pictures) {
        const std::string dir = outDir_ + "/" + name;
        if (!MakeDir(dir)) return false;
        for (const auto& p : pictures) {
            const std::string path = dir + "/" + p.name + ".png";
            if (!p.image.SavePng(path)) {
                spdlog::error("assetgen: cannot write {}", path);
                return false;
            }
            ++written_;
        }
        return true;
    };
    // Three painters write into "Effect", so their picture names must differ from one another or
    // the later picture overwrites the earlier.
    return folder("Effect", EffectPainter::All()) && folder("Travel", TravelPainter::All()) && folder("Enchant", EnchantPainter::All()) &&
           folder("Effect", BattlePainter::All()) && folder("Status", StatusPainter::All()) &&
           folder("Shop", ShopPainter::All()) &&
           folder("ItemUse", ItemPainter::All()) && folder("Effect", BombPainter::All()) &&
           folder("Fishing", FishingPainter::All()) &&
           folder("World", WorldPainter::All());
}

bool AssetGenerator::Sounds() {
    std::vector<int> music;
    std::string error;
    // The list is read before any folder is made, so an unusable README stops the stage with no
    // sound written.
    if (!ReadMusicNumbers(readmePath_, music, error)) {
        spdlog::error("assetgen: {}", error);
        return false;
    }
    // Each number is both the argument of make and part of the file name. make is a plain function
    // pointer, so only static or free functions fit.
    struct Group {
        const char* folder;
        const char* prefix;
        std::vector<int> numbers;
        std::vector<int16_t> (*make)(int);
    };
    auto range = [](int n) {
        std::vector<int> v;
        for (int i = 0; i < n; ++i) v.push_back(i);
        return v;
    };
    // Music takes the numbers found in the README, which may have gaps; the other groups run from
    // 0 without any.
    const Group groups[] = {{"BGM", "bgm", music, &SoundSynth::Music},
                            {"System", "system", range(kSystemSounds), &SoundSynth::SystemEffect},
                            {"Long", "long", range(kLongSounds), &SoundSynth::LongEffect},
                            {"Battle", "battle", range(kBattleSounds), &SoundSynth::BattleEffect},
                            {"Fishing", "fishing", range(3), &SoundSynth::FishingEffect}};
    for (const Group& g : groups) {
        std::string dir = outDir_ + "/Sound/" + g.folder;
        if (!MakeDir(dir)) return false;
        for (int n : g.numbers) {
            char file[32];
            // Three digits keep the names in numeric order, as in "/bgm_010.wav".
            std::snprintf(file, sizeof file, "/%s_%03d.wav", g.prefix, n);
            if (!SoundSynth::SaveWav(dir + file, g.make(n))) {
                spdlog::error("assetgen: cannot write {}{}", dir, file);
                return false;
            }
            ++written_;
        }
    }
    return true;
}

}  // namespace assetgen
