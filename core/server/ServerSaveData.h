#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// One stored take-over save as the server returns it; every field is text.
class ServerSaveData {
public:
    std::string pass;
    std::string savedata;
    std::string version;

    // nullopt unless obj is an object whose savedata is text (pass and version may be absent).
    static std::optional<ServerSaveData> FromJson(const nlohmann::json& obj);
};

}  // namespace game
