#pragma once
// The clip of a UI subtree to a rect.
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace engine {

// Clips the drawing and the pointer hits of its children to its own rect.
class RectMask : public Component {};

}  // namespace engine
