/*
 * Turns the text of scenes/world.json into typed rows and hands them out. Get() is the way in: it
 * returns the override set by a test, or else reads the file on the first call and keeps the
 * result. FromJsonText() fills gaps and mistyped fields with fallbacks, several of which
 * Validate() later finds out of range. Validate() needs the row counts of the master tables, so
 * until those are loaded Get() returns rows whose valid flag still has its default of true.
 */
#include "field/world/WorldSceneData.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/masterdata/DrillTable.h"
#include "core/masterdata/ItemTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/SozaiTable.h"
#include "engine/config/Settings.h"

namespace game {

namespace {

using nlohmann::json;

// A missing key and a value of another type both give "", so callers cannot tell them apart from
// an empty text.
std::string Str(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A number with a fraction is not an integer to the JSON library: 1.5 gives the fallback, not 1.
int64_t Int(const json& o, const char* key, int64_t fallback) {
    auto it = o.find(key);
    return it != o.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
}

// Reads 64 bits first so that a number too large for int is noticed instead of cut: 3000000000
// gives the fallback.
int Int32(const json& o, const char* key, int fallback) {
    const int64_t v = Int(o, key, fallback);
    return v < INT32_MIN || v > INT32_MAX ? fallback : static_cast<int>(v);
}

// Takes whole numbers too, so 83 and 83.5 are both read.
float Num(const json& o, const char* key, float fallback) {
    auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<float>() : fallback;
}

// An absent present comes back with amount 0, which PresentOk() refuses and which stands for no
// present.
RacePresent Present(const json& o, const char* key) {
    RacePresent p;
    auto it = o.find(key);
    if (it == o.end() || !it->is_object()) return p;
    p.syurui = Int32(*it, "syurui", 0);
    p.presentNum = Int32(*it, "presentNum", 0);
    p.amount = Int32(*it, "amount", 0);
    return p;
}

// The pointer leads into j, so it is usable only while j lives. Null covers both a missing key and
// a value that is not an array.
const json* Array(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? &*it : nullptr;
}

// The one slot shared by SetForTests(), which writes it, and Get(), which looks there first. It is
// built on first use, so no static initialisation order matters.
std::optional<WorldSceneData>& Override() {
    static std::optional<WorldSceneData> d;
    return d;
}

// The kind picks the table whose length bounds the row. With 10 material rows, kind 0 accepts
// presentNum 0 to 9 and refuses 10.
bool PresentOk(const RacePresent& p, int sozaiRows, int itemRows) {
    const int rows = p.syurui == 0 ? sozaiRows : itemRows;
    return p.presentNum >= 0 && p.presentNum < rows && p.amount > 0;
}

}  // namespace

WorldSceneData WorldSceneData::FromJsonText(const std::string& text, const std::string& source) {
    WorldSceneData d;
    // With exceptions switched off, broken text gives a discarded value, which the next test turns
    // into the default data.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        spdlog::error("{}: not a JSON object; no elf warps, under-maps, courses or minimap colours", source);
        return d;
    }
    if (const json* a = Array(j, "elfButtons")) {
        for (const json& o : *a) {
            if (!o.is_object()) continue;
            ElfButtonRow r;
            r.mapNum = Int32(o, "mapNum", r.mapNum);
            r.button = Str(o, "button");
            if (auto s = o.find("shown"); s != o.end() && s->is_boolean()) r.shown = s->get<bool>();
            r.mapName = Str(o, "mapName");
            r.mapName_en = Str(o, "mapName_en");
            d.elfButtons.push_back(std::move(r));
        }
    }
    if (const json* a = Array(j, "underMapContents")) {
        for (const json& o : *a) {
            if (!o.is_object()) continue;
            UnderMapRow r;
            r.mapName = Str(o, "mapName");
            r.mapName_en = Str(o, "mapName_en");
            // Without a number the row gets -1, which Validate() accepts without a drill row.
            r.drillNum = Int32(o, "drillNum", -1);
            r.mapNum = Int32(o, "mapNum", r.mapNum);
            r.rank = Int32(o, "rank", 0);
            d.underMapContents.push_back(std::move(r));
        }
    }
    if (const json* a = Array(j, "timeAtkContents")) {
        for (const json& o : *a) {
            if (!o.is_object()) continue;
            TimeAtkRow r;
            r.stameName = Str(o, "stameName");
            r.stameName_en = Str(o, "stameName_en");
            // Neither fallback passes Validate(): -1 is outside maps 100 to 199, and a price of -1
            // is negative. A row lacking one of them is therefore hidden, while a price of 0 is
            // kept.
            r.selectMapNum = Int32(o, "selectMapNum", -1);
            r.value = Int(o, "value", -1);
            d.timeAtkContents.push_back(std::move(r));
        }
    }
    if (const json* a = Array(j, "raceGoals")) {
        for (const json& o : *a) {
            if (!o.is_object()) continue;
            RaceGoalRow r;
            r.mapNumber = Int32(o, "mapNumber", -1);
            // Levels count from 1, so the fallback 0 makes Validate() reject the goal.
            r.raceStageLevel = Int32(o, "raceStageLevel", 0);
            r.speedClearTime = Num(o, "speedClearTime", 0.0f);
            r.clearPresent = Present(o, "clearPresent");
            r.speedClearPresent = Present(o, "speedClearPresent");
            d.raceGoals.push_back(r);
        }
    }
    if (const json* a = Array(j, "miniMapColorList")) {
        for (const json& c : *a) {
            bool ok = c.is_array() && c.size() == 4;
            // The type is tested before get<int>(), which throws on a text. The loop ends at the
            // first bad component.
            for (size_t i = 0; ok && i < 4; ++i) ok = c[i].is_number_integer() && c[i].get<int>() >= 0 && c[i].get<int>() <= 255;
            if (!ok) {
                spdlog::error("{}: minimap colour {} is not four bytes; black is used", source, d.miniMapColorList.size());
                // A bad colour still takes its place, because colours are found by position: if
                // entry 2 is bad, entry 3 must stay entry 3. For the same reason the list's size
                // is the index of the entry in the message above.
                d.miniMapColorList.push_back(Rgba8{});
                continue;
            }
            d.miniMapColorList.push_back(Rgba8{c[0].get<uint8_t>(), c[1].get<uint8_t>(), c[2].get<uint8_t>(), c[3].get<uint8_t>()});
        }
    }
    if (auto s = j.find("miniMapSlider"); s != j.end() && s->is_object()) {
        d.sliderMin = Num(*s, "minValue", d.sliderMin);
        d.sliderMax = Num(*s, "maxValue", d.sliderMax);
        d.sliderValue = Num(*s, "value", d.sliderValue);
    }
    // Both ends are replaced together. A file with minValue 5 and no maxValue compares 5 with the
    // default 4, fails, and gets 1 to 4.
    if (!(d.sliderMin > 0.0f && d.sliderMax >= d.sliderMin)) {
        spdlog::error("{}: the minimap slider needs 0 < min <= max; 1 to 4 is used", source);
        d.sliderMin = 1.0f;
        d.sliderMax = 4.0f;
    }
    // A start value outside the range goes to the minimum, not to the nearer end: 6 in a range of
    // 1 to 4 becomes 1.
    if (!(d.sliderValue >= d.sliderMin && d.sliderValue <= d.sliderMax)) d.sliderValue = d.sliderMin;
    return d;
}

void WorldSceneData::Validate(int drillRows, int sozaiRows, int itemRows) {
    for (size_t i = 0; i < underMapContents.size(); ++i) {
        UnderMapRow& r = underMapContents[i];
        r.valid = r.drillNum == -1 || (r.drillNum >= 0 && r.drillNum < drillRows);
        if (!r.valid) spdlog::error("under-map row {}: drill row {} does not exist; the row is hidden", i, r.drillNum);
    }
    // Counts the course rows whether valid or not. Hidden rows keep their place, so a level still
    // points at the same row.
    const int courses = static_cast<int>(timeAtkContents.size());
    for (size_t i = 0; i < timeAtkContents.size(); ++i) {
        TimeAtkRow& r = timeAtkContents[i];
        r.valid = r.selectMapNum >= 100 && r.selectMapNum <= 199 && r.value >= 0;
        if (!r.valid) {
            spdlog::error("course row {}: map {} is not a course or the price {} is negative; the row is hidden", i,
                          r.selectMapNum, r.value);
        }
    }
    for (RaceGoalRow& g : raceGoals) {
        g.valid = g.raceStageLevel >= 1 && g.raceStageLevel <= courses;
        if (!g.valid) {
            spdlog::error("course goal of map {}: raceStageLevel {} lies outside 1 to {}; the goal keeps no record", g.mapNumber,
                          g.raceStageLevel, courses);
            continue;
        }
        // A bad present costs the goal nothing else: its amount becomes 0 and the goal stays
        // valid. Goals already rejected do not get this far.
        for (RacePresent* p : {&g.clearPresent, &g.speedClearPresent}) {
            if (!PresentOk(*p, sozaiRows, itemRows)) {
                spdlog::error("course goal of map {}: present {} {} x {} does not exist; none is given", g.mapNumber, p->syurui,
                              p->presentNum, p->amount);
                p->amount = 0;
            }
        }
    }
    if (miniMapColorList.size() != MINIMAP_COLOR_COUNT) {
        spdlog::error("the minimap has {} colours instead of {}; missing ones are black", miniMapColorList.size(),
                      MINIMAP_COLOR_COUNT);
        // Also shortens a list that is too long, so exactly eight entries remain either way.
        miniMapColorList.resize(MINIMAP_COLOR_COUNT, Rgba8{});
    }
}

const RaceGoalRow* WorldSceneData::GoalOf(int mapNumber) const {
    for (const RaceGoalRow& g : raceGoals) {
        // The first row of the map decides. If it is invalid the answer is null, even when a later
        // row has the same map number.
        if (g.mapNumber == mapNumber) return g.valid ? &g : nullptr;
    }
    return nullptr;
}

// An empty optional brings back the file's data. Get() returns an override as it is, without
// Validate(), so a test that needs checked rows calls that itself. References taken from an
// earlier override must not be used after this call.
void WorldSceneData::SetForTests(std::optional<WorldSceneData> d) { Override() = std::move(d); }

const WorldSceneData& WorldSceneData::Get() {
    if (Override()) return *Override();
    static bool checked = false;
    static WorldSceneData loaded = [] {
        const std::string path = engine::Settings::Get().dataDir + "/scenes/world.json";
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        if (in) ss << in.rdbuf();
        else spdlog::error("scene data {} is missing", path);
        // A missing file is parsed as an empty object: the rows stay empty, the slider keeps its
        // defaults, and no second error about the JSON follows.
        WorldSceneData d = FromJsonText(in ? ss.str() : std::string("{}"), path);
        return d;
    }();
    // Checked against the tables once they are loaded.
    ResourcesMaster* rm = ResourcesMaster::Instance();
    // Tried on each call until all three tables exist, then done once, so a bad row is logged
    // once. The rows are changed in place, and references handed out earlier see the new valid
    // flags.
    if (!checked && rm && rm->drillTable && rm->sozaiTable && rm->itemTable) {
        checked = true;
        loaded.Validate(static_cast<int>(rm->drillTable->masters.size()), static_cast<int>(rm->sozaiTable->masters.size()),
                        static_cast<int>(rm->itemTable->masters.size()));
    }
    return loaded;
}

}  // namespace game
