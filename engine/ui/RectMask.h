#pragma once
// The clip of a UI subtree to a rect.

#include "engine/runtime/Component.h"

namespace engine {

// Clips the drawing and the pointer hits of its children to its own rect.
class RectMask : public Component {};

}  // namespace engine
