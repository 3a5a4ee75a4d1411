#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// One row of the fish ranking. Every field is text; name is another player's text and is
// shown as plain text only, never as rich text.
class ServerFishData {
public:
    std::string uid;
    std::string fish;      // fish table row
    std::string fishsize;  // hundredths of a centimetre
    std::string name;

    // nullopt unless every field is there, and fish and fishsize are 32-bit integers.
    static std::optional<ServerFishData> FromJson(const nlohmann::json& obj);
};

}  // namespace game
