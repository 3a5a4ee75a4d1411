// One frame of 3,000 sprites and 50 texts with the software renderer.
#include <memory>

#include "bench/common/Goals.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

namespace {

// Textured: every pixel of the block differs (a single-colour block takes the renderer's
// single-colour path).
void SoftwareFrame(benchmark::State& state, bool textured) {
    engine::Game game;
    engine::RenderSystem render(game, engine::RenderSystem::MakeBackend(engine::RenderSystem::Mode::Software, 540, 960));
    engine::UiSystem ui(game);
    auto* cam = engine::GameObject::Create("cam");
    cam->SetTag("MainCamera");
    // The view is centred for the grid below: sprite positions run from x = -4.4 to -4.4 + 59 *
    // 0.15 = 4.45, and from y = -7.5 to -7.5 + 49 * 0.3 = 7.2. A larger grid step or a smaller
    // camera size would move sprites out of view and make the frame cheaper.
    cam->AddComponent<engine::Camera>()->orthographicSize = 8.0f;
    auto img = std::make_shared<engine::PixelImage>(32, 32);
    img->Fill(engine::Color{0.6f, 0.4f, 0.3f, 1});
    // Red follows x and green follows y. Pixels whose x + y is a multiple of 5 get alpha 0.5, so
    // the block also has translucent pixels: (2, 3) is one, (2, 4) is not.
    if (textured)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) img->SetPixel(x, y, engine::Color{x / 32.0f, y / 32.0f, 0.3f, (x + y) % 5 ? 1.0f : 0.5f});
    auto sprite = engine::Sprite::FromImage("bench/block", img);
    sprite->pixelsPerUnit = 64.0f;
    // 3,000 sprites, every one inside the view (60 x 50 half-unit cells).
    for (int i = 0; i < 3000; ++i) {
        auto* g = engine::GameObject::Create("s");
        g->transform().SetPosition({-4.4f + (i % 60) * 0.15f, -7.5f + (i / 60) * 0.3f, 0});
        auto* sr = g->AddComponent<engine::SpriteRenderer>();
        sr->sprite = sprite;
        // Orders 0, 1 and 2 alternate along a row, so neighbours, which overlap, fall in different
        // sorting orders.
        sr->sortingOrder = i % 3;
    }
    auto* canvas = engine::UiBuilder::CreateCanvas("Canvas");
    for (int i = 0; i < 50; ++i) {
        // The number at the end makes the 50 strings differ from one another.
        auto* t = engine::UiBuilder::CreateText("t", canvas, "Gold 1,234,567 金貨 " + std::to_string(i), 36,
                                                engine::Color::White());
        auto* rt = engine::UiBuilder::Rect(t->gameObject());
        rt->anchoredPosition = {0, -900.0f + i * 36.0f};
    }
    game.RunFrames(2);  // warm the glyph and texture caches
    for (auto _ : state) game.RunFrames(1);
    // The recorded figure comes from its own run of 20 frames, apart from the benchmark loop
    // above: 0.2 s in total gives 10 ms a frame.
    double ms = 0;
    {
        bench::Stopwatch sw;
        for (int i = 0; i < 20; ++i) game.RunFrames(1);
        ms = sw.Seconds() * 1000.0 / 20.0;
    }
    state.counters["sprites drawn"] = render.spritesDrawn();
    bench::Record(textured ? "software frame, 3000 textured sprites + 50 texts" : "software frame, 3000 sprites + 50 texts",
                  ms, 16.7, "ms");
}
void BM_SoftwareFrame(benchmark::State& state) { SoftwareFrame(state, false); }
void BM_SoftwareFrameTextured(benchmark::State& state) { SoftwareFrame(state, true); }
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareFrameTextured)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int c, char** v) { return bench::RunBenchmarksWithGoals(c, v); }
