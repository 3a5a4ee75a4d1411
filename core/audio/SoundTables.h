#pragma once
// The clip tables of SoundManager: which clip each sound number plays. Scene data,
// read from data/scenes/sounds.json.
#include <optional>
#include <string>
#include <vector>

namespace game {

struct SoundTables {
    std::vector<std::string> BGM;
    std::vector<std::string> SystemSE;
    std::vector<std::string> LongSE;
    std::vector<std::string> BattleSE;
    std::vector<std::string> OtherSE;

    // {"BGM": [clip, ...], "SystemSE": [...], "LongSE": [...], "BattleSE": [...],
    //  "OtherSE": [...]}; a clip is a path below the data folder, "" for a number with no
    // sound. A table missing from the text stays empty; a malformed text or an entry that
    // is not a string gives nullopt (and a log line).
    static std::optional<SoundTables> Parse(const std::string& jsonText);
    static std::optional<SoundTables> LoadFile(const std::string& path);
};

}  // namespace game
