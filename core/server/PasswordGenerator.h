#pragma once
// Player IDs and take-over passwords, under the name the server client uses. The draw
// itself is PlayerCode's (the digits and the lower-case letters without i, l and o,
// from the cryptographic random source), so there is one generator in the game.
#include <string>
#include <string_view>

#include "core/util/PlayerCode.h"

namespace game {

class PasswordGenerator {
public:
    static constexpr std::string_view passwordChars = PlayerCode::passwordChars;
    static constexpr int USER_ID_LENGTH = PlayerCode::USER_ID_LENGTH;
    static constexpr int PASSWORD_LENGTH = PlayerCode::PASSWORD_LENGTH;

    // length characters (none for length <= 0).
    static std::string GeneratePassword(int length);
};

}  // namespace game
