#pragma once
// The alpha and the pointer block of a UI subtree.

#include "engine/runtime/Component.h"

namespace engine {

// Multiplies the alpha of everything beneath it; can stop it taking pointer events.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
