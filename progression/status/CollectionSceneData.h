#pragma once
// Scene data of the collection lists (scenes/collection.json): the materials the
// equipment list shows, in order, and the fish descriptions by fish row in both
// languages.
#include <string>
#include <vector>

namespace game {

struct CollectionSceneData {
    std::vector<int> soubiRows{53, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 90};
    std::vector<std::string> fishDisc;
    std::vector<std::string> fishDisc_en;

    // The descriptions in the player's language (English when asked for and present).
    std::vector<std::string> FishDiscs(bool english) const;

    static const CollectionSceneData& Get();
    static CollectionSceneData FromJsonText(const std::string& text, const std::string& source);
};

}  // namespace game
