/*
 * Turns the hero's scene JSON into a HeroSceneData whose fields start at their defaults. The small
 * readers each overwrite one field when its key holds the right kind of value, so a partial or
 * partly wrong file still gives a complete layout. FromJsonText does the parsing, LoadFile adds
 * the disk read and falls back to defaults, and Get caches the result for the life of the process.
 * A value set through SetForTests takes precedence over that cache.
 */
#include "field/hero/HeroSceneData.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/config/Settings.h"

namespace game {

namespace {

using nlohmann::json;

// Like the readers below, leaves out untouched when the key is absent or of another type; that is
// how the defaults survive. Whole numbers are accepted too.
void ReadFloat(const json& j, const char* key, float& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_number()) out = it->get<float>();
}
// Takes integers only: 101 is read, while 101.0 or "101" leaves the default in place.
void ReadInt(const json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_number_integer()) out = it->get<int>();
}
void ReadBool(const json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_boolean()) out = it->get<bool>();
}
void ReadString(const json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}
// Writes out only after both elements have passed, so a bad pair never leaves half a position. The
// result lets the bukiPosList loop notice a failure, which ReadVec2 ignores.
bool Vec2(const json& v, engine::Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}
void ReadVec2(const json& j, const char* key, engine::Vector2& out) {
    auto it = j.find(key);
    if (it != j.end()) Vec2(*it, out);
}
void ReadVec3(const json& j, const char* key, engine::Vector3& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 3) return;
    // All three elements are checked before any is assigned, so the vector changes whole or not at
    // all.
    for (const auto& e : *it)
        if (!e.is_number()) return;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}
// All or nothing: one element that is not a string keeps the whole old list. An empty array is
// valid and does replace the list with an empty one.
void ReadStrings(const json& j, const char* key, std::vector<std::string>& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    std::vector<std::string> v;
    for (const auto& e : *it) {
        if (!e.is_string()) return;
        v.push_back(e.get<std::string>());
    }
    out = std::move(v);
}

// The storage is a function-local static, so it is built on first use and does not depend on the
// order in which globals are initialised.
std::optional<HeroSceneData>& Override() {
    static std::optional<HeroSceneData> data;
    return data;
}

}  // namespace

std::optional<HeroSceneData> HeroSceneData::FromJsonText(const std::string& text, const std::string& source) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next test catches together with a root that is not an object.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        spdlog::error("{}: not a hero scene description", source);
        return std::nullopt;
    }
    HeroSceneData d;
    ReadFloat(j, "pixelsPerUnit", d.pixelsPerUnit);
    ReadInt(j, "sortingOrder", d.sortingOrder);
    ReadVec2(j, "imageParentPos", d.imageParentPos);
    if (auto it = j.find("bukiPosList"); it != j.end() && it->is_array() && it->size() == 4) {
        // The pairs go into a temporary list first, so a single bad one keeps all four default
        // positions instead of mixing old and new poses.
        std::array<engine::Vector2, 4> list{};
        bool ok = true;
        for (size_t i = 0; i < 4; ++i) ok = Vec2((*it)[i], list[i]) && ok;
        if (ok) d.bukiPosList = list;
        else spdlog::warn("{}: bukiPosList needs four [x, y] pairs", source);
    }
    ReadFloat(j, "bukiScale", d.bukiScale);
    ReadBool(j, "bukiFlipX", d.bukiFlipX);
    ReadVec3(j, "cameraPoint", d.cameraPoint);
    ReadVec2(j, "heroCenterPos", d.heroCenterPos);
    ReadVec2(j, "damageTextPos", d.damageTextPos);
    ReadVec2(j, "hokoriPos", d.hokoriPos);
    ReadVec2(j, "attentionPos", d.attentionPos);
    ReadVec2(j, "hpBarPos", d.hpBarPos);
    ReadVec2(j, "hpBarSize", d.hpBarSize);
    ReadVec2(j, "duraBarPos", d.duraBarPos);
    ReadVec2(j, "duraBarSize", d.duraBarSize);
    ReadVec2(j, "captionPos", d.captionPos);
    ReadVec2(j, "captionSize", d.captionSize);
    ReadFloat(j, "captionFontSize", d.captionFontSize);
    ReadFloat(j, "captionOutline", d.captionOutline);
    if (auto it = j.find("swing"); it != j.end() && it->is_object()) {
        ReadFloat(*it, "length", d.swingLength);
        ReadFloat(*it, "arc", d.swingArc);
        ReadFloat(*it, "lunge", d.swingLunge);
    }
    ReadString(j, "deadImage", d.deadImage);
    ReadString(j, "attentionImage", d.attentionImage);
    ReadString(j, "hokoriImage", d.hokoriImage);
    if (auto it = j.find("walkAnimation"); it != j.end() && it->is_object()) {
        ReadFloat(*it, "length", d.walkClipLength);
        if (auto e = it->find("events"); e != it->end() && e->is_array()) {
            std::vector<float> ev;
            // Entries that are not numbers are dropped one by one: [0, "x", 0.3] gives events at 0
            // and 0.3. An empty array leaves the clip without events.
            for (const auto& t : *e)
                if (t.is_number()) ev.push_back(t.get<float>());
            d.walkEvents = ev;
        }
    }
    ReadStrings(j, "seireList", d.seireList);
    ReadStrings(j, "syurikenList", d.syurikenList);
    if (auto it = j.find("seireLevels"); it != j.end() && it->is_array()) {
        std::vector<std::vector<Spirit>> levels;
        for (const auto& level : *it) {
            // A level that is not an array still adds an empty entry, because the index is the
            // level: with [[..], null, [..]] the third list must stay level 3.
            std::vector<Spirit> spirits;
            if (level.is_array()) {
                for (const auto& sp : level) {
                    if (!sp.is_object()) continue;
                    // Starts from the Spirit defaults, so an object with just "start": 2 gets
                    // radius 1.1.
                    Spirit one;
                    ReadInt(sp, "start", one.startPosition);
                    ReadFloat(sp, "radius", one.radius);
                    spirits.push_back(one);
                }
            }
            levels.push_back(std::move(spirits));
        }
        d.seireLevels = std::move(levels);
    }
    if (auto it = j.find("syurikenLevels"); it != j.end() && it->is_array()) {
        std::vector<std::vector<float>> levels;
        for (const auto& level : *it) {
            // As with the spirits, a malformed level becomes an empty list so that later levels
            // keep their index.
            std::vector<float> times;
            if (level.is_array()) {
                for (const auto& t : level)
                    if (t.is_number()) times.push_back(t.get<float>());
            }
            levels.push_back(std::move(times));
        }
        d.syurikenLevels = std::move(levels);
    }
    ReadString(j, "seireImage", d.seireImage);
    ReadVec2(j, "atkBarPos", d.atkBarPos);
    ReadVec2(j, "atkBarSize", d.atkBarSize);
    if (auto it = j.find("joystick"); it != j.end() && it->is_object()) {
        ReadFloat(*it, "size", d.joystickSize);
        ReadFloat(*it, "handleSize", d.joystickHandleSize);
        ReadFloat(*it, "handleRange", d.joystickHandleRange);
        ReadFloat(*it, "deadZone", d.joystickDeadZone);
        ReadString(*it, "axisOptions", d.joystickAxis);
        ReadBool(*it, "snapX", d.joystickSnapX);
        ReadBool(*it, "snapY", d.joystickSnapY);
    }
    // Runs after all the reads, so a zero or negative length from the file cannot get past it.
    if (!(d.walkClipLength > 0.0f)) {
        spdlog::warn("{}: the walk clip needs a length above 0; 0.6 s is used", source);
        d.walkClipLength = 0.6f;
    }
    return d;
}

HeroSceneData HeroSceneData::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        spdlog::warn("hero scene data {} is missing; the built-in layout is used", path);
        return HeroSceneData{};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // A parse failure has already been logged by FromJsonText, so the defaults are returned here
    // without a second message.
    if (auto d = FromJsonText(ss.str(), path)) return *d;
    return HeroSceneData{};
}

const HeroSceneData& HeroSceneData::Get() {
    // The override is tested on each call, ahead of the cache, so a test can set or clear it at
    // any time. Its reference points into the optional and must not be kept across SetForTests.
    if (Override()) return *Override();
    static HeroSceneData loaded = LoadFile(engine::Settings::Get().dataDir + "/scenes/hero.json");
    return loaded;
}

void HeroSceneData::SetForTests(std::optional<HeroSceneData> data) { Override() = std::move(data); }

}  // namespace game
