#pragma once
// Player IDs and take-over passwords: characters drawn uniformly from the digits and the
// lower-case letters without i, l and o, from the cryptographic random source.
#include <string>
#include <string_view>

namespace game {

class PasswordGenerator {
public:
    static constexpr std::string_view passwordChars = "0123456789abcdefghjkmnpqrstuvwxyz";
    static constexpr int USER_ID_LENGTH = 12;
    static constexpr int PASSWORD_LENGTH = 9;

    // length characters (none for length <= 0).
    static std::string GeneratePassword(int length);
};

}  // namespace game
