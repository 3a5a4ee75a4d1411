#pragma once
#include <memory>
#include <string>

#include "engine/render/PixelImage.h"
#include "engine/runtime/Math.h"

namespace engine {

// What the renderer draws through. Rectangles here are in pixels with the origin at the
// top-left corner (the Painter converts from screen coordinates).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // False for the headless backend: nothing is drawn at all.
    virtual bool draws() const = 0;
    virtual Vector2Int outputSize() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    virtual void FillRect(const Rect& dst, Color c) = 0;
    // src in image pixels; the tint multiplies the image's colour and alpha.
    virtual void DrawImage(const std::shared_ptr<PixelImage>& image, const Rect& src, const Rect& dst, Color tint,
                           bool flipX, bool flipY, float angleDegrees) = 0;
    // nullptr clears the clip.
    virtual void SetClip(const Rect* clip) = 0;
    virtual void EndFrame() = 0;
    // The last finished frame; null when the backend draws nothing.
    virtual std::shared_ptr<PixelImage> ReadPixels() = 0;
    // Draw calls of the last frame.
    virtual int drawCalls() const = 0;
};

}  // namespace engine
