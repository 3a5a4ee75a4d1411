/*
 * Loads the status menu's tunable data (artifact rows, slot prices, step lists and preset count)
 * from a JSON file over built-in defaults. Get reads the file once and passes its text to
 * FromJsonText, which starts from a default StatusSceneData and replaces only values that pass
 * their checks. A bad or missing entry therefore costs that entry alone, and the caller still
 * receives a complete object.
 */
#include "progression/status/StatusSceneData.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/config/Settings.h"

namespace game {

namespace {

// A key that is missing or holds something other than a string yields the fallback; callers pass
// the current value, so the built-in text survives.
std::string Str(const nlohmann::json& o, const char* key, const std::string& fallback) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// A multiplier's step list: whole steps from 1 to INT32_MAX; the built-in list stays
// when the key is missing or any step is not such a number.
void ReadSteps(const nlohmann::json& j, const char* key, const std::string& source, std::vector<int64_t>& out) {
    auto s = j.find(key);
    if (s == j.end()) return;
    std::vector<int64_t> read;
    if (s->is_array()) {
        for (const auto& v : *s) {
            if (v.is_number_integer() && v.get<int64_t>() > 0 && v.get<int64_t>() <= INT32_MAX) read.push_back(v.get<int64_t>());
        }
    }
    // Comparing the counts catches rejected entries: [1, 10, 0] yields two accepted steps out of
    // three, so the whole list is refused. An empty array is refused too.
    if (read.empty() || read.size() != s->size()) {
        spdlog::warn("{}: {} needs whole steps above 0; the built-in steps are used", source, key);
    } else {
        out = std::move(read);
    }
}

}  // namespace

StatusSceneData StatusSceneData::FromJsonText(const std::string& text, const std::string& source) {
    StatusSceneData d;
    // With exceptions turned off, malformed text gives a discarded value, not a throw; an empty
    // file ends up here as well.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        spdlog::warn("{}: not a JSON object; the built-in status data is used", source);
        return d;
    }
    if (auto a = j.find("Artifacts"); a != j.end() && a->is_array()) {
        // Entries match rows by position. Surplus entries are ignored, a short list leaves the
        // later rows built in, and an entry that is not an object is skipped without shifting
        // those after it.
        for (size_t i = 0; i < a->size() && i < d.artifacts.size(); ++i) {
            const auto& o = (*a)[i];
            if (!o.is_object()) continue;
            ArtifactRow& r = d.artifacts[i];
            r.kokuinName = Str(o, "kokuinName", r.kokuinName);
            r.kokuinName_en = Str(o, "kokuinName_en", r.kokuinName_en);
            r.hideTitle = Str(o, "hideTitle", r.hideTitle);
            r.hideTitle_en = Str(o, "hideTitle_en", r.hideTitle_en);
            if (auto k = o.find("kisoValue"); k != o.end()) {
                if (k->is_number_integer() && k->get<int64_t>() > 0) {
                    r.kisoValue = k->get<int64_t>();
                } else {
                    spdlog::warn("{}: artifact {} needs a kisoValue above 0; 1 is used", source, i);
                }
            }
            if (auto m = o.find("MaxLevel"); m != o.end()) {
                // Zero is accepted here, unlike kisoValue, which must be at least 1. The range is
                // checked in 64 bits before narrowing to int.
                if (m->is_number_integer() && m->get<int64_t>() >= 0 && m->get<int64_t>() <= 1'000'000) {
                    r.MaxLevel = m->get<int>();
                } else {
                    spdlog::warn("{}: artifact {} MaxLevel out of range; 50 is used", source, i);
                }
            }
            if (auto t = o.find("isToggleDisable"); t != o.end() && t->is_boolean()) r.isToggleDisable = t->get<bool>();
        }
    }
    if (auto p = j.find("SlotPrices"); p != j.end()) {
        // All prices are checked before any is copied, so one bad price cannot leave a mix of file
        // and built-in values. The count must match exactly, and a price of 0 is allowed.
        bool ok = p->is_array() && p->size() == d.slotPrices.size();
        for (size_t i = 0; ok && i < p->size(); ++i) ok = (*p)[i].is_number_integer() && (*p)[i].get<int64_t>() >= 0 &&
                                                          (*p)[i].get<int64_t>() <= INT32_MAX;
        if (ok) {
            for (size_t i = 0; i < p->size(); ++i) d.slotPrices[i] = (*p)[i].get<int>();
        } else {
            spdlog::warn("{}: SlotPrices needs ten whole prices; the built-in prices are used", source);
        }
    }
    ReadSteps(j, "FuriwakeSteps", source, d.furiwakeSteps);
    ReadSteps(j, "BombSteps", source, d.bombSteps);
    if (auto n = j.find("PresetCount"); n != j.end()) {
        if (n->is_number_integer() && n->get<int>() >= 1 && n->get<int>() <= 10) {
            d.presetCount = n->get<int>();
        } else {
            spdlog::warn("{}: PresetCount needs 1 to 10; 3 is used", source);
        }
    }
    return d;
}

const StatusSceneData& StatusSceneData::Get() {
    // The static local is initialised on the first call only, so later edits to the file have no
    // effect until the program restarts. The returned reference stays valid for callers to keep
    // while the program runs.
    static StatusSceneData loaded = [] {
        const std::string path = engine::Settings::Get().dataDir + "/scenes/status.json";
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            spdlog::warn("status scene data {} is missing; the built-in data is used", path);
            return StatusSceneData{};
        }
        std::stringstream ss;
        ss << in.rdbuf();
        return FromJsonText(ss.str(), path);
    }();
    return loaded;
}

}  // namespace game
