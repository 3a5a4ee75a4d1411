/*
 * Loads the sound tables from JSON: LoadFile reads the whole file and hands its text to Parse,
 * which fills the five tables through ReadTable. The result is all or nothing, so one bad table
 * discards those already read and the caller can keep what it had.
 */
#include "core/audio/SoundTables.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <sstream>

#include "engine/json/Json.h"

namespace game {

namespace {
bool ReadTable(const nlohmann::json& doc, const char* key, std::vector<std::string>& out) {
    auto it = doc.find(key);
    // A missing key counts as success and leaves out empty.
    if (it == doc.end()) return true;
    if (!it->is_array()) {
        spdlog::error("sound tables: {} is not an array", key);
        return false;
    }
    for (const auto& e : *it) {
        // An entry's position is its sound number, so a silent number needs "" in its place; null
        // is rejected here, and leaving the entry out would shift all later numbers.
        if (!e.is_string()) {
            spdlog::error("sound tables: an entry of {} is not a string", key);
            return false;
        }
        out.push_back(e.get<std::string>());
    }
    return true;
}
}  // namespace

std::optional<SoundTables> SoundTables::Parse(const std::string& jsonText) {
    nlohmann::json doc = engine::json::Parse(jsonText);
    if (doc.is_discarded() || !doc.is_object()) {
        spdlog::error("sound tables: not a JSON object");
        return std::nullopt;
    }
    SoundTables t;
    if (!ReadTable(doc, "BGM", t.BGM) || !ReadTable(doc, "SystemSE", t.SystemSE) ||
        !ReadTable(doc, "LongSE", t.LongSE) || !ReadTable(doc, "BattleSE", t.BattleSE) ||
        !ReadTable(doc, "OtherSE", t.OtherSE)) {
        return std::nullopt;
    }
    return t;
}

std::optional<SoundTables> SoundTables::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        spdlog::error("sound tables: cannot read {}", path);
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str());
}

}  // namespace game
