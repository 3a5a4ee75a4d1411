#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace game {

// The story's opening page; its button shows after 3 s and leads to the load scene.
class PrologueMaster : public engine::Component {
public:
    static constexpr float BUTTON_DELAY = 3.0f;
    engine::Ref<engine::GameObject> nextButton;

    void Start() override;
    void PressStart();
};

}  // namespace game
