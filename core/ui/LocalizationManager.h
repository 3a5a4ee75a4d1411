#pragma once
// Texts by Japanese key from the five string tables (home, kakin, caution, name, npc),
// in the selected language. Tables are JSON objects key -> text, one file per table and
// language: <dataDir>/strings/<locale>/<table>.json. A missing key gives "".
#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/util/SingleInstance.h"
#include "engine/runtime/Component.h"

namespace game {

// The instance is the first manager to wake; a later one stays idle beside it. Not kept
// across scene loads by itself. When it wakes it reads the tables of the chosen locale
// from the staged data folder (Settings::dataDir).
class LocalizationManager : public engine::Component, public SingleInstance<LocalizationManager> {
public:
    enum Table {
        Home = 0,
        Kakin,
        Caution,
        Name,
        Npc,
        kTableCount
    };
    static constexpr std::array<const char*, kTableCount> kTableNames{"home", "kakin", "caution", "name", "npc"};

    // "ja" when the settings ask for it or, without a setting, when the device speaks
    // Japanese; "en" otherwise.
    static std::string ChooseLocale(const std::optional<std::string>& settingLang, bool systemJapanese);

    void Awake() override;
    void OnDestroy() override;

    // Reads the five tables of locale from stringsDir (e.g. "<dataDir>/strings").
    // A missing or malformed table is logged and left empty. Returns false when any
    // table could not be read.
    bool Load(const std::string& stringsDir, const std::string& locale);
    // The same from text (tests and tools): table name -> JSON object text.
    bool LoadTableText(Table table, const std::string& jsonText);

    const std::string& selectedLocale() const { return locale_; }
    bool localeSelected() const { return !locale_.empty(); }

    std::string GetLocalizedHomeValue(const std::string& key) const { return Get(Home, key); }
    std::string GetLocalizedKakinValue(const std::string& key) const { return Get(Kakin, key); }
    std::string GetLocalizedCautionValue(const std::string& key) const { return Get(Caution, key); }
    std::string GetLocalizedNameValue(const std::string& key) const { return Get(Name, key); }
    std::string GetLocalizedNpcValue(const std::string& key) const { return Get(Npc, key); }
    std::string Get(Table table, const std::string& key) const;

    // The one language rule of every text the player reads (string tables, table names,
    // scene-data names, NPC talk): the locale whose tables the manager loaded, else the
    // language the player chose (Settings::lang), else the device's.
    static std::string ChosenLocale();
    static bool JapaneseChosen() { return ChosenLocale() == "ja"; }

    // Lookups without a manager answer "" (for callers that may run before it exists).
    static std::string HomeText(const std::string& key);
    static std::string CautionText(const std::string& key);

private:
    std::string locale_;
    std::array<std::unordered_map<std::string, std::string>, kTableCount> tables_;
};

}  // namespace game
