#pragma once
// Reading the game server's replies: everything is checked before it is used.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

class ServerReply {
public:
    // A whole decimal integer in 32 bits, white space around it allowed ("29\n").
    static std::optional<int> ParseInt(const std::string& text);
    // A JSON string, or a JSON integer written as decimal text; nullopt otherwise.
    static std::optional<std::string> TextField(const nlohmann::json& obj, const char* key);
    // A JSON integer, or a JSON string holding a decimal integer, within 32 bits.
    static std::optional<int> IntField(const nlohmann::json& obj, const char* key);
};

}  // namespace game
