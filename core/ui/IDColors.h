#pragma once
#include <map>
#include <string>
#include <vector>
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Image.h"

namespace game {

// Colours the ID images from the player ID's colour code.
class IDColors : public engine::Component {
public:
    struct Rgba {
        float r, g, b, a;
    };
    // Colour name -> (r, g, b, a).
    static const std::map<std::string, Rgba>& colorMap();
    std::vector<engine::Ref<engine::Image>> idImageList;
    void Start() override;
};

}  // namespace game
