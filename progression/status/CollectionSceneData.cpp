/*
 * Loads the collection lists' scene data once and hands out the same object afterwards.
 * FromJsonText starts from the built-in defaults and replaces what the file supplies validly, so a
 * bad or absent entry falls back on its own without discarding the rest.
 */
#include "progression/status/CollectionSceneData.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "progression/drill/Workshop.h"

namespace game {

namespace {

// A list of texts, or nothing (logged) when the entry is not one.
std::vector<std::string> Texts(const nlohmann::json& j, const char* key, const std::string& source) {
    std::vector<std::string> out;
    auto it = j.find(key);
    if (it == j.end()) return out;
    if (!it->is_array()) {
        spdlog::warn("{}: {} is not a list of texts", source, key);
        return out;
    }
    // An entry that is not a text becomes an empty one instead of being dropped, so the later
    // descriptions keep their row numbers.
    for (const auto& v : *it) out.push_back(v.is_string() ? v.get<std::string>() : std::string());
    return out;
}

}  // namespace

std::vector<std::string> CollectionSceneData::FishDiscs(bool english) const {
    // The fallback is for the list as a whole: a present English list with empty entries is
    // returned as it is.
    return english && !fishDisc_en.empty() ? fishDisc_en : fishDisc;
}

CollectionSceneData CollectionSceneData::FromJsonText(const std::string& text, const std::string& source) {
    CollectionSceneData d;
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // catches.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        spdlog::warn("{}: not a JSON object; the built-in collection data is used", source);
        return d;
    }
    if (auto s = j.find("SoubiRows"); s != j.end()) {
        std::vector<int> rows;
        // The list is taken whole or not at all: one bad entry keeps the built-in rows. An empty
        // array passes and leaves the equipment list without rows.
        bool ok = s->is_array();
        for (size_t i = 0; ok && i < s->size(); ++i) {
            // The range is tested in 64 bits before narrowing to int; otherwise 4294967349 could
            // turn into the valid-looking row 53.
            ok = (*s)[i].is_number_integer() && (*s)[i].get<int64_t>() >= 0 && (*s)[i].get<int64_t>() < 100000;
            if (ok) rows.push_back((*s)[i].get<int>());
        }
        if (ok) {
            d.soubiRows = std::move(rows);
        } else {
            spdlog::warn("{}: SoubiRows needs material rows; the built-in rows are used", source);
        }
    }
    d.fishDisc = Texts(j, "FishDisc", source);
    d.fishDisc_en = Texts(j, "FishDisc_en", source);
    return d;
}

const CollectionSceneData& CollectionSceneData::Get() {
    // The static is initialised on the first call, so later edits to the file have no effect until
    // the program restarts.
    static CollectionSceneData loaded = [] {
        auto file = workshop::ReadSceneFile("collection.json", "collection scene data");
        return file ? FromJsonText(file->second, file->first) : CollectionSceneData{};
    }();
    return loaded;
}

}  // namespace game
