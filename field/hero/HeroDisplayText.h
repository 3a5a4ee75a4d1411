#pragma once
// The short caption that floats over the hero: shown, raised a little and faded out;
// a caption asked for while another one is animating is dropped.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Text;
}

namespace game {

class HeroDisplayText : public engine::Component {
public:
    engine::Ref<engine::Text> textUI;
    float displayTime = 2.0f;
    float moveDistance = 0.05f;
    float fadeDelay = 0.5f;
    // The caption's point in the world (moved up by moveDistance world units); the text
    // is drawn where this point is.
    engine::Ref<engine::GameObject> textTransform;
    engine::SequencePtr currentTween;

    void Start() override;
    void OnDestroy() override;
    void ShowText(const std::string& message);
    bool animating() const { return currentTween && currentTween->IsActive(); }
};

}  // namespace game
