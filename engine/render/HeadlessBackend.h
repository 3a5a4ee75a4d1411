/*
 * Fills the backend's place without drawing: it reports a fixed output size, answers false to
 * draws() so that callers can skip their work, and ignores the drawing calls. ReadPixels gives
 * null, which makes RenderSystem::SaveScreenshot return false.
 */
#pragma once
#include "engine/render/RenderBackend.h"

namespace engine {

// Draws nothing: the game and its tests run without a display.
class HeadlessBackend : public RenderBackend {
public:
    HeadlessBackend(int width = 540, int height = 960) : size_{width, height} {}
    bool draws() const override { return false; }
    Vector2Int outputSize() const override { return size_; }
    void BeginFrame(Color) override {}
    void FillRect(const Rect&, Color) override {}
    void DrawImage(const std::shared_ptr<PixelImage>&, const Rect&, const Rect&, Color, bool, bool, float) override {}
    void SetClip(const Rect*) override {}
    void EndFrame() override {}
    std::shared_ptr<PixelImage> ReadPixels() override { return nullptr; }
    int drawCalls() const override { return 0; }

private:
    Vector2Int size_;
};

}  // namespace engine
