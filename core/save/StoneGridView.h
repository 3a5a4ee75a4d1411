#pragma once
#include <functional>

#include "core/save/StoneGrid.h"

namespace game {

// A read-only look at a live field for the snapshot: either a StoneGrid (read as a
// block) or any grid through a per-cell reader. The view holds no copy; it is used
// within the calling frame only.
class StoneGridView {
public:
    // Fills out for the cell (x, y); false for a cell that was never filled.
    using Reader = std::function<bool(int x, int y, StoneCell& out)>;

    StoneGridView() = default;
    explicit StoneGridView(const StoneGrid& grid) : width_(grid.width()), height_(grid.height()), grid_(&grid) {}
    StoneGridView(int width, int height, Reader reader)
        : width_(width), height_(height), reader_(std::move(reader)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // No grid, or a grid without cells.
    bool empty() const { return width_ <= 0 || height_ <= 0 || (!grid_ && !reader_); }
    const StoneGrid* grid() const { return grid_; }
    bool Read(int x, int y, StoneCell& out) const {
        if (grid_) {
            out = grid_->At(x, y);
            return true;
        }
        return reader_ && reader_(x, y, out);
    }

private:
    int width_ = 0;
    int height_ = 0;
    const StoneGrid* grid_ = nullptr;
    Reader reader_;
};

}  // namespace game
