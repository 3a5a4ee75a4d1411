#pragma once
// Resizes a scrolled list's content to its rows (or columns): started by the list panels
// after they fill a list, it waits 0.01 s so that rows made in the same frame count.
#include "engine/routine/Routine.h"
#include "engine/runtime/Object.h"

namespace engine {
class RectTransform;
}

namespace game {

class ContentParentSize {
public:
    static engine::Routine ParentHeightChanger(engine::Ref<engine::RectTransform> rt);
    static engine::Routine ParentWidthChanger(engine::Ref<engine::RectTransform> rt);

    // max(parent, (cell + spacing) * ceil(active / constraint) + padding); a constraint
    // below 1 counts as 1.
    static float Extent(int activeChildren, int constraintCount, float cell, float spacing, float padA, float padB,
                        float parentExtent);
    static int ActiveChildren(const engine::RectTransform& rt);
};

}  // namespace game
