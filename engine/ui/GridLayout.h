#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

#include <vector>

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children in cells from the top-left corner, row by row. The number
// of columns is fixed, follows from a fixed number of rows, or is as many as fit the
// width. With fitHeight the rect takes the height of its rows (scroll contents).
class GridLayout : public Component {
public:
    enum class Constraint {
        Flexible,
        FixedColumnCount,
        FixedRowCount
    };

    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Padding padding;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // values below 1 count as 1
    bool fitHeight = false;

    GridLayout();
    ~GridLayout() override;
    GridLayout(const GridLayout&) = delete;
    GridLayout& operator=(const GridLayout&) = delete;
    // Every grid that lives, in the order they were made (parents before children); the
    // UI lays them out each frame without searching all components.
    static const std::vector<GridLayout*>& All();

    int columns() const;
    int rows() const;
    float preferredHeight() const;
    // Lays the children out now (the UI does it every frame before drawing).
    void Apply();

private:
    int ActiveChildren() const;
};

}  // namespace engine
