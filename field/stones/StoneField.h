#pragma once
#include <cstddef>
#include <vector>

#include "field/stones/StoneParent.h"

namespace game {

// The field's cells as one flat array, column by column: the cell (x, y) is at
// x * height + y, the same order as a stored field.
class StoneField {
public:
    StoneField() = default;
    StoneField(int width, int height)
        : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), cells_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return cells_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Null outside the grid.
    StoneParent* Get(int x, int y) { return Contains(x, y) ? &cells_[Index(x, y)] : nullptr; }
    const StoneParent* Get(int x, int y) const { return Contains(x, y) ? &cells_[Index(x, y)] : nullptr; }
    // A cell that exists (some build step filled it); null when missing or outside.
    StoneParent* GetFilled(int x, int y) {
        StoneParent* p = Get(x, y);
        return (p && p->exists) ? p : nullptr;
    }
    // The caller checks Contains first.
    StoneParent& At(int x, int y) { return cells_[Index(x, y)]; }
    const StoneParent& At(int x, int y) const { return cells_[Index(x, y)]; }
    std::vector<StoneParent>& cells() { return cells_; }
    const std::vector<StoneParent>& cells() const { return cells_; }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(x) * static_cast<size_t>(height_) + y; }
    int width_ = 0;
    int height_ = 0;
    std::vector<StoneParent> cells_;
};

}  // namespace game
