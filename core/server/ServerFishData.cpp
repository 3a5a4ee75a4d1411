/*
 * Builds a fish ranking row from a JSON object, all or nothing: one unusable field refuses the
 * row.
 */
#include "core/server/ServerFishData.h"

#include "core/server/ServerReply.h"

namespace game {

std::optional<ServerFishData> ServerFishData::FromJson(const nlohmann::json& obj) {
    auto uid = ServerReply::TextField(obj, "uid");
    auto fish = ServerReply::TextField(obj, "fish");
    auto size = ServerReply::TextField(obj, "fishsize");
    auto name = ServerReply::TextField(obj, "name");
    if (!uid || !fish || !size || !name) return std::nullopt;
    // A check only: the row keeps TextField's text, so "007" passes as 7 but stays "007".
    if (!ServerReply::IntField(obj, "fish") || !ServerReply::IntField(obj, "fishsize")) return std::nullopt;
    return ServerFishData{std::move(*uid), std::move(*fish), std::move(*size), std::move(*name)};
}

}  // namespace game
