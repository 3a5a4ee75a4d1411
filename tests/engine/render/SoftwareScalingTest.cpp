// The software backend draws scaled and single-colour pictures from cached textures; the
// frame must come out exactly as SDL's own scaling draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"

using namespace engine;

namespace {

constexpr int kW = 200;
constexpr int kH = 150;

// A picture of one colour, which the backend may draw without scaling any pixels.
std::shared_ptr<PixelImage> Uniform(int w, int h, Color c) {
    auto img = std::make_shared<PixelImage>(w, h);
    img->Fill(c);
    return img;
}

// A picture whose pixels all differ, with a translucent corner.
std::shared_ptr<PixelImage> Textured(int w, int h, bool nearest = false) {
    auto img = std::make_shared<PixelImage>(w, h);
    // Red and green rise smoothly while blue jumps between neighbours, 0, 0.7, 0.3 along the first
    // row, so a sampling position that is slightly off changes the result.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img->SetPixel(x, y, Color{x / float(w), y / float(h), ((x * 7 + y * 3) % 11) / 10.0f, x + y < 4 ? 0.4f : 1.0f});
    img->nearestFilter = nearest;
    return img;
}

// One DrawImage call: the part src of the picture, in its own pixels, goes to dst on the screen,
// multiplied by tint.
struct Draw {
    std::shared_ptr<PixelImage> image;
    Rect src;
    Rect dst;
    Color tint;
};

// A frame's worth of draws, made in order, so later ones blend over earlier ones. The defaults
// mean no clip and a visible result.
struct Case {
    const char* name;
    std::vector<Draw> draws;
    bool clip = false;
    Rect clipRect{};
    bool blank = false;  // nothing may land on the screen
};

// Draws the case the given number of times on a new backend and returns the last frame, or null if
// no backend could be made. With cached false SDL does the scaling and the result serves as the
// reference.
std::shared_ptr<PixelImage> Render(const Case& c, bool cached, int frames, SdlBackend** keep = nullptr) {
    // One slot for each mode. A call replaces the backend in its slot, so a pointer given out
    // through keep is good only until the next call with the same cached value.
    static std::unique_ptr<SdlBackend> backends[2];
    auto& b = backends[cached ? 1 : 0];
    b = SdlBackend::CreateSoftware(kW, kH);
    if (!b) return nullptr;
    b->SetCachedScaling(cached);
    for (int f = 0; f < frames; ++f) {
        b->BeginFrame(Color::FromRGBA32(30, 60, 90));
        if (c.clip) b->SetClip(&c.clipRect);
        for (const Draw& d : c.draws) b->DrawImage(d.image, d.src, d.dst, d.tint, false, false, 0.0f);
        // Lifts the clip before the frame ends, so that it does not carry over into the next one.
        b->SetClip(nullptr);
        b->EndFrame();
    }
    if (keep) *keep = b.get();
    return b->ReadPixels();
}

TEST(SoftwareScaling, CachedDrawsGiveSdlsOwnPixels) {
    auto white = Uniform(4, 4, Color::White());
    auto grey = Uniform(3, 5, Color{0.5f, 0.25f, 0.75f, 1});
    auto glass = Uniform(4, 4, Color{1, 1, 1, 0.5f});
    auto tex = Textured(16, 12);
    auto pix = Textured(8, 8, true);
    Rect all16{0, 0, 16, 12};
    Color plain = Color::White();
    Color fog{0.1f, 0.1f, 0.1f, 0.6f};
    Color tinted{1, 0.5f, 0.2f, 1};
    // Sizes and positions are mostly fractional to test rounding. In the first case the picture
    // spans from -3900.4 to 119.6, so its right edge falls inside the 200 px screen and both
    // picture and background can be seen.
    const std::vector<Case> cases = {
        // A background far larger than the screen, mostly off it (opaque: a fill).
        {"huge opaque single colour off the screen", {{white, {0, 0, 4, 4}, {-3900.4f, -20.7f, 4020, 2570}, tinted}, {white, {0, 0, 4, 4}, {-3900.4f, 60, 4020, 2570}, Color{1, 0, 1, 1}}}},
        {"opaque single colour on the screen", {{grey, {0, 0, 3, 5}, {10.5f, 7.25f, 41.9f, 39.6f}, plain}}},
        {"translucent single colour, tinted", {{glass, {0, 0, 4, 4}, {-5, 20, 300, 40}, fog}, {white, {0, 0, 4, 4}, {30, 30, 20, 20}, fog}}},
        {"smooth picture inside the screen", {{tex, all16, {12.7f, 9.2f, 40.3f, 33.8f}, plain}, {tex, all16, {60, 50, 20, 10}, tinted}}},
        {"smooth picture over the edges", {{tex, all16, {-13.5f, -4.2f, 70, 50}, fog}, {tex, all16, {170, 120, 64, 48}, plain}}},
        {"part of a picture", {{tex, {3, 2, 9, 7}, {20, 20, 55, 31}, plain}}},
        {"unscaled picture", {{tex, all16, {5.6f, 3.3f, 16, 12}, tinted}}},
        {"nearest-filtered picture", {{pix, {0, 0, 8, 8}, {15, 15, 37, 29}, plain}}},
        {"sub-pixel sizes", {{tex, all16, {50, 50, 0.6f, 30}, plain}, {white, {0, 0, 4, 4}, {60, 60, 30, 0.9f}, plain}}, false, {}, true},
        {"inside the clip", {{tex, all16, {40, 40, 30, 30}, plain}, {white, {0, 0, 4, 4}, {-100, -100, 500, 500}, fog}}, true, {20, 20, 120, 100}},
        {"crossing the clip", {{tex, all16, {10, 10, 50, 40}, plain}, {grey, {0, 0, 3, 5}, {0, 0, 400, 300}, plain}}, true, {30, 25, 60, 50}},
        {"crossing the clip and the screen edge", {{tex, all16, {-20, -20, 80, 70}, plain}}, true, {5, 5, 30, 30}},
        {"empty clip", {{tex, all16, {10, 10, 50, 40}, plain}, {white, {0, 0, 4, 4}, {0, 0, 200, 150}, plain}}, true, {50, 50, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two frames: the second draws from the textures the first one cached.
        auto sdl = Render(c, false, 2);
        auto cached = Render(c, true, 2);
        ASSERT_NE(sdl, nullptr);
        ASSERT_NE(cached, nullptr);
        // Compared byte for byte with no tolerance: one pixel off by one step fails the case.
        EXPECT_TRUE(sdl->bytes() == cached->bytes());
        // A case that draws proves something only when its drawing shows.
        std::set<uint32_t> colours;
        // Packs the first three bytes of each pixel into one number and leaves out the fourth. A
        // frame showing nothing but the clear colour gives a set of one.
        for (size_t i = 0; i + 4 <= sdl->bytes().size(); i += 4)
            colours.insert(uint32_t(sdl->bytes()[i]) | uint32_t(sdl->bytes()[i + 1]) << 8 | uint32_t(sdl->bytes()[i + 2]) << 16);
        // Works both ways: a blank case must leave one colour, and any other case must show more
        // than one.
        EXPECT_EQ(colours.size() == 1u, c.blank);
    }
}

TEST(SoftwareScaling, ChangedPictureIsScaledAgain) {
    auto img = Textured(16, 12);
    Case c{"changing", {{img, {0, 0, 16, 12}, {10, 10, 50, 40}, Color::White()}}};
    SdlBackend* b = nullptr;
    // Keeps hold of the backend, whose cache now contains the picture as it was.
    auto before = Render(c, true, 1, &b);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(b->scaledTextureCount(), 1u);
    img->Fill(Color{0.9f, 0.1f, 0.1f, 1});
    // The black pixel stops the filled picture from being a single colour, so it still has to be
    // scaled.
    img->SetPixel(0, 0, Color::Black());
    // Comes after the last pixel is written and before the next draw, so the texture scaled from
    // the old pixels is not used again.
    img->MarkChanged();
    // Drawn by hand on the same backend; Render would make a new one with an empty cache and prove
    // nothing.
    b->BeginFrame(Color::FromRGBA32(30, 60, 90));
    b->DrawImage(img, {0, 0, 16, 12}, {10, 10, 50, 40}, Color::White(), false, false, 0.0f);
    b->EndFrame();
    auto after = b->ReadPixels();
    // The case shares the picture, so this draws the changed pixels. It uses the uncached slot and
    // leaves b alive.
    auto sdl = Render(c, false, 1);
    EXPECT_FALSE(before->bytes() == after->bytes());
    EXPECT_TRUE(sdl->bytes() == after->bytes());
}

// Renderers leave the registry in any order; it holds exactly the enabled ones.
TEST(SpriteRendererRegistry, HoldsExactlyTheEnabledRenderers) {
    Game game;
    std::vector<SpriteRenderer*> all;
    for (int i = 0; i < 60; ++i) all.push_back(GameObject::Create("s")->AddComponent<SpriteRenderer>());
    std::set<SpriteRenderer*> expected(all.begin(), all.end());
    // Compares the registry with expected as both stand at the time of the call.
    auto check = [&] {
        const auto& reg = SpriteRenderer::All();
        std::set<SpriteRenderer*> got;
        for (SpriteRenderer* r : reg)
            if (expected.count(r) || std::find(all.begin(), all.end(), r) != all.end()) got.insert(r);
        EXPECT_EQ(got, expected);
        // The set hides duplicates, so the entries are counted as well: a renderer listed twice
        // would make the count too high.
        EXPECT_EQ(std::count_if(reg.begin(), reg.end(), [&](SpriteRenderer* r) { return got.count(r) > 0; }),
                  static_cast<long>(expected.size()));
    };
    check();
    // Takes out 9 renderers, indices 0, 7, 14 and so on to 56, leaving 51.
    for (int i = 0; i < 60; i += 7) {  // from the middle, the front and the back
        all[i]->SetEnabled(false);
        expected.erase(all[i]);
    }
    // Here the object is switched off and not the component; the renderer must leave the registry
    // all the same, which makes 50.
    all[59]->gameObject()->SetActive(false);
    expected.erase(all[59]);
    check();
    // Coming back puts each renderer in once more, for 52 in all.
    all[14]->SetEnabled(true);
    expected.insert(all[14]);
    all[59]->gameObject()->SetActive(true);
    expected.insert(all[59]);
    check();
    // Both are registered at this point, number 14 for the second time, so destroying them tests
    // removal of a returned entry too.
    GameObject::Destroy(all[3]->gameObject());
    GameObject::Destroy(all[14]->gameObject());
    expected.erase(all[3]);
    expected.erase(all[14]);
    // The frame gives the destruction time to take effect before the registry is looked at again.
    game.RunFrames(1);
    all.erase(std::remove_if(all.begin(), all.end(), [&](SpriteRenderer* r) { return r == all[3] || r == all[14]; }), all.end());
    check();
}

}  // namespace
