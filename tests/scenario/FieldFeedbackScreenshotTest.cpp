// What the player reads of his own digging, drawn by the software renderer: the caption
// over a bare-handed hero against a stone he cannot dig yet, his own damage number beside
// him clear of his bars and caption, a critical number low in the view kept above the
// menu bar, and a boss's appearance with its ring among the stones.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "field/effects/DamageTextObject.h"
#include "field/effects/DamageTextPool.h"
#include "field/effects/EffectCanvas.h"
#include "field/effects/PlayArea.h"
#include "field/effects/WorldFollow.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroAtkManager.h"
#include "field/hero/HeroDisplayText.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class FieldShots : public Scenario {
protected:
    // A fresh save on the home map, the field ready, only chosen frames drawn.
    void FreshHomeMap() {
        StartServer();
        Boot(velmora::GameApp::Display::Software);
        app->render().paused = true;
        ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
        ASSERT_TRUE(Press("StartButton"));
        Run(0.1);
        ASSERT_TRUE(Press("AcceptButton"));
        Run(3.2);
        ASSERT_TRUE(Press("NextButton"));
        ASSERT_TRUE(RunUntil([] { return InMap(0) && game::StoneManager::Instance()->isStoneInited; }, 20));
        Run(1.5);
        if (Shown("CautionPanel")) {
            ASSERT_TRUE(Press("CautionCloseButton"));
        }
        hero = game::Hero::Instance();
        ASSERT_NE(hero, nullptr);
        const engine::Vector3 p = hero->gameObject()->transform().position();
        hx = static_cast<int>(std::lround(p.x));
        hy = static_cast<int>(std::lround(p.y));
    }
    // The stone of that row shown with its origin at (x, y), n x n cells.
    void PutStone(int x, int y, int row, int n = 1) {
        game::StoneManager& sm = *game::StoneManager::Instance();
        for (int i = -1; i <= n; ++i)
            for (int j = -1; j <= n; ++j) {
                game::StoneParent& c = sm.stoneParents.At(x + i, y + j);
                if (c.myStone) c.ClearStone();
            }
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) sm.stoneParents.At(x + i, y + j) = game::StoneParent({x + i, y + j}, {x, y}, n, row, false);
        sm.stoneParents.At(x, y).CreateMyStone();
    }
    static engine::Rect RectOf(engine::GameObject* g) { return g->GetComponent<engine::RectTransform>()->screenRect(); }
    // Pixels of the box (screen rect) that pass the test.
    static int Count(const engine::PixelImage& img, const engine::Rect& r, const std::function<bool(engine::Color)>& pass) {
        int n = 0;
        for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(img.height(), static_cast<int>(r.y + r.height)); ++y)
            for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(img.width(), static_cast<int>(r.x + r.width)); ++x)
                n += pass(img.GetPixel(x, img.height() - 1 - y)) ? 1 : 0;
        return n;
    }
    static bool Light(engine::Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
    static bool Dark(engine::Color c) { return c.r < 0.15f && c.g < 0.15f && c.b < 0.15f; }
    static bool Red(engine::Color c) { return c.r > 0.75f && c.g < 0.3f && c.b < 0.3f; }
    // The hero's own (red) damage numbers shown now.
    std::vector<game::DamageTextObject*> RedNumbers() {
        std::vector<game::DamageTextObject*> out;
        for (auto& r : game::EffectCanvas::Instance()->damagePool->pooledObjectList) {
            auto* d = r ? r->GetComponent<game::DamageTextObject>() : nullptr;
            if (d && r->activeSelf() && d->proText->color.g == 0.0f && d->proText->color.r == 1.0f) out.push_back(d);
        }
        return out;
    }

    game::Hero* hero = nullptr;
    int hx = 0, hy = 0;
};

// The bare-handed hero walks into a stone of rank 1: he swings, and the caution line stands
// over him, white with a dark rim, large enough to read, inside the play area.
TEST_F(FieldShots, ABareHandedDigAtAStoneTooHardShowsTheCaption) {
    FreshHomeMap();
    ASSERT_EQ(hero->heroStatusManager->GetCurrentDrill(), nullptr) << "a fresh save digs bare-handed";
    PutStone(hx, hy - 1, 10);  // StoneRank 1
    // The finger on the stick, pushed down into the stone.
    const engine::Vector2 at{270, 400};
    engine::Input::FeedPointerDown(1, at);
    app->game().RunFrames(1);
    engine::Input::FeedPointerMove(1, {at.x, at.y - 100.0f});
    ASSERT_TRUE(RunUntil([this] { return hero->heroAtkManager->attacks() > 0; }, 3));
    engine::Input::FeedPointerUp(1, {at.x, at.y - 100.0f});
    EXPECT_GE(hero->heroAtkManager->atkAnim->triggerCount("Atk"), 1);
    engine::Text* caption = hero->heroDisplayText->textUI.Get();
    ASSERT_TRUE(caption->gameObject()->activeInHierarchy());
    EXPECT_EQ(caption->text, "You can't dig this yet.");
    Run(0.2);
    auto img = Shot("dig_bare_handed_caption");
    ASSERT_NE(img, nullptr);
    // Legible: its glyphs are about 20 px tall on a 540 px wide phone screen or more...
    const float px = caption->fontSize * caption->rectTransform()->canvas()->scaleFactor();
    EXPECT_GE(px, 20.0f);
    // ...light glyphs inside a dark rim, over whatever lies behind.
    const engine::Rect r = RectOf(caption->gameObject());
    EXPECT_GT(Count(*img, r, Light), 400);
    EXPECT_GT(Count(*img, r, Dark), 300);
    // Over the hero, inside the play area, not under the header.
    const auto area = game::PlayArea::Screen();
    ASSERT_TRUE(area.has_value());
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(hero->gameObject()->transform().position());
    EXPECT_GT(r.y, s.y);
    EXPECT_LT(r.y + r.height * 0.5f, area->y + area->height);
}

// The floating stick where the finger is: a disc around the finger, not a square. Its
// centre lightens what lies beneath, the corners of its box leave it as it was.
TEST_F(FieldShots, TheStickIsARoundDiscUnderTheFinger) {
    FreshHomeMap();
    auto before = Shot("stick_before");
    ASSERT_NE(before, nullptr);
    const engine::Vector2 at{270, 300};
    engine::Input::FeedPointerDown(1, at);
    app->game().RunFrames(1);
    engine::Input::FeedPointerMove(1, {at.x, at.y + 2.0f});
    app->game().RunFrames(1);
    auto img = Shot("stick_round");
    engine::Input::FeedPointerUp(1, at);
    ASSERT_NE(img, nullptr);
    engine::GameObject* bg = Any("JoystickBackground");
    ASSERT_NE(bg, nullptr);
    ASSERT_TRUE(bg->activeInHierarchy());
    const engine::Rect r = RectOf(bg);
    auto pixel = [](const engine::PixelImage& p, float x, float y) { return p.GetPixel(static_cast<int>(x), p.height() - 1 - static_cast<int>(y)); };
    auto brighter = [](engine::Color a, engine::Color b) { return (a.r + a.g + a.b) - (b.r + b.g + b.b); };
    const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    EXPECT_GT(brighter(pixel(*img, cx + r.width / 4, cy), pixel(*before, cx + r.width / 4, cy)), 0.1f) << "the disc is drawn";
    for (auto [x, y] : {std::pair{r.x + 3, r.y + 3}, std::pair{r.x + r.width - 4, r.y + 3}, std::pair{r.x + 3, r.y + r.height - 4},
                        std::pair{r.x + r.width - 4, r.y + r.height - 4}}) {
        EXPECT_LT(std::abs(brighter(pixel(*img, x, y), pixel(*before, x, y))), 0.02f) << "a corner of its box at " << x << ", " << y;
    }
}

// A blow on the hero: his red number beside him, none of it under his bars or caption;
// a critical number on a stone behind the menu bar stands above the bar.
TEST_F(FieldShots, TheHerosDamageNumberBesideAHitAndNumbersAboveTheMenuBar) {
    FreshHomeMap();
    // A caption is up as well, as when he digs at something too hard.
    hero->heroDisplayText->ShowText("You can't dig this yet.");
    hero->heroStatusManager->AddDamage(79);
    std::vector<game::DamageTextObject*> numbers = RedNumbers();
    ASSERT_EQ(numbers.size(), 1u);
    Run(0.3);
    auto img = Shot("hero_damage_number");
    ASSERT_NE(img, nullptr);
    const engine::Rect box = numbers[0]->gameObject()->GetComponent<game::WorldFollow>()->ScreenContentBox();
    for (const char* covering : {"HeroHpAnchor", "HeroDuraAnchor", "HeroAtkAnchor", "HeroCaptionAnchor"}) {
        engine::GameObject* g = Any(covering);
        ASSERT_NE(g, nullptr) << covering;
        const engine::Rect o = RectOf(g);
        EXPECT_FALSE(Overlap(box, o)) << covering << " box " << box.x << "," << box.y << " " << box.width << "x" << box.height
                                      << " covering " << o.x << "," << o.y << " " << o.width << "x" << o.height;
    }
    // The numbers' canvas draws after the hero's bars.
    const auto canvases = engine::Canvas::AllSorted();
    auto at = [&](const char* n) {
        return std::find_if(canvases.begin(), canvases.end(), [n](engine::Canvas* c) { return c->gameObject()->name() == n; }) -
               canvases.begin();
    };
    EXPECT_LT(at("HeroCanvas"), at("EffectUi"));
    // The number reads whole: many red pixels, beside the hero (not over his picture).
    EXPECT_GT(Count(*img, box, Red), 80);
    const engine::Vector3 c = engine::Camera::main()->WorldToScreenPoint(hero->heroCenterPos->transform().position());
    EXPECT_GT(box.x, c.x);

    // A critical on a stone low in the view, behind the menu bar.
    const auto area = game::PlayArea::Screen();
    ASSERT_TRUE(area.has_value());
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 low = cam->ScreenToWorldPoint({270.0f, area->y - 40.0f, 0});
    game::EffectCanvas::Instance()->ShowCriticalDamageText(low, 1234567, 1);
    Run(0.35);
    auto lowShot = Shot("critical_low_in_view");
    for (auto& r : game::EffectCanvas::Instance()->damagePool->pooledObjectList) {
        auto* d = r ? r->GetComponent<game::DamageTextObject>() : nullptr;
        if (!d || !r->activeSelf() || d->text().rfind("CRITICAL", 0) != 0) continue;
        const engine::Rect b = r->GetComponent<game::WorldFollow>()->ScreenContentBox();
        EXPECT_GE(b.y, area->y - 0.5f);
        EXPECT_LE(b.y + b.height, area->y + area->height + 0.5f);
        // Its yellow glyphs show above the bar.
        EXPECT_GT(Count(*lowShot, b, [](engine::Color p) { return p.r > 0.85f && p.g > 0.75f && p.b < 0.3f; }), 200);
    }
}

// A boss comes into view beside the hero: the appearance effect over it, the game slowed
// for a beat, and the magic circle ringing it among the stones.
TEST_F(FieldShots, ABossAppearsWithItsRingAndTheSlowBeat) {
    FreshHomeMap();
    const int bx = hx + 2, by = hy - 4;
    auto before = Shot("boss_before");
    PutStone(bx, by, 150, 3);
    ASSERT_TRUE(game::EffectCanvas::Instance()->slowMotionRunning());
    Run(0.1);
    auto img = Shot("boss_appearance");
    ASSERT_NE(img, nullptr);
    engine::Camera* cam = engine::Camera::main();
    // The ring beyond the boss's own cells: between 1.5 and 2.4 cells from its centre.
    const engine::Vector3 centre = cam->WorldToScreenPoint({bx + 1.5f, by + 1.5f, 0});
    const float cell = cam->WorldToScreenPoint({1, 0, 0}).x - cam->WorldToScreenPoint({0, 0, 0}).x;
    int changed = 0, all = 0;
    for (int y = 0; y < img->height(); ++y)
        for (int x = 0; x < img->width(); ++x) {
            const float d = std::hypot(x - centre.x, (img->height() - 1 - y) - centre.y) / cell;
            if (d < 1.6f || d > 2.4f) continue;
            ++all;
            engine::Color a = img->GetPixel(x, y), b = before->GetPixel(x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f ? 1 : 0;
        }
    ASSERT_GT(all, 0);
    EXPECT_GT(changed, all / 8) << changed << " of " << all;
    // The slow beat comes and goes.
    ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() < 0.5f; }, 1));
    ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() == 1.0f; }, 3));
}

}  // namespace
}  // namespace scenario
