// What the player sees on entering a map: the stones around the hero drawn with their
// fog by light level, and the map's name in the hub's own banner. Rendered with the software
// renderer.
#include <algorithm>
#include <filesystem>

#include "FieldWorld.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/MapNameAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "field/map/MapObjectPrefabs.h"
#include "field/stones/StoneSprites.h"

using namespace game;
using fieldtest::FieldWorld;

namespace {

constexpr int kW = 540;
constexpr int kH = 960;

class FieldScreenshot {
public:
    FieldScreenshot() {
        engine::SpriteLibrary::Clear();
        engine::SpriteLibrary::SetRoot(std::string(VELMORA_BINARY_DIR) + "/data");
        StoneSprites::ClearCache();
        camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        engine::GameObject::DontDestroyOnLoad(camera);
        auto* cam = camera->AddComponent<engine::Camera>();
        cam->orthographicSize = 10.0f;
        // The hub with its own map-name banner, which the map shows its name in.
        hub = CommonCanvasBuilder::Build();
        // The tables are in (FieldWorld loads them by hand): the start-up cover goes.
        if (ResourcesMaster::hooks.destroyLoadObject) ResourcesMaster::hooks.destroyLoadObject();
        engine::Ref<MapNameAnimation> banner = hub->mapNameAnimation;
        // Only the banner of the hub is looked at: the header and the drill bar would
        // cover the cells the field checks measure.
        HideAllBut(&hub->gameObject()->transform(), &banner.Get()->gameObject()->transform());
        FieldHooks::Get().showMapNameBanner = [banner](const std::string& n) {
            if (MapNameAnimation* b = banner.Get()) b->PanelInit(n);
        };
    }
    ~FieldScreenshot() {
        engine::SpriteLibrary::Clear();
        StoneSprites::ClearCache();
    }

    // Hides every object under root that neither holds keep nor lies under it.
    static void HideAllBut(engine::Transform* root, const engine::Transform* keep) {
        for (int i = 0; i < root->childCount(); ++i) {
            engine::Transform* c = root->GetChild(i);
            if (c == keep) continue;
            if (keep->IsChildOf(c)) {
                HideAllBut(c, keep);
            } else {
                c->gameObject()->SetActive(false);
            }
        }
    }

    // The renderer joins for the one frame that is looked at (drawing every frame of the
    // entry would only slow the test).
    std::shared_ptr<engine::PixelImage> Shot(const std::string& name) {
        engine::RenderSystem render{w.game, engine::RenderSystem::MakeBackend(engine::RenderSystem::Mode::Software, kW, kH)};
        engine::UiSystem ui{w.game};  // the hub's canvas over the field
        w.game.RunFrames(1);
        auto path = std::filesystem::temp_directory_path() / ("velmora_field_" + name + ".png");
        EXPECT_TRUE(render.SaveScreenshot(path.string()));
        auto img = engine::PixelImage::LoadPng(path.string());
        if (const char* keep = std::getenv("VELMORA_KEEP_SHOTS"); keep && *keep) {
            std::filesystem::copy_file(path, std::string(keep) + "/" + name + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        std::filesystem::remove(path);
        return img;
    }

    // The screen pixel at the centre of a cell.
    engine::Vector2Int CellPixel(int x, int y) {
        auto* cam = camera->GetComponent<engine::Camera>();
        engine::Vector3 s = cam->WorldToScreenPoint({x + 0.5f, y + 0.5f, 0});
        return {engine::math::TruncToInt(s.x), kH - 1 - engine::math::TruncToInt(s.y)};
    }
    float Brightness(const engine::PixelImage& img, engine::Vector2Int p) {
        engine::Color c = img.GetPixel(p.x, p.y);
        return c.r + c.g + c.b;
    }
    // Mean brightness over the middle of a cell.
    float CellBrightness(const engine::PixelImage& img, int x, int y) {
        engine::Vector2Int c = CellPixel(x, y);
        float sum = 0;
        int n = 0;
        for (int dx = -6; dx <= 6; ++dx)
            for (int dy = -6; dy <= 6; ++dy) {
                sum += Brightness(img, {c.x + dx, c.y + dy});
                ++n;
            }
        return sum / static_cast<float>(n);
    }
    // The name's gold pixels inside the banner's band, found on screen where the hub
    // placed it.
    int GoldPixelsInBanner(const engine::PixelImage& img) {
        MapNameAnimation* banner = hub->mapNameAnimation.Get();
        if (!banner || !banner->isShown()) return 0;
        // Screen rects count from the bottom, the picture's rows from the top.
        const engine::Rect r = banner->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
        const int top = std::max(0, kH - engine::math::TruncToInt(r.y + r.height));
        const int bottom = std::min(kH, kH - engine::math::TruncToInt(r.y));
        const int left = std::max(0, engine::math::TruncToInt(r.x));
        const int right = std::min(kW, engine::math::TruncToInt(r.x + r.width));
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const engine::Color c = img.GetPixel(x, y);
                n += (c.r > 0.55f && c.g > 0.45f && c.r - c.b > 0.3f) ? 1 : 0;  // the gold of the name
            }
        return n;
    }
    std::string MapName() const {
        MapNameAnimation* banner = hub->mapNameAnimation.Get();
        return banner ? banner->mapNameText.value : std::string();
    }

    FieldWorld w;
    engine::GameObject* camera = nullptr;
    CommonCanvas* hub = nullptr;
};

}  // namespace

TEST(FieldScreenshot, HomeCaveOnEntryShowsLitSurfaceDarkDepthsAndTheName) {
    FieldScreenshot s;
    SaveModel::Instance()->GetNowSaveSlot().backVelmoraCavePos = {50, 504};
    s.w.EnterMap(0);
    s.w.game.RunFrames(70);  // the name comes a second after the field is ready
    EXPECT_EQ(s.camera->transform().position().x, 50);
    auto img = s.Shot("map0_entry");
    ASSERT_NE(img, nullptr);
    StoneManager& sm = s.w.sm();
    // A lit surface stone beside the shaft is bright; the deep rock below the lit top
    // rows is under full fog; the dimmed row lies between.
    int sx = 46;
    ASSERT_EQ(sm.stoneParents.At(sx, 505).colorCount, 2);
    ASSERT_TRUE(sm.stoneParents.At(sx, 505).myStone);
    ASSERT_EQ(sm.stoneParents.At(sx, 498).colorCount, 1);
    ASSERT_EQ(sm.stoneParents.At(sx, 496).colorCount, 0);
    float lit = s.CellBrightness(*img, sx, 505);
    float dim = s.CellBrightness(*img, sx, 498);
    float dark = s.CellBrightness(*img, sx, 496);
    EXPECT_GT(lit, 0.6f);
    EXPECT_GT(lit, dim * 1.5f);
    EXPECT_GT(dim, dark);
    EXPECT_LT(dark, 0.15f);
    // The name of the home cave in the banner.
    EXPECT_EQ(s.MapName(), s.w.rm->mapGateTable->masters[0].mapName());
    EXPECT_GT(s.GoldPixelsInBanner(*img), 200);
}

TEST(FieldScreenshot, GeneratedGateMapShowsTheShaftAndItsName) {
    FieldScreenshot s;
    s.w.EnterMap(5);
    s.w.game.RunFrames(70);
    auto img = s.Shot("map5_entry");
    ASSERT_NE(img, nullptr);
    StoneManager& sm = s.w.sm();
    // The hero stands in the open shaft (empty cells show the background), stones to
    // both sides are lit.
    ASSERT_EQ(sm.stoneParents.At(30, 302).aliveStatusInt, 2);
    ASSERT_FALSE(sm.stoneParents.At(30, 302).myStone);
    ASSERT_TRUE(sm.stoneParents.At(26, 302).myStone);
    // The shaft shows the surface background's colour, the sides show stones.
    const engine::Color sky = MapScenes::Find(5)->topColor;
    engine::Color shaft = img->GetPixel(s.CellPixel(30, 301).x, s.CellPixel(30, 301).y);
    EXPECT_NEAR(shaft.r, sky.r, 0.02f);
    EXPECT_NEAR(shaft.g, sky.g, 0.02f);
    EXPECT_NEAR(shaft.b, sky.b, 0.02f);
    engine::Color side = img->GetPixel(s.CellPixel(26, 301).x, s.CellPixel(26, 301).y);
    EXPECT_GT(std::abs(side.b - sky.b) + std::abs(side.g - sky.g), 0.1f);
    // Underground, the top row is lit where stones stand and the depths are fogged.
    EXPECT_GT(s.CellBrightness(*img, 26, 299), s.CellBrightness(*img, 26, 295) + 0.3f);
    EXPECT_EQ(s.MapName(), s.w.rm->mapGateTable->masters[5].mapName());
    EXPECT_GT(s.GoldPixelsInBanner(*img), 200);
}

// A fresh slot enters the home cave at the top of the shaft: the camera's upper half lies
// above the grid, where the sky is drawn in the surface's colour with the house over the
// shaft; no part of the screen is left to the camera's clear colour.
TEST(FieldScreenshot, HomeCaveFromAFreshSlotShowsSkyAndHouseAboveTheSurface) {
    FieldScreenshot s;
    ASSERT_EQ(SaveModel::Instance()->GetNowSaveSlot().backVelmoraCavePos, engine::Vector2Int(100, 513));
    auto* cam = s.camera->GetComponent<engine::Camera>();
    cam->backgroundColor = engine::Color(1, 0, 1, 1);  // any pixel left undrawn shows magenta
    s.w.EnterMap(0);
    s.w.game.RunFrames(70);
    auto img = s.Shot("map0_fresh_slot");
    ASSERT_NE(img, nullptr);
    const engine::Color sky = MapScenes::Find(0)->topColor;
    int undrawn = 0;
    for (int y = 0; y < kH; y += 4)
        for (int x = 0; x < kW; x += 4) {
            engine::Color c = img->GetPixel(x, y);
            undrawn += (c.r > 0.95f && c.g < 0.05f && c.b > 0.95f) ? 1 : 0;
        }
    EXPECT_EQ(undrawn, 0) << "pixels of the camera's clear colour";
    // Sky well above the surface, away from the house.
    for (engine::Vector2Int cell : {engine::Vector2Int{95, 519}, engine::Vector2Int{105, 517}, engine::Vector2Int{104, 522}}) {
        engine::Vector2Int p = s.CellPixel(cell.x, cell.y);
        engine::Color c = img->GetPixel(p.x, p.y);
        EXPECT_NEAR(c.r, sky.r, 0.02f) << cell.x << "," << cell.y;
        EXPECT_NEAR(c.g, sky.g, 0.02f);
        EXPECT_NEAR(c.b, sky.b, 0.02f);
    }
    // The house stands on the surface over the shaft: its wall beside the door is not sky.
    engine::GameObject* house = engine::GameObject::Find(MapObjectPrefabs::HOME_HOUSE);
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->transform().position(), engine::Vector3(100.5f, 514, 0));
    engine::Vector2Int wall = s.CellPixel(98, 514);
    engine::Color w = img->GetPixel(wall.x, wall.y);
    EXPECT_GT(std::abs(w.r - sky.r) + std::abs(w.b - sky.b), 0.3f);
    // The lit surface rows beside the shaft show stones, not sky.
    engine::Vector2Int ground = s.CellPixel(96, 512);
    EXPECT_GT(s.Brightness(*img, ground), 0.3f);
}
