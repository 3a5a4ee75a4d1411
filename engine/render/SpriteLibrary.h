#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Sprites by path below the data folder: "Drill/drill_3" loads "<dataDir>/Drill/drill_3.png".
// Loaded sprites are kept; a missing one gives null and is looked for again next time.
class SpriteLibrary {
public:
    static void SetRoot(std::string dataDir);
    static const std::string& root();

    // Path without or with ".png".
    static SpritePtr Load(const std::string& path);
    // Every PNG directly in the folder, sorted by file name.
    static std::vector<SpritePtr> LoadAll(const std::string& folder);
    // A sprite made in code, found by Load under that path.
    static void Register(const std::string& path, SpritePtr sprite);
    static void Clear();

private:
    static std::string Key(const std::string& path);
};

}  // namespace engine
