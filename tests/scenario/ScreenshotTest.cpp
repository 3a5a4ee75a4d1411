// What a player sees on the way in: the title, the consent, the prologue and the home
// map, and then digging there, drawn by the software renderer (the same pixels on every
// machine). The pictures are kept in the build folder under screenshots/.
#include <algorithm>
#include <limits>
#include <cmath>
#include <filesystem>
#include <set>

#include "core/masterdata/StoneData.h"
#include "core/util/DropSozaiManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "field/effects/DropSozai.h"
#include "field/effects/EffectCanvas.h"
#include "field/effects/DamageTextObject.h"
#include "field/effects/DamageTextPool.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/StoneRewards.h"
#include "engine/ui/Text.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "field/stones/StoneManager.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

class Screens : public Scenario {
protected:
    // Pixels of the element's rect that differ clearly from its centre's colour: glyphs
    // of a label, stones of a field.
    static int Marks(const engine::PixelImage& img, const std::string& name) {
        engine::Rect r = Any(name)->GetComponent<engine::RectTransform>()->screenRect();
        engine::Color bg = img.GetPixel(static_cast<int>(r.x + 2), img.height() - 1 - static_cast<int>(r.y + 2));
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                engine::Color c = img.GetPixel(x, img.height() - 1 - y);
                if (std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b) > 0.6f) ++n;
            }
        }
        return n;
    }
    // Image pixel (origin top-left) of a world point.
    static engine::Vector2Int Pixel(const engine::PixelImage& img, engine::Vector3 world) {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {static_cast<int>(s.x), img.height() - 1 - static_cast<int>(s.y)};
    }
    // Near-white pixels within r pixels of a world point (the glyphs of a number).
    static int WhiteAround(const engine::PixelImage& img, engine::Vector3 world, int r) {
        engine::Vector2Int c = Pixel(img, world);
        int n = 0;
        for (int y = c.y - r; y <= c.y + r; ++y)
            for (int x = c.x - r; x <= c.x + r; ++x) {
                if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) continue;
                engine::Color p = img.GetPixel(x, y);
                n += (p.r > 0.9f && p.g > 0.9f && p.b > 0.9f) ? 1 : 0;
            }
        return n;
    }
    // Near-white pixels within a screen rect (origin bottom-left).
    static int WhiteIn(const engine::PixelImage& img, engine::Rect r) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) continue;
                engine::Color p = img.GetPixel(x, img.height() - 1 - y);
                n += (p.r > 0.9f && p.g > 0.9f && p.b > 0.9f) ? 1 : 0;
            }
        return n;
    }
    static bool Near(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
    }
};

TEST_F(Screens, TheRoadFromTheTitleToTheHomeMap) {
    StartServer();
    Boot(velmora::GameApp::Display::Software);
    app->render().paused = true;  // only the frames shot below are drawn
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    Run(0.2);
    auto title = Shot("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->width(), 540);
    // The start button in its gold, with its label on it; the title and version readable.
    EXPECT_GT(Marks(*title, "TitleText"), 500);
    EXPECT_GT(Marks(*title, "VersionText"), 50);
    EXPECT_GT(Marks(*title, "StartButton"), 200);

    ASSERT_TRUE(Press("StartButton"));
    Run(0.1);
    auto consent = Shot("consent");
    // The window over a dimmed title: its paper colour at the centre, its texts on it.
    engine::Color paper = CentreOf(*consent, "DouiPanel");
    EXPECT_GT(paper.r, 0.85f);
    EXPECT_GT(Marks(*consent, "DouiText"), 500);
    EXPECT_GT(Marks(*consent, "AcceptButton"), 200);
    engine::Color dimmed = consent->GetPixel(5, 5);
    engine::Color undimmed = title->GetPixel(5, 5);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, undimmed.r + undimmed.g + undimmed.b);

    ASSERT_TRUE(Press("AcceptButton"));
    Run(3.2);
    ASSERT_EQ(Scene(), "Prologue");
    auto prologue = Shot("prologue");
    EXPECT_GT(Marks(*prologue, "PrologueText"), 2000);
    EXPECT_GT(Marks(*prologue, "NextButton"), 200);

    ASSERT_TRUE(Press("NextButton"));
    ASSERT_TRUE(RunUntil([] { return Scene() == "Map0" && game::StoneManager::Instance() && game::StoneManager::Instance()->isStoneInited; }, 20));
    Run(1.5);  // the overlay and the veil close one second after the field is ready
    // A new account's first visit brings the apology gift's message box: closed for the map.
    ASSERT_TRUE(Shown("CautionPanel"));
    ASSERT_TRUE(Press("CautionCloseButton"));
    auto map = Shot("map0");
    // Stones fill the lower screen, in several colours, and the header spans the top.
    std::set<uint32_t> colours;
    for (int y = map->height() / 2; y < map->height() - 140; y += 7) {
        for (int x = 0; x < map->width(); x += 7) {
            engine::Color c = map->GetPixel(x, y);
            colours.insert((static_cast<uint32_t>(c.r * 15) << 8) | (static_cast<uint32_t>(c.g * 15) << 4) |
                           static_cast<uint32_t>(c.b * 15));
        }
    }
    EXPECT_GT(colours.size(), 8u);
    EXPECT_FALSE(Shown("LoadingPanel"));
    // The map's name stands in the header.
    EXPECT_EQ(game::CommonCanvas::Instance()->headerPanel->mapNameText.value, "Home Cave");
}

// Digging as the player sees it on the home map: damage numbers over the stones and
// drops flying to the hero, then the pick-up notices in the header.
TEST_F(Screens, DiggingNumbersDropsInFlightAndNotices) {
    StartServer();
    Boot(velmora::GameApp::Display::Software);
    app->render().paused = true;
    ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton")->interactable(); }, 5));
    ASSERT_TRUE(Press("StartButton"));
    Run(0.1);
    ASSERT_TRUE(Press("AcceptButton"));
    Run(3.2);
    ASSERT_TRUE(Press("NextButton"));
    ASSERT_TRUE(RunUntil([] { return Scene() == "Map0" && game::StoneManager::Instance() && game::StoneManager::Instance()->isStoneInited; }, 20));
    Run(1.5);

    // The new account's apology message first: closed, the field is seen.
    ASSERT_TRUE(Shown("CautionPanel"));
    ASSERT_TRUE(Press("CautionCloseButton"));
    ASSERT_FALSE(Shown("CautionPanel"));
    ASSERT_FALSE(game::CommonCanvas::isSomeThingPanelOpen());

    game::Hero* hero = game::Hero::Instance();
    ASSERT_NE(hero, nullptr);
    game::SaveSlot& slot = game::SaveModel::Instance()->GetNowSaveSlot();
    // A strong digger: every hit of his shows a number, most blocks go in one.
    auto& k = slot.heroData.kisoStatusList;
    k[game::HeroStatusManager::Mining] = 400;
    k[game::HeroStatusManager::Attack] = 400;
    k[game::HeroStatusManager::Health] = 400;
    k[game::HeroStatusManager::AttackSpeed] = 200;
    hero->heroStatusManager->CalculateCurrentStatus();
    game::EffectCanvas* fx = game::EffectCanvas::Instance();
    ASSERT_NE(fx, nullptr);
    game::DropSozaiManager* drops = Any("DropSozaiManager")->GetComponent<game::DropSozaiManager>();
    ASSERT_NE(drops, nullptr);
    auto numbers = [fx] {
        std::vector<game::DamageTextObject*> out;
        for (auto& r : fx->damagePool->pooledObjectList) {
            auto* d = r ? r->GetComponent<game::DamageTextObject>() : nullptr;
            if (d && r->activeInHierarchy()) out.push_back(d);
        }
        return out;
    };
    ASSERT_TRUE(numbers().empty());
    auto heroAt = [hero] { return hero->gameObject()->transform().position(); };
    const engine::Vector3 h = heroAt();
    const int hx = static_cast<int>(std::lround(h.x)), hy = static_cast<int>(std::lround(h.y));
    // Straight down from the hero, through the blocks under his feet.
    game::StoneManager& sm = *game::StoneManager::Instance();
    int depth = 1;
    while (depth < 40 && !sm.GetParent(hx, hy - depth)->IsStanding()) ++depth;
    ASSERT_LT(depth, 40) << "no block under the hero";
    auto quiet = Shot("dig_before");
    const int64_t heldBefore = slot.GetTotalSozaiAmount();

    // The finger pushes the stick down until the first number stands over a block.
    const engine::Vector2 stick{270, 330};
    engine::Input::FeedPointerDown(1, stick);
    app->game().RunFrames(1);
    engine::Input::FeedPointerMove(1, {stick.x, stick.y - 100.0f});
    ASSERT_TRUE(RunUntil([&] { return !numbers().empty(); }, 20));
    Run(0.1);
    engine::Input::FeedPointerUp(1, stick);
    app->game().RunFrames(1);
    std::vector<game::DamageTextObject*> shown = numbers();
    ASSERT_FALSE(shown.empty());
    engine::Text& number = *shown.front()->proText;
    EXPECT_FALSE(number.plainText().empty());
    const engine::Rect at = number.gameObject()->GetComponent<engine::RectTransform>()->screenRect();
    auto img = Shot("dig_numbers_and_drops");
    ASSERT_NE(img, nullptr);
    EXPECT_FALSE(Shown("CautionPanel"));
    // Its white glyphs stand where the field was before, over the hero's shaft.
    EXPECT_GT(WhiteIn(*img, at), WhiteIn(*quiet, at) + 60) << "no number drawn where it stands";
    EXPECT_LT(WhiteIn(*quiet, at), 20);

    // What the blocks dropped flies to the hero: nearer him a moment later, then credited
    // and announced in the header with its picture.
    std::vector<game::DropSozai*> inFlight;
    ASSERT_TRUE(RunUntil(
        [&] {
            inFlight = drops->gameObject()->GetComponentsInChildren<game::DropSozai>();
            return !inFlight.empty();
        },
        10))
        << "the blocks dropped nothing";
    int64_t flying = 0;
    for (auto* d : inFlight)
        if (d->dropSyurui == game::DropSozai::Sozai) flying += d->amount;
    // A drop waits where it fell, then flies: look once the first one is on its way.
    const engine::Ref<game::DropSozai> first(inFlight.front());
    ASSERT_TRUE(RunUntil([&] { return !first || first->timer() > first->waitTime; }, 3));
    inFlight = drops->gameObject()->GetComponentsInChildren<game::DropSozai>();
    std::vector<float> was;
    for (auto* d : inFlight) {
        const engine::Vector3 p = d->transform().position();
        // One still waiting is not looked at.
        was.push_back(d->timer() > d->waitTime ? std::hypot(p.x - heroAt().x, p.y - heroAt().y)
                                               : std::numeric_limits<float>::infinity());
    }
    app->game().RunFrames(2);
    for (size_t i = 0; i < inFlight.size(); ++i) {
        auto now = drops->gameObject()->GetComponentsInChildren<game::DropSozai>();
        if (std::find(now.begin(), now.end(), inFlight[i]) == now.end()) continue;  // arrived
        const engine::Vector3 p = inFlight[i]->transform().position();
        EXPECT_LT(std::hypot(p.x - heroAt().x, p.y - heroAt().y), was[i]) << "drop " << i;
    }
    ASSERT_TRUE(RunUntil([&] { return drops->gameObject()->GetComponentsInChildren<game::DropSozai>().empty(); }, 5));
    EXPECT_GE(slot.GetTotalSozaiAmount() - heldBefore, flying);
    Run(0.3);
    auto notices = Shot("dig_pickup_notices");
    int noticed = 0;
    for (auto& slotRef : game::CommonCanvas::Instance()->headerPanel->getContentShowPanel->getContents)
        if (slotRef && slotRef->busy()) {
            ++noticed;
            // Each notice shows the picture of what was picked up.
            ASSERT_TRUE(slotRef->contentImageView);
            EXPECT_TRUE(slotRef->contentImageView->gameObject()->activeSelf());
            EXPECT_NE(slotRef->contentImageView->sprite, nullptr);
        }
    EXPECT_GE(noticed, 1);

    // The hero's seams: a level-up plays the effect at the hero, a hit shows a red number
    // at him, and destroyed stones pay experience through him (at his rate).
    ASSERT_TRUE(fx->levelUpEffect);
    EXPECT_FALSE(fx->levelUpEffect->activeSelf());
    const int64_t exp = slot.totalExp;
    game::StoneData block;
    block.Exp = 60;
    block.Drop = -1;
    block.SecondDrop = -1;
    game::StoneRewards::DropExp(block, 1);
    EXPECT_EQ(slot.totalExp - exp, 60);
    EXPECT_GE(hero->level, 2);
    EXPECT_TRUE(fx->levelUpEffect->activeSelf());
    EXPECT_EQ(fx->levelUpEffect->transform().position(), hero->gameObject()->transform().position());
    hero->heroStatusManager->AddDamage(1000000);
    bool red = false;
    for (auto& r : fx->damagePool->pooledObjectList) {
        auto* d = r ? r->GetComponent<game::DamageTextObject>() : nullptr;
        if (d && r->activeSelf() && d->proText->color.g == 0.0f && d->proText->color.r == 1.0f) red = true;
    }
    EXPECT_TRUE(red);
    // The rewards read the hero's luck: at 50,000 every drop gains 10.
    hero->heroStatusManager->currentStatus[game::HeroStatusManager::Luck] = 50000;
    game::StoneData ore;
    ore.Drop = 7;
    ore.DropRate = 1000000;
    ore.SecondDrop = -1;
    game::StoneRewards::DropItem(ore, 7, 1, h);
    std::vector<game::DropSozai*> lucky = drops->gameObject()->GetComponentsInChildren<game::DropSozai>();
    ASSERT_EQ(lucky.size(), 1u);
    EXPECT_EQ(lucky[0]->amount, 11);
}

}  // namespace
}  // namespace scenario
