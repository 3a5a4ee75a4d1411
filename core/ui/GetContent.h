#pragma once
// One pick-up notice slot of the header.

#include "core/ui/StockData.h"
#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class Image;
}

namespace game {

// One pick-up notice slot: slides in 200 units right (0.3 s), holds 1.2 s, slides back
// (0.5 s) and hides.
class GetContent : public engine::Component {
public:
    TextSlot nameText;
    const void* contentImage = nullptr;
    // Shows contentImage (hidden without one).
    engine::Ref<engine::Image> contentImageView;
    int bgColor = 0;  // index into the panel's colours
    engine::Ref<engine::Image> bg;
    void ContentInit(const StockData& sd);
    bool busy() const { return gameObject()->activeSelf(); }
    static constexpr float kShownSeconds = 2.0f;

private:
    static engine::Routine Slide(engine::Ref<GetContent> self);
    engine::RoutineHandle slide_{};
};

}  // namespace game
