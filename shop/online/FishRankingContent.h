#pragma once
// One row of the fish ranking: place, name, size and the fish's picture; the player's own
// rows show the current name on red.
#include <string>

#include "core/server/ServerFishData.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Image;
}

namespace game {

class FishRankingContent : public engine::Component {
public:
    TextSlot nameText;
    TextSlot sizeText;
    TextSlot jyuniText;
    engine::Ref<engine::Image> fishImage;
    engine::Ref<engine::Image> bg;

    // num: the 0-based position in the list.
    void ContentInit(size_t num, const ServerFishData& row);

    // Hundredths of a centimetre as centimetres in single precision, in the shortest form
    // that reads back as that float, with "cm" ("123.45cm", "120cm", "0.01cm").
    static std::string SizeText(int fishsize);
};

}  // namespace game
