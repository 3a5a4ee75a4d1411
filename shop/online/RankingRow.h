#pragma once
// What the rows of both rankings share: the place text and the own-row rule (the
// player's rows show the current name on red).
#include <cstddef>
#include <string>

namespace engine {
class Image;
}

namespace game {

struct RankingRow {
    // The name to show for a row of uid: the player's current name for his own rows.
    static std::string ShownName(const std::string& uid, const std::string& name, bool* own);
    static std::string Place(size_t num) { return std::to_string(num + 1); }
    // Red for an own row; other rows keep the template's colour. The background's child
    // kPlateName, a dark plate inset in the red, is shown on own rows only, so that the
    // row's texts stay legible while the red marks it.
    static inline const char* kPlateName = "OwnRowPlate";
    static void Paint(engine::Image* bg, bool own);
};

}  // namespace game
