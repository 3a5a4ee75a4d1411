/*
 * Builds a race ranking row from a JSON object, refusing it whole when one field is unusable.
 */
#include "core/server/ServerRaceData.h"

#include "core/server/ServerReply.h"

namespace game {

std::optional<ServerRaceData> ServerRaceData::FromJson(const nlohmann::json& obj) {
    auto uid = ServerReply::TextField(obj, "uid");
    auto ms = ServerReply::TextField(obj, "crono1");
    auto rank = ServerReply::TextField(obj, "cronorank");
    auto name = ServerReply::TextField(obj, "name");
    if (!uid || !ms || !rank || !name) return std::nullopt;
    // The parsed values are dropped; a JSON number 61234 is kept as the text "61234".
    if (!ServerReply::IntField(obj, "crono1") || !ServerReply::IntField(obj, "cronorank")) return std::nullopt;
    return ServerRaceData{std::move(*uid), std::move(*ms), std::move(*rank), std::move(*name)};
}

}  // namespace game
