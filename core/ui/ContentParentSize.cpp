/*
 * Sets one axis of a grid's content size from its active children and leaves the other axis as it
 * was. Both coroutines wait, look the target up again because it may be gone by then, and pass
 * their axis's numbers to Extent. Without a target or a GridLayout they end with the size
 * unchanged.
 */
#include "core/ui/ContentParentSize.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"

namespace game {

float ContentParentSize::Extent(int active, int constraintCount, float cell, float spacing, float padA, float padB,
                                float parentExtent) {
    const int per = std::max(1, constraintCount);
    // Division rounded up: 7 active children at 3 per line give (7 + 2) / 3 = 3 lines. With cell
    // 100, spacing 10 and padding 5 + 5 the extent is 340, unless the parent is larger.
    const int lines = (std::max(0, active) + per - 1) / per;
    return std::max(parentExtent, (cell + spacing) * static_cast<float>(lines) + padA + padB);
}

// Counts direct children by their own flag, so an inactive parent does not bring the count to 0.
int ContentParentSize::ActiveChildren(const engine::RectTransform& rt) {
    const engine::Transform& t = rt.gameObject()->transform();
    int n = 0;
    for (int i = 0; i < t.childCount(); ++i) n += t.GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

engine::Routine ContentParentSize::ParentHeightChanger(engine::Ref<engine::RectTransform> rt) {
    co_await engine::WaitSeconds(0.01f);
    engine::RectTransform* r = rt.Get();
    if (!r) co_return;
    const engine::GridLayout* grid = r->gameObject()->GetComponent<engine::GridLayout>();
    if (!grid) co_return;
    const float parent = r->parentLayoutRect().height;
    const float h = Extent(ActiveChildren(*r), grid->constraintCount, grid->cellSize.y, grid->spacing.y, grid->padding.top,
                           grid->padding.bottom, parent);
    r->SetSize({r->size().x, h});
}

engine::Routine ContentParentSize::ParentWidthChanger(engine::Ref<engine::RectTransform> rt) {
    co_await engine::WaitSeconds(0.01f);
    engine::RectTransform* r = rt.Get();
    if (!r) co_return;
    const engine::GridLayout* grid = r->gameObject()->GetComponent<engine::GridLayout>();
    if (!grid) co_return;
    const float parent = r->parentLayoutRect().width;
    // Here constraintCount acts as the number of rows, so the lines counted are columns.
    const float w = Extent(ActiveChildren(*r), grid->constraintCount, grid->cellSize.x, grid->spacing.x, grid->padding.left,
                           grid->padding.right, parent);
    r->SetSize({w, r->size().y});
}

}  // namespace game
