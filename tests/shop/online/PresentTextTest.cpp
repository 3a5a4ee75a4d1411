// What the gift-code screen tells the player for each answer, in both languages: every
// text from the string tables, the server's own grant message as it came.
#include <gtest/gtest.h>

#include "core/ui/LocalizationManager.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "shop/online/PresentPanel.h"

namespace game {
namespace {

TEST(PresentTextTest, EachStatusReadsInTheChosenLanguage) {
    struct Case {
        const char* lang;
        int status;
        const char* serverMessage;
        const char* text;
    };
    const Case cases[] = {
        {"en", 2, "", "You received a gift!"},
        {"en", 2, "ようこそ！", "You received a gift!\nようこそ！"},
        {"en", 1, "", "That gift code is not valid."},  // also an expired code
        {"en", 3, "", "That gift code has already been used."},
        {"en", 0, "", "Could not reach the server. Please try again later."},
        {"ja", 2, "", "プレゼントを受け取った"},
        {"ja", 2, "Welcome!", "プレゼントを受け取った\nWelcome!"},
        {"ja", 1, "", "無効なギフトコードです。"},
    };
    for (const Case& c : cases) {
        engine::Game game;
        auto* loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationManager>();
        ASSERT_TRUE(loc->Load(std::string(VELMORA_SOURCE_DIR) + "/data/strings", c.lang));
        EXPECT_EQ(PresentPanel::StatusText(c.status, c.serverMessage), c.text) << c.lang << " " << c.status;
    }
}

}  // namespace
}  // namespace game
