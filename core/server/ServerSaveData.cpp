/*
 * Builds a save record from the server's JSON reply; savedata alone decides success, while a pass
 * or version that TextField rejects becomes an empty string.
 */
#include "core/server/ServerSaveData.h"

#include "core/server/ServerReply.h"

namespace game {

std::optional<ServerSaveData> ServerSaveData::FromJson(const nlohmann::json& obj) {
    auto save = ServerReply::TextField(obj, "savedata");
    if (!save) return std::nullopt;
    ServerSaveData d;
    d.savedata = std::move(*save);
    d.pass = ServerReply::TextField(obj, "pass").value_or("");
    d.version = ServerReply::TextField(obj, "version").value_or("");
    return d;
}

}  // namespace game
