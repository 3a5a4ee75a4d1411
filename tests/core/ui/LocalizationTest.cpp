/*
 * Checks text lookup, table loading and the choice of language in LocalizationManager. The lookups
 * and the key comparison use the game's real string files, so a translation missing from one
 * language fails here, while the malformed tables are given as text in the test. Loading fills the
 * tables of one manager, and the getters then read from them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "core/ui/LocalizationManager.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"

namespace game {
namespace {

// Built from a path fixed at compile time, so the tests do not depend on the working directory.
const std::string kStrings = std::string(VELMORA_SOURCE_DIR) + "/data/strings";

TEST(LocalizationTest, UnknownKeyGivesEmptyTextFromEveryTable) {
    engine::Game game;
    auto* loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationManager>();
    ASSERT_TRUE(loc->Load(kStrings, "en"));
    // A known key comes first, to show that the empty results below are not simply due to a table
    // that failed to load.
    EXPECT_EQ(loc->GetLocalizedCautionValue("ボスの気配"), "You sense a boss nearby...");
    for (auto get : {&LocalizationManager::GetLocalizedHomeValue, &LocalizationManager::GetLocalizedKakinValue,
                     &LocalizationManager::GetLocalizedCautionValue, &LocalizationManager::GetLocalizedNameValue,
                     &LocalizationManager::GetLocalizedNpcValue}) {
        EXPECT_EQ((loc->*get)("存在しないキー"), "");
    }
    // The first manager stays the instance.
    auto* second = engine::GameObject::Create("Loc2")->AddComponent<LocalizationManager>();
    EXPECT_EQ(LocalizationManager::Instance(), loc);
    (void)second;
}

TEST(LocalizationTest, BothLanguagesHaveTheSameKeysInEveryTable) {
    for (const char* table : LocalizationManager::kTableNames) {
        std::set<std::string> keys[2];
        int i = 0;
        for (const char* lang : {"ja", "en"}) {
            std::ifstream in(kStrings + "/" + lang + "/" + table + ".json");
            ASSERT_TRUE(in) << lang << "/" << table;
            // Exceptions are switched off: broken JSON yields a discarded value, which is not an
            // object, so the next check reports the file by name.
            nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            ASSERT_TRUE(doc.is_object()) << lang << "/" << table;
            for (auto it = doc.begin(); it != doc.end(); ++it) {
                EXPECT_TRUE(it.value().is_string() && !it.value().get<std::string>().empty()) << lang << "/" << table << " " << it.key();
                keys[i].insert(it.key());
            }
            ++i;
        }
        // Comparing whole sets catches a key missing on either side.
        EXPECT_EQ(keys[0], keys[1]) << table;
    }
}

TEST(LocalizationTest, LocaleChoice) {
    // Without a stored choice the flag decides, true giving "ja". A stored choice wins over the
    // flag.
    EXPECT_EQ(LocalizationManager::ChooseLocale(std::nullopt, true), "ja");
    EXPECT_EQ(LocalizationManager::ChooseLocale(std::nullopt, false), "en");
    EXPECT_EQ(LocalizationManager::ChooseLocale(std::string("en"), true), "en");
    EXPECT_EQ(LocalizationManager::ChooseLocale(std::string("ja"), false), "ja");
}

TEST(LocalizationTest, MalformedTableIsEmptyAndReported) {
    engine::Game game;
    auto* loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationManager>();
    EXPECT_FALSE(loc->LoadTableText(LocalizationManager::Home, "[1, 2]"));
    EXPECT_EQ(loc->GetLocalizedHomeValue("はい"), "");
    // The number is reported through the false result, yet the valid entry beside it is still
    // loaded.
    EXPECT_FALSE(loc->LoadTableText(LocalizationManager::Home, R"({"はい": 3, "いいえ": "No"})"));
    EXPECT_EQ(loc->GetLocalizedHomeValue("いいえ"), "No");
}

}  // namespace
}  // namespace game
