/*
 * Turns a map's JSON text into a MapSceneData, or into nothing when a check fails. LoadFolder
 * passes each matching file to LoadFile, which hands its text to FromJsonText. There one Reader
 * carries a shared ok flag through the field reads, so parsing mostly goes on after a fault and
 * the result is judged at the end. The map size and ground height have to be read before the
 * return positions, which are checked against them.
 */
#include "field/map/MapSceneData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/json/Json.h"

namespace game {

namespace {

using nlohmann::json;

constexpr int kMaxSide = 4096;
// Tighter than the side limit alone: 4096 x 4096 would be 16,777,216 cells, while 1000 x 4000 just
// passes.
constexpr int64_t kMaxCells = 4'000'000;

// Typed reads that share one verdict. A missing key quietly gives the default; a value of the
// wrong type gives the default too but clears ok. It holds the source name by reference, so that
// string must outlive it.
struct Reader {
    const std::string& source;
    std::string* why = nullptr;  // the first fault, when asked for
    bool ok = true;

    // Only the first fault is logged and stored, because later ones may merely follow from it: a
    // non-list given to Cell fails in Ints and again on its length.
    void Fail(const std::string& what) {
        if (ok) {
            spdlog::error("{}: {}", source, what);
            if (why) *why = what;
        }
        ok = false;
    }
    int Int(const json& j, const char* key, int def) {
        auto it = j.find(key);
        if (it == j.end()) return def;
        if (!it->is_number_integer()) {
            Fail(std::string("\"") + key + "\" is not an integer");
            return def;
        }
        // Read in 64 bits so the range test sees the real number: 3000000000 is rejected here
        // instead of wrapping to a negative int.
        int64_t v = it->get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) {
            Fail(std::string("\"") + key + "\" is out of range");
            return def;
        }
        return static_cast<int>(v);
    }
    bool Bool(const json& j, const char* key, bool def) {
        auto it = j.find(key);
        if (it == j.end()) return def;
        if (!it->is_boolean()) {
            Fail(std::string("\"") + key + "\" is not true or false");
            return def;
        }
        return it->get<bool>();
    }
    std::string Str(const json& j, const char* key, const std::string& def) {
        auto it = j.find(key);
        if (it == j.end()) return def;
        if (!it->is_string()) {
            Fail(std::string("\"") + key + "\" is not a text");
            return def;
        }
        return it->get<std::string>();
    }
    // A missing key and an empty list both give an empty result without a fault. One bad element
    // drops those already read, so [1, "a"] returns nothing and clears ok.
    std::vector<int> Ints(const json& j, const char* key) {
        std::vector<int> out;
        auto it = j.find(key);
        if (it == j.end()) return out;
        if (!it->is_array()) {
            Fail(std::string("\"") + key + "\" is not a list");
            return out;
        }
        for (const json& v : *it) {
            if (!v.is_number_integer()) {
                Fail(std::string("\"") + key + "\" holds a value that is not an integer");
                return {};
            }
            out.push_back(v.get<int>());
        }
        return out;
    }
    engine::Vector2Int Cell(const json& j, const char* key, engine::Vector2Int def) {
        std::vector<int> v = Ints(j, key);
        // Ints returns empty for a missing key and for [] alike, so the key is looked up again:
        // missing means the default, while [] goes on to fail the length test.
        if (j.find(key) == j.end()) return def;
        if (v.size() != 2) {
            Fail(std::string("\"") + key + "\" is not a pair of integers");
            return def;
        }
        return {v[0], v[1]};
    }
    engine::Color ColorOf(const json& j, const char* key, engine::Color def) {
        auto it = j.find(key);
        if (it == j.end()) return def;
        if (!it->is_array() || (it->size() != 3 && it->size() != 4)) {
            Fail(std::string("\"") + key + "\" is not a colour");
            return def;
        }
        // Alpha starts at 1, so a colour of three numbers is opaque.
        float c[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_number()) {
                Fail(std::string("\"") + key + "\" is not a colour");
                return def;
            }
            // Out-of-range parts are clamped, not faulted: [2, 0.5, -1] becomes (1, 0.5, 0, 1).
            c[i] = std::clamp((*it)[i].get<float>(), 0.0f, 1.0f);
        }
        return {c[0], c[1], c[2], c[3]};
    }
};

}  // namespace

std::optional<MapSceneData> MapSceneData::FromJsonText(const std::string& text, const std::string& source,
                                                       std::string* why) {
    json j = engine::json::Parse(text);
    if (j.is_discarded() || !j.is_object()) {
        spdlog::error("{}: not a JSON object", source);
        if (why) *why = "not a JSON object";
        return std::nullopt;
    }
    Reader r{source, why};
    MapSceneData d;
    // The only top-level key that must be present. Int would silently return 0 for a missing one,
    // which is also a real map number, so presence is tested separately.
    if (!j.contains("mapNumber")) r.Fail("no \"mapNumber\"");
    d.mapNumber = r.Int(j, "mapNumber", 0);
    d.controller = r.Str(j, "controller", d.controller);
    if (d.controller != "MapMaster" && d.controller != "KyotenMaster") r.Fail("unknown controller " + d.controller);
    d.bgmNumber = r.Int(j, "bgmNumber", 0);
    d.otherMapName = r.Str(j, "otherMapName", "");
    d.otherMapName_en = r.Str(j, "otherMapName_en", "");
    d.groundHeight = r.Int(j, "groundHeight", d.groundHeight);
    d.groundStoneNumber = r.Int(j, "groundStoneNumber", 0);
    d.mapSize = r.Cell(j, "mapSize", d.mapSize);
    // Sums in 64 bits: a height near 2^31 must not wrap past the checks.
    const int64_t rows = static_cast<int64_t>(d.mapSize.y) + d.groundHeight;
    // Rows are the map's height plus the ground rows above it: the defaults give 300 + 4 = 304
    // rows and 60 x 304 = 18,240 cells. At the full width of 4096 the cell limit leaves 976 rows.
    if (d.mapSize.x <= 0 || d.mapSize.y <= 0 || d.groundHeight < 0 || d.mapSize.x > kMaxSide || rows > kMaxSide ||
        static_cast<int64_t>(d.mapSize.x) * rows > kMaxCells) {
        r.Fail("the map size is out of range");
    }
    d.superBigStoneNum = r.Int(j, "superBigStoneNum", -1);
    d.bigStoneSize = r.Int(j, "bigStoneSize", 2);
    d.bigStoneRate = r.Int(j, "bigStoneRate", 90000);
    if (d.bigStoneSize <= 0 || d.bigStoneSize > 64) r.Fail("\"bigStoneSize\" is out of range");
    d.uniqueSozaiNum = r.Int(j, "uniqueSozaiNum", -1);
    if (auto it = j.find("bossSettings"); it != j.end()) {
        if (!it->is_array()) r.Fail("\"bossSettings\" is not a list");
        else
            for (const json& b : *it) {
                if (!b.is_object()) {
                    r.Fail("a boss setting is not an object");
                    break;
                }
                BossSettings s;
                s.bossStoneNumber = r.Int(b, "bossStoneNumber", 0);
                s.torimakiStoneNumber = r.Int(b, "torimakiStoneNumber", 0);
                s.DontDestroyStoneNumber = r.Int(b, "DontDestroyStoneNumber", -1);
                s.setDepth = r.Int(b, "setDepth", 0);
                s.bossSize = r.Int(b, "bossSize", 1);
                s.yRandomize = r.Int(b, "yRandomize", 0);
                if (s.bossSize <= 0 || s.bossSize > 64 || s.yRandomize < 0 || s.yRandomize > kMaxSide ||
                    s.setDepth < 0 || s.setDepth > kMaxSide) {
                    r.Fail("a boss setting is out of range");
                }
                // Added even after a range fault; the cleared ok flag discards the whole map at
                // the end anyway.
                d.bossSettings.push_back(s);
            }
    }
    if (auto it = j.find("fishingPoints"); it != j.end()) {
        if (!it->is_array()) r.Fail("\"fishingPoints\" is not a list");
        else
            for (const json& f : *it) {
                if (!f.is_object()) {
                    r.Fail("a fishing spot is not an object");
                    break;
                }
                FishingPointStatus s;
                s.fishingPosition = r.Cell(f, "position", {0, 0});
                s.minFishPower = r.Int(f, "minFishPower", 0);
                s.fishList = r.Ints(f, "fishList");
                s.sozaiList = r.Ints(f, "sozaiList");
                d.fishingPointStatuses.push_back(std::move(s));
            }
    }
    // Optional group: without it the three lists stay empty.
    if (auto it = j.find("tresure"); it != j.end() && it->is_object()) {
        d.tresure_sozaiList = r.Ints(*it, "sozai");
        d.tresure_itemList = r.Ints(*it, "item");
        d.tresure_accessoryList = r.Ints(*it, "accessory");
    }
    if (auto it = j.find("background"); it != j.end() && it->is_object()) {
        d.bg = r.Str(*it, "bg", "");
        d.topBG = r.Str(*it, "topBG", "");
        d.borderBG = r.Str(*it, "borderBG", "");
        // Each colour falls back to the struct's own default, so a map may override just one of
        // them.
        d.bgColor = r.ColorOf(*it, "bgColor", d.bgColor);
        d.topColor = r.ColorOf(*it, "topColor", d.topColor);
        d.borderColor = r.ColorOf(*it, "borderColor", d.borderColor);
    }
    d.groundObject = r.Str(j, "groundObject", "");
    d.allStoneLight = r.Bool(j, "allStoneLight", false);
    if (auto it = j.find("startPoints"); it != j.end() && it->is_array()) {
        for (const json& p : *it) {
            // Start points are floats, unlike the integer cells elsewhere, so [30.5, 4] is
            // accepted.
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                r.Fail("a start point is not a pair of numbers");
                break;
            }
            d.startPoints.push_back({p[0].get<float>(), p[1].get<float>()});
        }
    }
    if (auto it = j.find("objects"); it != j.end() && it->is_array()) {
        for (const json& o : *it) {
            if (!o.is_object()) {
                r.Fail("a map object is not an object");
                break;
            }
            MapObject m;
            m.prefab = r.Str(o, "prefab", "");
            m.position = r.Cell(o, "position", {0, 0});
            // Str turns a missing name into an empty one, so this catches both cases.
            if (m.prefab.empty()) r.Fail("a map object names no template");
            d.objects.push_back(std::move(m));
        }
    }
    if (auto it = j.find("backPositionList"); it != j.end()) {
        // Leaving the key out is fine and keeps the list empty; once present, it must hold exactly
        // seven entries.
        if (!it->is_array() || it->size() != BACK_POSITION_COUNT) {
            r.Fail("\"backPositionList\" is not a list of " + std::to_string(BACK_POSITION_COUNT) + " cells");
        } else {
            for (const json& p : *it) {
                if (!p.is_array() || p.size() != 2 || !p[0].is_number_integer() || !p[1].is_number_integer()) {
                    r.Fail("a return position is not a pair of integers");
                    break;
                }
                int64_t x = p[0].get<int64_t>(), y = p[1].get<int64_t>();
                // Rows count from 0 through the ground rows, so with the default size [59, 303] is
                // the last valid cell and [60, 303] fails. Comparing in 64 bits before narrowing
                // keeps a huge number from wrapping into the grid.
                if (x < 0 || y < 0 || x >= d.mapSize.x || y >= static_cast<int64_t>(d.mapSize.y) + d.groundHeight) {
                    r.Fail("a return position lies outside the map's grid");
                    break;
                }
                d.backPositionList.push_back({static_cast<int>(x), static_cast<int>(y)});
            }
        }
    }
    // One fault anywhere rejects the map, so callers never receive partly defaulted data from a
    // faulty text.
    if (!r.ok) return std::nullopt;
    return d;
}

std::optional<MapSceneData> MapSceneData::LoadFile(const std::string& path, std::string* why) {
    // Binary mode hands the bytes to the parser unchanged. The path also serves as the source name
    // in log lines.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        spdlog::error("{}: cannot be read", path);
        if (why) *why = "cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return FromJsonText(ss.str(), path, why);
}

std::vector<MapSceneData> MapSceneData::LoadFolder(const std::string& folder,
                                                   std::map<std::string, std::string>* failures) {
    std::vector<MapSceneData> out;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing;
    // the error is logged after the loop and the result is empty.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        // Case-sensitive test of prefix and extension only: Map12.json passes, map12.json does
        // not, and no digits are required.
        if (name.rfind("Map", 0) != 0 || e.path().extension() != ".json") continue;
        std::string why;
        // A file that fails is left out and the rest still load.
        if (auto d = LoadFile(e.path().string(), &why)) {
            out.push_back(std::move(*d));
        } else if (failures) {
            (*failures)[name] = why;
        }
    }
    if (ec) spdlog::error("{}: {}", folder, ec.message());
    // Directory order is unspecified, so the list is sorted by number, putting map 2 before map 10
    // where file names would not. Maps sharing a number are all kept, in no fixed order among
    // themselves.
    std::sort(out.begin(), out.end(), [](const MapSceneData& a, const MapSceneData& b) { return a.mapNumber < b.mapNumber; });
    return out;
}

}  // namespace game
