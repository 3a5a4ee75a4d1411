#pragma once
#include <string>
#include <string_view>

namespace game {

// The player ID and the take-over password: characters drawn from the cryptographic
// random source out of the 33 characters below (no i, l or o).
class PlayerCode {
public:
    static constexpr std::string_view passwordChars = "0123456789abcdefghjkmnpqrstuvwxyz";
    static constexpr int USER_ID_LENGTH = 12;
    static constexpr int PASSWORD_LENGTH = 9;

    static std::string Generate(int length);
    static std::string NewUserId() { return Generate(USER_ID_LENGTH); }
    static std::string NewTakeOverPassword() { return Generate(PASSWORD_LENGTH); }
    // A player ID as made here: USER_ID_LENGTH characters of the alphabet above.
    static bool IsUserId(std::string_view id) {
        return id.size() == static_cast<size_t>(USER_ID_LENGTH) && id.find_first_not_of(passwordChars) == std::string_view::npos;
    }
};

}  // namespace game
