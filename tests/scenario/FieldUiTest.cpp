// The field's own screens through the real game: the information notice comes wholly on
// screen, readable, clear of the minimap button; the minimap stays in its frame at every
// zoom and zooms about the hero; the back key does nothing while any kind of trip runs;
// the arrow home finds the gate open once the veil lifts; every panel that covers the
// play area pauses the field and lifts on closing only the pause it set; the fishing
// screen hides the minimap button and a minimap opened over it keeps its pause; the pause
// goes with its hub, so a game started again begins unpaused.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/InfoContent.h"
#include "core/ui/InfoShowPanel.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/TextWindowPanel.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/travel/BackHomeYazirushi.h"
#include "field/travel/WarpMortionPanel.h"
#include "field/world/MiniMapPanel.h"
#include "engine/ui/Button.h"
#include "field/world/WorldSceneData.h"
#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

using engine::Rect;
using game::CommonCanvas;
using game::Hero;

constexpr float kEps = 0.5f;  // screen pixels

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kEps && inner.y >= outer.y - kEps && inner.x + inner.width <= outer.x + outer.width + kEps &&
           inner.y + inner.height <= outer.y + outer.height + kEps;
}
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
std::string Str(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}
Rect ScreenRectOf(const std::string& name) {
    engine::GameObject* g = nullptr;
    for (auto& o : engine::World::Get().objects()) {
        if (o->name() == name && !o->IsDestroying()) g = o.get();
    }
    return g ? g->GetComponent<engine::RectTransform>()->screenRect() : Rect{};
}

class FieldUi : public Scenario {
protected:
    static game::SaveSlot& Slot() { return Save().GetNowSaveSlot(); }
    static CommonCanvas& Hub() { return *CommonCanvas::Instance(); }
    static bool VeilUp() { return Hub().warpMortionPanel->isUp(); }
    static bool Paused() { return CommonCanvas::isSomeThingPanelOpen(); }
    void PutHero(float x, float y) {
        Hero::Instance()->heroMoveManager->SetHeroPos(x, y);
        app->game().RunFrames(3);
    }
    // From the title into the map the save names, its field ready and the veil down.
    void Enter(int map) {
        ASSERT_TRUE(RunUntil([] { return ButtonOf("StartButton") && ButtonOf("StartButton")->interactable(); }, 5));
        ASSERT_TRUE(Press("StartButton"));
        ASSERT_TRUE(RunUntil([map] { return InMap(map); }, 30)) << map;
        ASSERT_TRUE(RunUntil([] { return !VeilUp(); }, 3));
        Run(0.5);
    }
    void Start(int map, const std::function<void(game::SaveSlot&)>& seed = {}) {
        StartServer();
        WriteSave([map, seed](game::SaveModel& s) {
            s.commonSaveData.isKiyaku = true;
            s.commonSaveData.isReadHowToPlay = true;
            s.commonSaveData.userName = "Hero";
            game::SaveSlot& slot = s.GetNowSaveSlot();
            slot.currentMapNumber = map;
            if (seed) seed(slot);
        });
        Boot();
        Enter(map);
    }
};

// --- The information notice ---

TEST_F(FieldUi, TheUnlockNoticeComesWhollyOnScreenReadableAndClearOfTheMapButton) {
    Start(0);
    game::HeaderPanel& header = *Hub().headerPanel;
    game::InfoShowPanel& panel = *header.infoShowPanel;
    const Rect screen{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    const Rect mapButton = ScreenRectOf("MiniMapButton");
    ASSERT_GT(mapButton.width, 0.0f);

    // Every drill's unlock line, in the language in play, and the longest English one.
    const std::string prefix = game::LocalizationManager::CautionText("ドリル解放");
    std::vector<std::string> lines = {"Drill unlocked: Copper Drill", "Drill unlocked: Star Core Ultra Drill"};
    for (const game::DrillData& d : game::ResourcesMaster::Instance()->drillTable->masters) lines.push_back(prefix + d.drillName());
    std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    lines.resize(3);  // the longest ones: a shorter line fits where these do

    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        panel.AddContent(line, nullptr, 2);
        ASSERT_TRUE(RunUntil([] { return Shown("InfoContent"); }, 1));
        Run(1.2);  // slid in (0.8 s) and holding (1.8 s)
        const Rect box = ScreenRectOf("InfoContent");
        EXPECT_TRUE(Inside(box, screen)) << "box " << Str(box) << " screen " << Str(screen);
        EXPECT_GE(box.x + box.width, screen.width - 40.0f) << "it stands at the right edge";
        EXPECT_FALSE(Overlap(box, mapButton)) << "box " << Str(box) << " map button " << Str(mapButton);
        // The text: inside the box and whole (its wrapped height fits its rect).
        engine::Text* text = Any("InfoContentName")->GetComponent<engine::Text>();
        EXPECT_EQ(text->text, line);
        EXPECT_TRUE(Inside(ScreenRectOf("InfoContentName"), box));
        EXPECT_LE(text->preferredHeight(), text->rectTransform()->size().y) << "font " << text->fontSize;
        EXPECT_GE(text->fontSize, 22.0f);
        ASSERT_TRUE(RunUntil([] { return !Shown("InfoContent"); }, 3));
        const Rect gone = ScreenRectOf("InfoContent");
        EXPECT_GE(gone.x, screen.width) << "it waits off screen";
    }
}

// --- The message window ---

// "Tap to continue" is written inside the box: a finger on the box itself (its middle, its
// hint, its text) turns the page and closes the window as a tap beside it does.
TEST_F(FieldUi, ATapOnTheMessageBoxItselfTurnsThePageAndClosesIt) {
    Start(0);
    game::TextWindowPanel& window = *Hub().textWindowPanel;
    for (const char* spot : {"TextBG", "TextWindowHint", "TalkText"}) {
        SCOPED_TRACE(spot);
        int actions = 0;
        window.ShowText_CallBack(std::vector<std::string>{"first page", "second page"}, [&actions] { ++actions; });
        app->game().RunFrames(2);
        ASSERT_TRUE(window.isShown());
        auto tap = [this, spot] {
            const Rect r = ScreenRectOf(spot);
            ASSERT_GT(r.width, 0.0f);
            const engine::Vector2 c{r.x + r.width / 2, r.y + r.height / 2};
            app->events().PointerDown(7, c);
            app->game().RunFrames(2);
            app->events().PointerUp(7, c);
            app->game().RunFrames(2);
        };
        tap();
        EXPECT_TRUE(window.isShown());
        EXPECT_EQ(window.talkText.value, "second page") << "the tap turns the page";
        tap();
        EXPECT_FALSE(window.isShown()) << "the tap on the last page closes the window";
        EXPECT_EQ(actions, 1);
    }
}

// --- The minimap ---

class MiniMapZoom : public FieldUi {
protected:
    // The picture's drawn part: its rect cut by the clip it is drawn under.
    static Rect Drawn() {
        for (const auto& e : engine::EventSystem::CollectGraphics()) {
            if (e.graphic->gameObject()->name() != "MiniMapRawImage") continue;
            Rect r = e.graphic->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
            if (!e.clipped) return r;
            const float x0 = std::max(r.x, e.clip.x), y0 = std::max(r.y, e.clip.y);
            const float x1 = std::min(r.x + r.width, e.clip.x + e.clip.width), y1 = std::min(r.y + r.height, e.clip.y + e.clip.height);
            return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        return {};
    }
    // Where the middle of the hero's pixel is on screen.
    static engine::Vector2 HeroPoint() {
        const Rect r = ScreenRectOf("MiniMapRawImage");
        const float f = (game::MiniMapPanel::HALF + 0.5f) / game::MiniMapPanel::SIZE;
        return {r.x + r.width * f, r.y + r.height * f};
    }
};

TEST_F(MiniMapZoom, ThePictureStaysInItsFrameAtEveryZoomAndZoomsAboutTheHero) {
    Start(0);
    ASSERT_TRUE(Press("MiniMapButton"));
    ASSERT_TRUE(Shown("MiniMapPanel"));
    engine::Slider& slider = *Hub().miniMapPanel->sizeSlider;
    const Rect frame = ScreenRectOf("MiniMapFrame");
    const engine::Vector2 centre{frame.x + frame.width / 2, frame.y + frame.height / 2};
    ASSERT_LT(slider.minValue, slider.maxValue);

    auto everyZoom = [&](engine::Vector2 hero, const char* when) {
        for (int i = 0; i <= 12; ++i) {
            const float v = slider.minValue + (slider.maxValue - slider.minValue) * static_cast<float>(i) / 12.0f;
            slider.SetValue(v);
            app->game().RunFrames(1);
            SCOPED_TRACE(std::string(when) + " zoom " + std::to_string(v));
            const Rect drawn = Drawn();
            EXPECT_GT(drawn.width, 0.0f);
            EXPECT_TRUE(Inside(drawn, frame)) << "drawn " << Str(drawn) << " frame " << Str(frame);
            const engine::Vector2 h = HeroPoint();
            EXPECT_NEAR(h.x, hero.x, kEps);
            EXPECT_NEAR(h.y, hero.y, kEps);
        }
    };
    everyZoom(centre, "centred:");
    // Dragged away, the hero keeps his place on screen through the zoom.
    slider.SetValue(slider.minValue);
    app->game().RunFrames(1);
    const engine::Vector2 from = HeroPoint();
    app->events().Drag(from, {from.x + 120.0f, from.y - 80.0f}, 8);
    app->game().RunFrames(1);
    const engine::Vector2 moved = HeroPoint();
    EXPECT_GT(std::fabs(moved.x - centre.x), 10.0f) << "the drag moved the picture";
    everyZoom(moved, "dragged:");
}

// What a person sees: zoomed in, the picture fills the frame and nothing of it shows over
// the panel's edge, the header or the menu bar.
TEST_F(MiniMapZoom, ZoomedInScreenshotShowsThePictureOnlyInsideTheFrame) {
    StartServer();
    WriteSave([](game::SaveModel& s) { s.commonSaveData.isKiyaku = true; });
    Boot(velmora::GameApp::Display::Software);
    Enter(0);
    ASSERT_TRUE(Press("MiniMapButton"));
    engine::Slider& slider = *Hub().miniMapPanel->sizeSlider;
    slider.SetValue(slider.minValue);
    auto small = Shot("minimap_zoomed_out");
    slider.SetValue(slider.maxValue);
    auto big = Shot("minimap_zoomed_in");
    ASSERT_TRUE(small && big);
    const Rect frame = ScreenRectOf("MiniMapFrame");
    // Rows just above and below the frame, and columns just beside it, are as they were
    // at the smallest zoom (where the picture lies well inside the frame).
    int differ = 0, looked = 0;
    auto same = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= big->width() || y >= big->height()) return;
        const engine::Color a = small->GetPixel(x, big->height() - 1 - y), b = big->GetPixel(x, big->height() - 1 - y);
        ++looked;
        differ += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.02f ? 1 : 0;
    };
    for (int x = static_cast<int>(frame.x); x < static_cast<int>(frame.x + frame.width); x += 3) {
        same(x, static_cast<int>(frame.y + frame.height) + 4);
        same(x, static_cast<int>(frame.y) - 4);
    }
    for (int y = static_cast<int>(frame.y); y < static_cast<int>(frame.y + frame.height); y += 3) {
        same(static_cast<int>(frame.x) - 4, y);
        same(static_cast<int>(frame.x + frame.width) + 4, y);
    }
    EXPECT_GT(looked, 100);
    EXPECT_EQ(differ, 0) << "pixels outside the frame changed with the zoom";
    // Inside, the zoomed picture fills the frame: its centre shows the hero's colour.
    const engine::Vector2 c{frame.x + frame.width / 2, frame.y + frame.height / 2};
    const engine::Color hero = big->GetPixel(static_cast<int>(c.x), big->height() - 1 - static_cast<int>(c.y));
    const game::Rgba8 want = Hub().miniMapPanel->miniMapColorList[game::MiniMapPanel::HERO_COLOR];
    EXPECT_NEAR(hero.r * 255.0f, want.r, 3.0f);
    EXPECT_NEAR(hero.g * 255.0f, want.g, 3.0f);
    EXPECT_NEAR(hero.b * 255.0f, want.b, 3.0f);
}

// --- The back key during trips ---

struct TripCase {
    const char* name;
    int from;  // the map the save starts in
    std::function<void(game::SaveSlot&)> seed;
    int to;                 // the destination map (-1: any other map)
    const char* starter;    // the panel that starts the trip ("" for none)
    const char* onArrival;  // a panel the arrival opens ("" for none)
};

TEST_F(FieldUi, TheBackKeyIsIgnoredWhileAnyKindOfTripRuns) {
    // How each trip begins, by row name (the hero walks, a finger taps).
    const std::map<std::string, std::function<void()>> begin = {
        {"gate", [this] {
             PutHero(77, 258);
             PutHero(77, 252);
             ASSERT_TRUE(Shown("GatePanel"));
             ASSERT_TRUE(Press("GateMoveButton"));
         }},
        {"elf", [this] {
             PutHero(90, 513);
             ASSERT_TRUE(RunUntil([] { return Shown("TextWindowPanel"); }, 1));
             Run(0.6);
             ASSERT_TRUE(Press("TextWindowButton"));
             ASSERT_TRUE(RunUntil([] { return Shown("ElfPanel"); }, 1));
             std::string first;
             for (auto& o : engine::World::Get().objects()) {
                 if (first.empty() && o->name().rfind("ElfButton", 0) == 0 && o->name() != "ElfButton" &&
                     o->GetComponent<engine::Button>() && o->activeInHierarchy() && o->name() != "ElfCloseButton")
                     first = o->name();
             }
             ASSERT_FALSE(first.empty());
             ASSERT_TRUE(Press(first));
         }},
        {"vault portal", [this] { PutHero(106, 513); }},
        {"mushroom", [this] {
             PutHero(133, 513);
             ASSERT_TRUE(Shown("TextWindowPanel"));
             Run(0.6);
             ASSERT_TRUE(Press("TextWindowButton"));
             ASSERT_TRUE(Press("YesButton"));
         }},
        {"warp to a point", [this] {
             PutHero(60, 502);
             ASSERT_TRUE(Shown("CampPanel"));
             ASSERT_TRUE(Press("CampWarpButton"));
             ASSERT_TRUE(Press("WarpRowJumpButton0"));
         }},
        {"arrow", [this] {
             auto* arrow = engine::World::Get().FindObjectOfType<game::BackHomeYazirushi>();
             ASSERT_NE(arrow, nullptr);
             const engine::Vector3 p = arrow->transform().position();
             PutHero(p.x, p.y);
         }},
        {"death", [this] {
             Hero::Instance()->heroStatusManager->AddDamage(10000000);
             app->game().RunFrames(1);
             ASSERT_TRUE(Shown("HeroDeadPanel"));
             ASSERT_TRUE(Hold("HeroDeadAcceptButton", 1.2));
         }},
    };
    const std::vector<TripCase> cases = {
        {"gate", 0, [](game::SaveSlot& s) { s.GetSozaiData(52).haveAmount = 3; }, 1, "GatePanel", ""},
        {"elf", 0, [](game::SaveSlot& s) { s.storyRank = 8; }, -1, "ElfPanel", ""},
        {"vault portal", 0, [](game::SaveSlot& s) { s.storyRank = 8; }, 9999, "", ""},
        {"mushroom", 0, [](game::SaveSlot& s) {
             s.storyRank = 6;
             s.GetSozaiData(88).haveAmount = 1;
         },
         300, "", ""},
        {"warp to a point", 0, [](game::SaveSlot& s) {
             s.GetSozaiData(50).haveAmount = 2;
             s.warpSaveDataList.emplace_back(0, engine::Vector2Int{100, 400});
         },
         0, "WarpSelectPanel", ""},
        // Home on the gate's ring (the return place of map 1): the gate offers itself
        // once the veil lifts.
        {"arrow", 1, {}, 0, "", "GatePanel"},
        {"death", 1, {}, 0, "HeroDeadPanel", "GatePanel"},
    };
    for (const TripCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.from, c.seed);
        if (HasFatalFailure()) return;
        begin.at(c.name)();
        if (HasFatalFailure()) return;
        // The back key, again and again, for as long as the veil hides the screen.
        // (A second press would close a quit question the first opened: it is looked for
        // after every press.)
        int presses = 0, quitAsked = 0;
        for (int frame = 0; frame < 60 * 40 && VeilUp(); ++frame) {
            if (frame % 6 == 0) {
                engine::Input::FeedBackKey();
                ++presses;
            }
            app->game().RunFrames(1);
            quitAsked += Shown("BackHomePanel") ? 1 : 0;
        }
        EXPECT_GE(presses, 3) << "the trip was under way for the presses";
        EXPECT_EQ(quitAsked, 0) << "the quit question opened under the veil";
        ASSERT_FALSE(VeilUp());
        const int to = c.to;
        ASSERT_TRUE(RunUntil([to, &c] { return to >= 0 ? InMap(to) : !InMap(c.from); }, 5));
        Run(0.3);
        EXPECT_FALSE(Shown("BackHomePanel")) << "no quit question over the destination";
        if (*c.starter) {
            EXPECT_FALSE(Shown(c.starter)) << "the trip closed its own panel";
        }
        if (*c.onArrival) {
            EXPECT_TRUE(Shown(c.onArrival));
            BackKey();  // the key is live again: it closes the arrival's panel
            EXPECT_FALSE(Shown(c.onArrival));
        }
        EXPECT_FALSE(Paused()) << "the field plays on at the destination";
        BackKey();
        EXPECT_TRUE(Shown("BackHomePanel")) << "after the trip the back key asks to quit";
        // The next row starts from a fresh save folder and server.
        app.reset();
        server->Stop();
        server.reset();
        engine::Device::ResetForTests();
        std::filesystem::remove_all(dir / "save");
        std::filesystem::create_directories(dir / "save");
    }
}

// --- Home by the arrow: the gate ---

TEST_F(FieldUi, HomeByTheArrowTheGateOpensOnceTheVeilLifts) {
    Start(1, [](game::SaveSlot& s) { s.GetSozaiData(52).haveAmount = 3; });
    auto* arrow = engine::World::Get().FindObjectOfType<game::BackHomeYazirushi>();
    ASSERT_NE(arrow, nullptr);
    const engine::Vector3 p = arrow->transform().position();
    PutHero(p.x, p.y);
    ASSERT_TRUE(RunUntil([] { return InMap(0); }, 30));
    EXPECT_EQ(Hero::Instance()->gameObject()->transform().position(), (engine::Vector3{77, 252, 0})) << "on the gate";
    EXPECT_FALSE(Shown("GatePanel")) << "not under the veil";
    ASSERT_TRUE(RunUntil([] { return !VeilUp(); }, 3));
    ASSERT_TRUE(RunUntil([] { return Shown("GatePanel"); }, 0.2));
    EXPECT_EQ(TextOf("GateIndexText"), "1/1");
    ASSERT_TRUE(Press("GateCloseButton"));
    Run(2.0);
    EXPECT_FALSE(Shown("GatePanel")) << "once: standing on, it does not reopen";
    EXPECT_FALSE(Paused());
    // Off the ring and back: it opens as ever.
    PutHero(77, 258);
    EXPECT_FALSE(Shown("GatePanel"));
    PutHero(77, 252);
    EXPECT_TRUE(Shown("GatePanel"));
}

// --- Panels that cover the play area ---

struct CoverCase {
    const char* name;
    std::vector<const char*> open;  // the buttons a finger presses
    const char* panel;
    const char* close;
};

TEST_F(FieldUi, APanelThatCoversTheFieldPausesItAndLiftsOnlyThePauseItSet) {
    Start(0);
    // Rows for both rankings (a list with rows shows; an empty one is a failure).
    ASSERT_TRUE(server->database().PutFish({"AAAAAAAAAAAA", "Mika", 3, 12345}));
    ASSERT_TRUE(server->database().PutRace({"AAAAAAAAAAAA", "Mika", 0, 65123}));
    ASSERT_TRUE(RunUntil([] { return !Paused(); }, 10)) << "the start's requests";
    const std::vector<CoverCase> cases = {
        {"fish ranking", {"MenuBarOnlineButton", "OnlineFishRankingButton"}, "FishRankingPanel", "FishRankingPanelCloseButton"},
        {"race ranking", {"MenuBarOnlineButton", "OnlineRaceRankingButton"}, "RaceRankingPanel", "RaceRankingPanelCloseButton"},
        {"gift code", {"MenuBarOnlineButton", "OnlineGiftButton"}, "PresentPanel", "PresentCloseButton"},
        {"minimap", {"MiniMapButton"}, "MiniMapPanel", "MiniMapCloseButton"},
    };
    auto open = [this](const CoverCase& c) {
        for (const char* b : c.open) ASSERT_TRUE(Press(b)) << b;
        const char* panel = c.panel;
        ASSERT_TRUE(RunUntil([panel] { return Shown(panel); }, 5));
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Over the running field: paused while open, running again after.
        ASSERT_FALSE(Paused());
        open(c);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(Paused()) << "the field waits under the panel";
        const engine::Vector3 at = Hero::Instance()->gameObject()->transform().position();
        const int hp = Hero::Instance()->heroStatusManager->GetCurrentHp();
        Run(2.0);
        EXPECT_EQ(Hero::Instance()->gameObject()->transform().position(), at);
        EXPECT_EQ(Hero::Instance()->heroStatusManager->GetCurrentHp(), hp);
        ASSERT_TRUE(Press(c.close));
        EXPECT_FALSE(Shown(c.panel));
        EXPECT_FALSE(Paused()) << "its own pause is lifted";

        // Over a pause set beneath it (a panel under it that paused the field): closing
        // leaves that pause.
        Hub().SomeThingPanelOpen();
        open(c);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Press(c.close));
        EXPECT_TRUE(Paused()) << "the pause it found stays";
        Hub().SomeThingPanelClose();
    }
}

// The pause is the hub's own: a game quit with a panel open leaves no pause behind it, and
// the game started again in the same process has a hub of its own whose pause is separate.
TEST_F(FieldUi, APauseGoesWithItsHubAndAGameStartedAgainHasItsOwn) {
    Start(0);
    ASSERT_TRUE(RunUntil([] { return !Paused(); }, 10)) << "the start's requests";
    const engine::Ref<CommonCanvas> first(&Hub());
    ASSERT_TRUE(Press("MiniMapButton"));
    ASSERT_TRUE(Shown("MiniMapPanel"));
    ASSERT_TRUE(Paused());
    // The game goes with the minimap open: the hub is destroyed while paused.
    app.reset();
    engine::Device::ResetForTests();
    EXPECT_FALSE(first);
    EXPECT_EQ(CommonCanvas::Instance(), nullptr);
    EXPECT_FALSE(Paused()) << "no hub, no pause";

    Boot();
    Run(0.5);
    EXPECT_EQ(CommonCanvas::Instance(), nullptr) << "the title has no hub";
    EXPECT_FALSE(Paused()) << "the title is not paused by the last game";
    Enter(0);
    ASSERT_NE(CommonCanvas::Instance(), nullptr);
    ASSERT_TRUE(RunUntil([] { return !Paused(); }, 10)) << "the start's requests";
    // The new hub's pause is set and lifted by its own panels, as in the first game.
    ASSERT_TRUE(Press("MiniMapButton"));
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(Press("MiniMapCloseButton"));
    EXPECT_FALSE(Shown("MiniMapPanel"));
    EXPECT_FALSE(Paused());
}

// --- The fishing screen and the minimap ---

TEST_F(FieldUi, TheFishingScreenHidesTheMapButtonAndAMinimapOverItKeepsItsPause) {
    constexpr int kWoodRod = 70;
    const engine::Vector2Int beside{16, 440};
    Start(0, [beside](game::SaveSlot& slot) {
        game::DrillSaveData rod(kWoodRod);
        rod.uniqueId = 12;
        rod.maxDurability = 200;
        rod.nowDurability = 200.0f;
        rod.drillKisoStatusList = {0, 0, 0, 0, 0, 0, 2, 10};
        rod.calcStatusList = rod.drillKisoStatusList;
        slot.drillSaveList.push_back(rod);
        slot.heroData.activeDrillUniqueIdList = {12, 0, 0};
        slot.heroData.setDrillIndex = 0;
        slot.backVelmoraCavePos = beside;
    });
    EXPECT_TRUE(Shown("MiniMapButton"));
    // East onto the spot's ring with the stick.
    const engine::Vector2 stick{270, 330};
    engine::Input::FeedPointerDown(1, stick);
    app->game().RunFrames(1);
    engine::Input::FeedPointerMove(1, {stick.x + 100.0f, stick.y});
    ASSERT_TRUE(RunUntil([] { return Shown("FishingPanel"); }, 3));
    engine::Input::FeedPointerUp(1, stick);
    app->game().RunFrames(2);
    ASSERT_TRUE(Paused());

    EXPECT_FALSE(Shown("MiniMapButton")) << "hidden with the header's contents";
    EXPECT_FALSE(Press("MiniMapButton"));
    EXPECT_FALSE(Shown("MiniMapPanel"));
    // Opened over the fishing screen all the same (as a script or a later button might),
    // the minimap leaves the fishing screen's pause on closing.
    Hub().miniMapPanel->PanelInit();
    app->game().RunFrames(1);
    ASSERT_TRUE(Shown("MiniMapPanel"));
    ASSERT_TRUE(Press("MiniMapCloseButton"));
    EXPECT_TRUE(Shown("FishingPanel"));
    EXPECT_TRUE(Paused()) << "the hero does not move or strike under the fishing screen";
    const engine::Vector3 at = Hero::Instance()->gameObject()->transform().position();
    engine::Input::FeedPointerDown(1, stick);
    app->game().RunFrames(1);
    engine::Input::FeedPointerMove(1, {stick.x - 100.0f, stick.y});
    Run(1.0);
    engine::Input::FeedPointerUp(1, stick);
    app->game().RunFrames(1);
    EXPECT_EQ(Hero::Instance()->gameObject()->transform().position(), at);
}

}  // namespace
}  // namespace scenario
