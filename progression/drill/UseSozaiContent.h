#pragma once
// One material-cost row of the drill creation.
#include <vector>

#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

// One material-cost row: the material, "name x need", and "have → have - total" where
// total is the need of every row naming this material (the held amount in red and
// "→ 0" when short).
class UseSozaiContent : public engine::Component {
public:
    engine::Ref<engine::Image> sozaiImage;
    TextSlot sozaiName;
    TextSlot calcText;  // rich text
    int saveNumber = -1;
    int needAmount = 0;

    // Whether the player holds the total (true for a hidden row, num below 0).
    bool ContentInit(int num, int need, int total);
    bool ContentInit(int num, int need) { return ContentInit(num, need, need); }
    // Fills the rows from (material, amount) pairs, rows naming one material reading
    // their summed need; whether the player holds every summed need.
    static bool InitRows(const std::vector<engine::Ref<UseSozaiContent>>& contents,
                         const std::vector<std::pair<int, int>>& rows);
    void UseSozai() {}
};

}  // namespace game
