#pragma once
#include <memory>
#include <string>

#include "engine/render/PixelImage.h"
#include "engine/runtime/Math.h"

namespace engine {

// A picture to draw: a region of an image, its pivot and its pixels-per-unit. The pixels
// may be absent (headless runs that only need the size and the path).
class Sprite {
public:
    Sprite(std::string path, int width, int height, std::shared_ptr<PixelImage> image = nullptr)
        : path_(std::move(path)), width_(width), height_(height), image_(std::move(image)) {}

    static std::shared_ptr<Sprite> FromImage(std::string path, std::shared_ptr<PixelImage> image) {
        int w = image ? image->width() : 0;
        int h = image ? image->height() : 0;
        return std::make_shared<Sprite>(std::move(path), w, h, std::move(image));
    }

    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::shared_ptr<PixelImage>& image() const { return image_; }

    // Pivot as a fraction of the size, (0.5, 0.5) is the centre.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    Vector2 worldSize() const { return {width_ / pixelsPerUnit, height_ / pixelsPerUnit}; }

private:
    std::string path_;
    int width_;
    int height_;
    std::shared_ptr<PixelImage> image_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
