#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Math.h"

namespace engine {

// A CPU image of RGBA pixels (row 0 at the top). Backends upload it to a texture and
// upload again when its version changes.
class PixelImage {
public:
    PixelImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

    // Out-of-range coordinates are ignored (reads give a clear colour).
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    void Fill(Color c);
    // Bumps the version so that the next draw uploads the pixels again.
    void MarkChanged() { ++version_; }
    // Drawn scaled with nearest-neighbour filtering (pixel art, the minimap).
    bool nearestFilter = false;

    // Packed as R, G, B, A bytes in memory order.
    std::vector<uint8_t>& bytes() { return bytes_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    // PNG through SDL_image; null (and a log line) when unreadable.
    static std::shared_ptr<PixelImage> LoadPng(const std::string& path);
    bool SavePng(const std::string& path) const;

private:
    int width_;
    int height_;
    uint64_t id_;
    uint64_t version_ = 1;
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
