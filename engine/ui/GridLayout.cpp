/*
 * Lays active children out row by row from the top-left corner. The column count comes from the
 * constraint or the width, rows follow from it, and Apply uses both to set the height and place
 * each child. Every instance is registered from construction to destruction, enabled or not.
 */
#include "engine/ui/GridLayout.h"

#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<GridLayout*>& Registry() {
    static std::vector<GridLayout*> all;
    return all;
}
}  // namespace

GridLayout::GridLayout() { Registry().push_back(this); }
GridLayout::~GridLayout() { std::erase(Registry(), this); }
const std::vector<GridLayout*>& GridLayout::All() { return Registry(); }

int GridLayout::ActiveChildren() const {
    int n = 0;
    const Transform& t = gameObject()->transform();
    // Uses activeSelf, so the count holds while the grid itself is hidden by a parent.
    for (int i = 0; i < t.childCount(); ++i)
        if (t.GetChild(i)->gameObject()->activeSelf()) ++n;
    return n;
}

int GridLayout::columns() const {
    int n = ActiveChildren();
    int count = constraintCount < 1 ? 1 : constraintCount;
    switch (constraint) {
        case Constraint::FixedColumnCount: return count;
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        case Constraint::FixedRowCount: return n == 0 ? 1 : (n + count - 1) / count;
        case Constraint::Flexible: break;
    }
    auto* rt = gameObject()->GetComponent<RectTransform>();
    float w = rt ? rt->size().x : 0.0f;
    float step = cellSize.x + spacing.x;
    if (step <= 0.0f) return n > 0 ? n : 1;
    // The last column has no gap after it, so one spacing is added back: width 320 without
    // padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps float error from
    // losing a column that fits exactly.
    int c = math::FloorToInt((w - padding.left - padding.right + spacing.x) / step + 0.001);
    return c < 1 ? 1 : c;
}

int GridLayout::rows() const {
    int n = ActiveChildren();
    if (n == 0) return 0;
    int cols = columns();
    return (n + cols - 1) / cols;
}

float GridLayout::preferredHeight() const {
    int r = rows();
    float h = padding.top + padding.bottom;
    if (r > 0) h += static_cast<float>(r) * cellSize.y + static_cast<float>(r - 1) * spacing.y;
    return h;
}

void GridLayout::Apply() {
    auto* self = gameObject()->GetComponent<RectTransform>();
    // Only the height changes, so the width that columns() reads next stays as it was.
    if (fitHeight && self) self->SetSize({self->size().x, preferredHeight()});
    int cols = columns();
    int k = 0;
    Transform& t = gameObject()->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject* child = t.GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) {
            // Still takes up a cell, in step with ActiveChildren, which counts it too.
            ++k;
            continue;
        }
        int col = k % cols, row = k / cols;
        rt->anchorMin = {0, 1};
        rt->anchorMax = {0, 1};
        rt->sizeDelta = cellSize;
        // Positions the pivot, with y negative going down. With 3 columns, cells of 100, spacing
        // 10, no padding and a centred pivot, child 4 is in column 1, row 1, at (160, -160).
        rt->anchoredPosition = {padding.left + static_cast<float>(col) * (cellSize.x + spacing.x) + rt->pivot.x * cellSize.x,
                                -(padding.top + static_cast<float>(row) * (cellSize.y + spacing.y)) -
                                    (1.0f - rt->pivot.y) * cellSize.y};
        ++k;
    }
}

}  // namespace engine
