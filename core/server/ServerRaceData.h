#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// One row of the race ranking. Every field is text; name is another player's text and is
// shown as plain text only, never as rich text.
class ServerRaceData {
public:
    std::string uid;
    std::string crono1;     // milliseconds
    std::string cronorank;  // race stage level minus 1
    std::string name;

    // nullopt unless every field is there, and crono1 and cronorank are 32-bit integers.
    static std::optional<ServerRaceData> FromJson(const nlohmann::json& obj);
};

}  // namespace game
