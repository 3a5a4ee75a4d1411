#pragma once
// One information notice of the header.

#include "core/ui/StockData.h"
#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class Image;
}

namespace game {

// One information notice: slides slideDistance units left (0.8 s), holds 1.8 s, slides
// back (0.7 s) and hides. The header waits it just past the screen's right edge and sets
// the distance so that the whole box comes on screen.
class InfoContent : public engine::Component {
public:
    static constexpr float kDefaultSlide = 300.0f;
    float slideDistance = kDefaultSlide;
    TextSlot nameText;
    const void* contentImage = nullptr;
    engine::Ref<engine::Image> contentImageView;
    void ContentInit(const StockData& sd);
    bool busy() const { return gameObject()->activeSelf(); }
    static constexpr float kShownSeconds = 3.3f;

private:
    static engine::Routine Slide(engine::Ref<InfoContent> self);
    engine::RoutineHandle slide_{};
};

}  // namespace game
