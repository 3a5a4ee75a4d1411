#pragma once
#include <vector>

#include "core/save/StoneCell.h"

namespace game {

// A field grid as one flat array: the cell at column x and row y is cells[x * height + y]
// (the stored order), so a snapshot is a straight copy.
class StoneGrid {
public:
    StoneGrid() = default;
    StoneGrid(int width, int height) : width_(width), height_(height), cells_(Size(width, height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return cells_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The caller checks Contains first.
    StoneCell& At(int x, int y) { return cells_[static_cast<size_t>(x) * height_ + y]; }
    const StoneCell& At(int x, int y) const { return cells_[static_cast<size_t>(x) * height_ + y]; }
    std::vector<StoneCell>& cells() { return cells_; }
    const std::vector<StoneCell>& cells() const { return cells_; }

private:
    static size_t Size(int w, int h) { return (w > 0 && h > 0) ? static_cast<size_t>(w) * h : 0; }
    int width_ = 0;
    int height_ = 0;
    std::vector<StoneCell> cells_;
};

}  // namespace game
