#pragma once
// The hold of a bomb drop button.
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/EventHandlers.h"
#include "field/bombs/BombContent.h"

namespace game {

// The finger-down and finger-up of a drop button, laid over it: they arrive while the
// button is not interactable too (its cooldown), so a finger lifted then ends the hold.
class BombTouchArea : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Ref<BombContent> content;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
};

}  // namespace game
