/*
 * Picks a language, loads its five tables from disk and answers lookups by key. Awake claims the
 * single instance and loads; the static helpers go through that instance and still give an answer
 * before it exists. A table is cleared before it is filled, so a failed load leaves no texts of an
 * earlier language behind.
 */
#include "core/ui/LocalizationManager.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <sstream>

#include "engine/config/Settings.h"
#include "engine/device/Device.h"
#include "engine/json/Json.h"
#include "engine/runtime/Object.h"

namespace game {

std::string LocalizationManager::ChooseLocale(const std::optional<std::string>& settingLang, bool systemJapanese) {
    // A setting wins over the device: "fr" on a Japanese device gives "en".
    if (settingLang) return *settingLang == "ja" ? "ja" : "en";
    return systemJapanese ? "ja" : "en";
}

void LocalizationManager::Awake() {
    // A later manager returns here with no tables and no locale. With an empty data folder the
    // first one loads nothing either, and ChosenLocale falls back to the settings.
    if (!ClaimInstance(this, Keep::InItsScene, Later::StaysIdle)) return;
    const engine::Settings& settings = engine::Settings::Get();
    if (!settings.dataDir.empty()) {
        Load(settings.dataDir + "/strings", ChooseLocale(settings.lang, engine::Device::IsSystemLanguageJapanese()));
    }
}

void LocalizationManager::OnDestroy() { ReleaseInstance(this); }

bool LocalizationManager::LoadTableText(Table table, const std::string& jsonText) {
    if (table < 0 || table >= kTableCount) return false;
    auto& out = tables_[static_cast<size_t>(table)];
    out.clear();
    nlohmann::json doc = engine::json::Parse(jsonText);
    if (doc.is_discarded() || !doc.is_object()) {
        spdlog::error("string table {}: not a JSON object", kTableNames[static_cast<size_t>(table)]);
        return false;
    }
    bool ok = true;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // One bad entry makes the result false, but the remaining texts are still taken.
        if (!it.value().is_string()) {
            spdlog::error("string table {}: entry '{}' is not a text", kTableNames[static_cast<size_t>(table)], it.key());
            ok = false;
            continue;
        }
        out.emplace(it.key(), it.value().get<std::string>());
    }
    return ok;
}

bool LocalizationManager::Load(const std::string& stringsDir, const std::string& locale) {
    // Set before reading, so the locale counts as selected even when tables fail to load.
    locale_ = locale;
    bool ok = true;
    for (int t = 0; t < kTableCount; ++t) {
        const std::string path = stringsDir + "/" + locale + "/" + kTableNames[static_cast<size_t>(t)] + ".json";
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            spdlog::error("string table missing: {}", path);
            tables_[static_cast<size_t>(t)].clear();
            ok = false;
            continue;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        // LoadTableText stands left of && so that it runs even after an earlier table failed; the
        // other way round, the remaining tables would be skipped.
        ok = LoadTableText(static_cast<Table>(t), ss.str()) && ok;
    }
    return ok;
}

std::string LocalizationManager::Get(Table table, const std::string& key) const {
    if (table < 0 || table >= kTableCount) return {};
    const auto& m = tables_[static_cast<size_t>(table)];
    auto it = m.find(key);
    return it == m.end() ? std::string() : it->second;
}

std::string LocalizationManager::ChosenLocale() {
    if (const LocalizationManager* l = Instance(); l && l->localeSelected()) return l->selectedLocale();
    return ChooseLocale(engine::Settings::Get().lang, engine::Device::IsSystemLanguageJapanese());
}

std::string LocalizationManager::HomeText(const std::string& key) {
    const LocalizationManager* l = Instance();
    return l ? l->GetLocalizedHomeValue(key) : std::string();
}

std::string LocalizationManager::CautionText(const std::string& key) {
    const LocalizationManager* l = Instance();
    return l ? l->GetLocalizedCautionValue(key) : std::string();
}

}  // namespace game
