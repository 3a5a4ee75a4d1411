// The dig loop through the real game: digging with the stick, drops credited with their
// notices, experience, a boss fight on a small map of its own, and the field and counts
// kept through quitting and starting again.
#include <cmath>
#include <filesystem>
#include <map>
#include <queue>
#include <set>

#include "core/masterdata/DrillTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/StoneData.h"
#include "core/masterdata/StoneTable.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/GetContentShowPanel.h"
#include "core/ui/HeaderPanel.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroAtkManager.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/map/MapMaster.h"
#include "field/map/MapScenes.h"
#include "field/stones/EnemyBullet.h"
#include "field/stones/Stone.h"
#include "field/stones/StoneManager.h"
#include "tests/scenario/Scenario.h"
#include "tools/play/FieldView.h"

namespace scenario {
namespace {

using engine::Vector2Int;
using game::Hero;
using game::StoneManager;
using game::StoneParent;

bool InMap(int n) {
    return engine::World::Get().activeSceneName() == "Map" + std::to_string(n) && StoneManager::Instance() &&
           StoneManager::Instance()->isStoneInited;
}

class DigScenario : public Scenario {
protected:
    const engine::Vector2 at{270, 330};
    bool fingerDown = false;

    void TearDown() override {
        game::MapScenes::Remove(kTestMap);
        Scenario::TearDown();
    }

    static StoneManager& Sm() { return *StoneManager::Instance(); }
    static Vector2Int HeroCell() {
        engine::Vector3 p = Hero::Instance()->gameObject()->transform().position();
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }
    static bool Standing(Vector2Int c) {
        engine::Vector3 p = Hero::Instance()->gameObject()->transform().position();
        return p.x == static_cast<float>(c.x) && p.y == static_cast<float>(c.y);
    }
    // The finger on the stick, pushed toward (dx, dy) (cells).
    void Push(int dx, int dy) {
        if (!fingerDown) {
            engine::Input::FeedPointerDown(1, at);
            app->game().RunFrames(1);
            fingerDown = true;
        }
        engine::Input::FeedPointerMove(1, {at.x + 100.0f * static_cast<float>(dx), at.y + 100.0f * static_cast<float>(dy)});
    }
    void Lift() {
        if (!fingerDown) return;
        engine::Input::FeedPointerUp(1, at);
        fingerDown = false;
        app->game().RunFrames(2);
    }
    // Walks (digging what stands in the way) to the neighbouring cell; false when he is
    // not there within the seconds.
    bool StepTo(Vector2Int next, double seconds) {
        Vector2Int h = HeroCell();
        Push(next.x - h.x, next.y - h.y);
        return RunUntil([&] { return Standing(next); }, seconds);
    }

    // What a bare hand (Mining m) can dig, and how many hits a cell takes: -1 for never.
    static int Hits(const StoneParent& cell, int mining) {
        if (cell.aliveStatusInt == 2) return 0;
        if (cell.aliveStatusInt == 3) return -1;
        const StoneParent* o = const_cast<StoneParent&>(cell).GetOriginalParent();
        const game::StoneData* d = o ? o->stoneData() : nullptr;
        if (!d || d->StoneRank > 0 || d->Category > 9) return -1;
        const int64_t dmg = static_cast<int64_t>(mining) - d->_def;
        if (dmg < 1) return -1;
        return static_cast<int>(o->stoneStatus.hp / (dmg * 9) + 1);
    }
    static bool NearEnemy(Vector2Int c) { return play::NearFighter(Sm(), c); }
    // The cheapest way (in hits) from the hero to a cell holding one of the rows, within
    // rows [minY, maxY]: the path's cells after the hero's, the goal last.
    std::vector<Vector2Int> PathToRow(const std::set<int>& rows, int mining, int minY, int maxY) {
        const Vector2Int start = HeroCell();
        std::map<std::pair<int, int>, int> dist;
        std::map<std::pair<int, int>, std::pair<int, int>> from;
        using Item = std::pair<int, std::pair<int, int>>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
        open.push({0, {start.x, start.y}});
        dist[{start.x, start.y}] = 0;
        while (!open.empty()) {
            auto [d, c] = open.top();
            open.pop();
            if (d != dist[c]) continue;
            StoneParent* cell = Sm().GetParent(c.first, c.second);
            StoneParent* o = cell ? cell->GetOriginalParent() : nullptr;
            if (o && o->IsStanding() && rows.count(o->stoneIndexNum) && o->mySize == 1) {
                std::vector<Vector2Int> path;
                for (auto k = c; k != std::pair{start.x, start.y}; k = from[k]) path.push_back({k.first, k.second});
                return {path.rbegin(), path.rend()};
            }
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                std::pair<int, int> n{c.first + dx, c.second + dy};
                if (n.second < minY || n.second > maxY) continue;
                StoneParent* p = Sm().GetParent(n.first, n.second);
                if (!p) continue;
                int h = Hits(*p, mining);
                if (h < 0 || NearEnemy({n.first, n.second})) continue;
                int nd = d + h + 1;
                auto it = dist.find(n);
                if (it != dist.end() && it->second <= nd) continue;
                dist[n] = nd;
                from[n] = c;
                open.push({nd, n});
            }
        }
        return {};
    }
    // The cheapest way (in hits) to a cell, through what a hero of that Mining can dig.
    std::vector<Vector2Int> PathTo(Vector2Int goal, int mining) {
        const Vector2Int start = HeroCell();
        std::map<std::pair<int, int>, int> dist;
        std::map<std::pair<int, int>, std::pair<int, int>> from;
        using Item = std::pair<int, std::pair<int, int>>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
        open.push({0, {start.x, start.y}});
        dist[{start.x, start.y}] = 0;
        while (!open.empty()) {
            auto [d, c] = open.top();
            open.pop();
            if (d != dist[c]) continue;
            if (c == std::pair{goal.x, goal.y}) {
                std::vector<Vector2Int> path;
                for (auto k = c; k != std::pair{start.x, start.y}; k = from[k]) path.push_back({k.first, k.second});
                return {path.rbegin(), path.rend()};
            }
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                std::pair<int, int> n{c.first + dx, c.second + dy};
                StoneParent* p = Sm().GetParent(n.first, n.second);
                if (!p) continue;
                int h = Hits(*p, mining);
                if (h < 0) continue;
                int nd = d + h + 1;
                auto it = dist.find(n);
                if (it != dist.end() && it->second <= nd) continue;
                dist[n] = nd;
                from[n] = c;
                open.push({nd, n});
            }
        }
        return {};
    }
    // Renders a frame and keeps it as screenshots/<name>.png; the picture read back.
    std::shared_ptr<engine::PixelImage> Screenshot(const std::string& name) {
        std::filesystem::path out = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(out);
        app->render().RenderFrame();
        const std::string path = (out / (name + ".png")).string();
        EXPECT_TRUE(app->SaveScreenshot(path));
        return engine::PixelImage::LoadPng(path);
    }
    // Pixels within r of a world point that the object changes in the picture: the same
    // frame rendered again with the object hidden, compared.
    int DrawnBy(const engine::PixelImage& with, engine::GameObject* object, engine::Vector3 world, int r,
                const std::string& name) {
        object->SetActive(false);
        auto without = Screenshot(name + "_without");
        object->SetActive(true);
        if (!without) return -1;
        engine::Vector3 sp = engine::Camera::main()->WorldToScreenPoint(world);
        const int cx = static_cast<int>(sp.x), cy = with.height() - 1 - static_cast<int>(sp.y);
        int n = 0;
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x) {
                if (x < 0 || y < 0 || x >= with.width() || y >= with.height()) continue;
                const engine::Color a = with.GetPixel(x, y), b = without->GetPixel(x, y);
                n += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f ? 1 : 0;
            }
        return n;
    }

    // Walks the path cell by cell, digging what stands in the way. The stick turns toward
    // the next cell as soon as he is on his way to the current one, so that he turns on
    // arrival instead of running on.
    bool Follow(const std::vector<Vector2Int>& path, double secondsPerCell) {
        game::HeroMoveManager& move = *Hero::Instance()->heroMoveManager;
        for (size_t i = 0; i < path.size(); ++i) {
            const Vector2Int c = path[i];
            const Vector2Int from = i == 0 ? HeroCell() : path[i - 1];
            Push(c.x - from.x, c.y - from.y);
            const bool last = i + 1 == path.size();
            const engine::Vector3 goal{static_cast<float>(c.x), static_cast<float>(c.y), 0};
            if (!RunUntil([&] { return Standing(c) || (!last && move.targetPosition == goal); }, secondsPerCell)) {
                ADD_FAILURE() << "stuck before (" << c.x << ", " << c.y << ") at (" << HeroCell().x << ", " << HeroCell().y
                              << "): " << Describe(c);
                return false;
            }
        }
        return true;
    }
    static std::string Describe(Vector2Int c) {
        StoneParent* p = Sm().GetParent(c.x, c.y);
        StoneParent* o = p ? p->GetOriginalParent() : nullptr;
        if (!o) return "no cell";
        game::HeroStatusManager& st = *Hero::Instance()->heroStatusManager;
        return "row " + std::to_string(o->stoneIndexNum) + " alive " + std::to_string(o->aliveStatusInt) + " size " +
               std::to_string(o->mySize) + " hp " + std::to_string(o->hasStoneStatus ? o->stoneStatus.hp : -1) +
               " object " + std::to_string(o->myStone ? 1 : 0) + " hero hp " + std::to_string(st.GetCurrentHp()) +
               " targets " + std::to_string(Hero::Instance()->heroAtkManager->targetStoneParentList().size()) +
               " panel " + std::to_string(game::CommonCanvas::isSomeThingPanelOpen());
    }
    static int64_t Destroyed() {
        int64_t n = 0;
        for (const auto& s : Save().GetNowSaveSlot().stoneSaveList) n += s.destroyAmount;
        return n;
    }
    static int Held(int sozai) { return Save().GetNowSaveSlot().GetSozaiData(sozai).haveAmount; }
    // The names shown by the pick-up notices right now.
    static std::set<std::string> NoticeNames() {
        std::set<std::string> out;
        game::HeaderPanel* h = game::CommonCanvas::Instance()->headerPanel.Get();
        game::GetContentShowPanel* p = h ? h->getContentShowPanel.Get() : nullptr;
        if (!p) return out;
        for (auto& c : p->getContents)
            if (c && c->busy()) out.insert(c->nameText.value);
        return out;
    }

    static constexpr int kTestMap = 77;
};

// From a fresh save, bare-handed (no drill, Mining 1): the top band of the home map gives
// soil, coal and (from a wooden chest) the repair stone of the first drill's recipe.
TEST_F(DigScenario, BareHandedTheTopBandGivesTheFirstDrillsMaterials) {
    StartServer();
    WriteSave([](game::SaveModel& s) { s.commonSaveData.isKiyaku = true; });
    Boot();
    EnterHomeMap();
    game::HeroStatusManager& st = *Hero::Instance()->heroStatusManager;
    ASSERT_EQ(st.GetCurrentDrill(), nullptr);
    ASSERT_EQ(st.currentStatus[game::HeroStatusManager::Mining], 1);
    // The first drill (row 0): 5 soil, 3 coal, 1 repair stone.
    const game::DrillData& wood = game::ResourcesMaster::Instance()->drillTable->masters[0];
    ASSERT_EQ(wood.Sozai0, 0);
    ASSERT_EQ(wood.Sozai1, 6);
    ASSERT_EQ(wood.Sozai2, 53);
    const int H = Sm().currentMap->mapSize.y;
    // Down the shaft to the first underground row, then to a wooden chest and coal in the
    // top 60 rows of depth, keeping clear of enemies.
    ASSERT_TRUE(Follow({{100, 512}, {100, 511}, {100, 510}, {100, 509}, {100, 508}, {100, 507}, {100, 506}, {100, 505}, {100, 504}, {100, 503}, {100, 502}, {100, 501}, {100, 500}},
                       3));
    std::vector<Vector2Int> toChest = PathToRow({107}, 1, H - 60, H + 13);
    ASSERT_FALSE(toChest.empty()) << "no wooden chest reachable bare-handed";
    ASSERT_TRUE(Follow(toChest, 60));
    while (Held(6) < wood.SozaiAmount1 || Held(0) < wood.SozaiAmount0) {
        std::vector<Vector2Int> toCoal = PathToRow({6}, 1, H - 60, H + 13);
        ASSERT_FALSE(toCoal.empty()) << "no coal reachable bare-handed";
        ASSERT_TRUE(Follow(toCoal, 60));
        Run(2.0);  // the drops fly in
    }
    Lift();
    Run(2.0);
    EXPECT_GE(Held(wood.Sozai0), wood.SozaiAmount0);
    EXPECT_GE(Held(wood.Sozai1), wood.SozaiAmount1);
    EXPECT_GE(Held(wood.Sozai2), wood.SozaiAmount2);
    EXPECT_EQ(Save().GetNowSaveSlot().GetStoneData(107).destroyAmount, 1);
    // Bare hands wear nothing and the hero is unhurt by blocks.
    EXPECT_GT(st.GetCurrentHp(), 0);
}

// With the stick and a strong hero: 200 blocks dug straight down beside the shaft give
// their materials, experience and pick-up notices; quitting through the confirmation and
// starting again shows the same field and the same counts.
TEST_F(DigScenario, TwoHundredBlocksWithTheStickAndTheFieldAfterARestart) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        auto& k = s.GetNowSaveSlot().heroData.kisoStatusList;
        k[game::HeroStatusManager::Mining] = 400;
        k[game::HeroStatusManager::Attack] = 400;
        k[game::HeroStatusManager::Health] = 400;
        k[game::HeroStatusManager::Defense] = 400;
        k[game::HeroStatusManager::AttackSpeed] = 1000;
        k[game::HeroStatusManager::MoveSpeed] = 200;
    });
    Boot();
    EnterHomeMap();
    // A column beside the shaft whose 230 cells below the top are all of rank 0.
    int x = 98;
    auto rankZero = [](int cx) {
        for (int r = 513; r > 513 - 230; --r) {
            StoneParent* o = Sm().GetParent(cx, r)->GetOriginalParent();
            const game::StoneData* d = o ? o->stoneData() : nullptr;
            if (o->aliveStatusInt == 3 || (d && d->StoneRank > 0)) return false;
        }
        return true;
    };
    while (x > 80 && !rankZero(x)) --x;
    ASSERT_GT(x, 80);
    std::vector<Vector2Int> across;
    for (int cx = 99; cx >= x; --cx) across.push_back({cx, 513});
    ASSERT_TRUE(Follow(across, 5));
    const int64_t destroyed0 = Destroyed();
    const int64_t exp0 = Save().GetNowSaveSlot().totalExp;
    std::set<std::string> notices;
    int y = 513;
    while (Destroyed() - destroyed0 < 200) {
        ASSERT_TRUE(StepTo({x, y - 1}, 10)) << "stuck at row " << y << " before " << Describe({x, y - 1});
        --y;
        for (const std::string& n : NoticeNames()) notices.insert(n);
    }
    Lift();
    Run(3.0);
    for (const std::string& n : NoticeNames()) notices.insert(n);
    const game::SaveSlot& slot = Save().GetNowSaveSlot();
    EXPECT_GE(Destroyed() - destroyed0, 200);
    EXPECT_GE(Held(0), 50);  // soil of the top band
    EXPECT_GT(slot.totalExp - exp0, 200);
    EXPECT_TRUE(notices.count("Soil") || notices.count("土")) << "no pick-up notice of soil";
    EXPECT_TRUE(slot.isChangeStoneData);
    // The column he dug is empty.
    std::vector<Vector2Int> dug;
    for (int r = y; r < 513; ++r) dug.push_back({x, r});
    for (Vector2Int c : dug) ASSERT_EQ(Sm().GetParent(c.x, c.y)->aliveStatusInt, 2) << c.y;
    const auto sozai = slot.sozaiSaveList;
    const int64_t destroyed = Destroyed();
    const int64_t exp = slot.totalExp;

    // Quit as a player does: the back key, then yes.
    ASSERT_NO_FATAL_FAILURE(QuitByBackKey());

    Boot();
    EnterHomeMap();
    for (Vector2Int c : dug) EXPECT_EQ(Sm().GetParent(c.x, c.y)->aliveStatusInt, 2) << c.y;
    EXPECT_EQ(Destroyed(), destroyed);
    EXPECT_EQ(Save().GetNowSaveSlot().totalExp, exp);
    const auto& after = Save().GetNowSaveSlot().sozaiSaveList;
    for (size_t i = 0; i < sozai.size(); ++i) {
        ASSERT_LT(i, after.size());
        EXPECT_EQ(after[i].haveAmount, sozai[i].haveAmount) << "material " << i;
    }
}

// A boss of a small map of its own: dug down to, fought (its shots fly, its bar shows)
// and defeated: the story rank rises to the boss's, the sure-capture charge gives its pet.
// Screenshots of digging there and of the fight.
TEST_F(DigScenario, ABossOfATestMapIsDefeatedForTheStoryRankAndItsPet) {
    StartServer();
    WriteSave([](game::SaveModel& s) {
        s.commonSaveData.isKiyaku = true;
        game::SaveSlot& slot = s.GetNowSaveSlot();
        slot.is100Catch = 1;
        auto& k = slot.heroData.kisoStatusList;
        k[game::HeroStatusManager::Mining] = 40;
        // An attack that takes the boss's 1,500 hit points in about nine seconds: it lives
        // through a whole round of its volley (at 60 it fell in two, before it fired).
        k[game::HeroStatusManager::Attack] = 15;
        k[game::HeroStatusManager::Health] = 300;
        k[game::HeroStatusManager::Defense] = 100;
        k[game::HeroStatusManager::AttackSpeed] = 1;
    });
    Boot(velmora::GameApp::Display::Software);
    auto data = game::MapSceneData::FromJsonText(R"({
        "mapNumber": 77, "controller": "MapMaster", "bgmNumber": 1,
        "otherMapName": "試験場", "otherMapName_en": "Test Ground",
        "groundHeight": 4, "groundStoneNumber": 0, "mapSize": [21, 30],
        "bossSettings": [{"bossStoneNumber": 150, "torimakiStoneNumber": 296, "DontDestroyStoneNumber": -1,
                          "setDepth": 8, "bossSize": 3, "yRandomize": 0}],
        "tresure": {"sozai": [0], "item": [0], "accessory": [0]}})",
                                                 "test map");
    ASSERT_TRUE(data);
    game::MapScenes::Add(*data);
    engine::World::Get().RegisterScene(game::MapScenes::SceneName(kTestMap), 900, [] { game::MapScenes::Build(kTestMap); });
    EnterHomeMap();
    game::CommonCanvas::Instance()->GoToNextMap(kTestMap);
    ASSERT_TRUE(RunUntil([] { return InMap(kTestMap); }, 20));
    Run(1.5);
    ASSERT_EQ(Save().GetNowSaveSlot().storyRank, 0);
    // The boss's origin cell.
    Vector2Int boss{-1, -1};
    for (int x = 0; x < Sm().width(); ++x)
        for (int y = 0; y < Sm().height(); ++y)
            if (StoneParent* p = Sm().GetParent(x, y); p->isOriginal && p->stoneIndexNum == 150) boss = {x, y};
    ASSERT_GE(boss.x, 0);
    // Dig down to the ring cell over the boss's middle, with a screenshot on the way.
    std::vector<Vector2Int> path = PathTo({boss.x + 1, boss.y + 3}, 40);
    ASSERT_GE(path.size(), 4u);
    ASSERT_TRUE(Follow({path.begin(), path.end() - 2}, 20));
    // Four spirits circle him for the picture (a drill's enchantments would call them):
    // the picture shows the dug tunnel behind him, the stones around it, and the spirits.
    Hero::Instance()->SetReise(4);
    Run(0.3);
    {
        auto dig = Screenshot("dig_test_map");
        ASSERT_NE(dig, nullptr);
        engine::GameObject* spirits = Hero::Instance()->seireList[3].Get();
        ASSERT_TRUE(spirits && spirits->activeInHierarchy());
        const engine::Vector3 at = Hero::Instance()->gameObject()->transform().position();
        EXPECT_GT(DrawnBy(*dig, spirits, at, 120, "dig_test_map_spirits"), 300) << "no spirits drawn around him";
        std::set<uint32_t> colours;
        for (int y = 0; y < dig->height(); y += 9)
            for (int x = 0; x < dig->width(); x += 9) {
                const engine::Color c = dig->GetPixel(x, y);
                colours.insert((static_cast<uint32_t>(c.r * 15) << 8) | (static_cast<uint32_t>(c.g * 15) << 4) |
                               static_cast<uint32_t>(c.b * 15));
            }
        EXPECT_GT(colours.size(), 8u) << "a field of one colour";
        // The hero himself stands drawn at his cell.
        EXPECT_GT(DrawnBy(*dig, Hero::Instance()->imageParent.Get(), at, 30, "dig_test_map_hero"), 200);
    }
    Hero::Instance()->SetReise(0);
    ASSERT_TRUE(Follow({path.end() - 2, path.end()}, 20));
    // Into the boss: he takes the hits, shoots back and strikes next to him.
    Push(0, -1);
    StoneParent* origin = Sm().GetParent(boss.x, boss.y);
    game::Stone* stone = origin->GetMyStone();
    ASSERT_NE(stone, nullptr);
    ASSERT_TRUE(RunUntil([&] { return origin->stoneStatus.hp < origin->stoneStatus.maxHp; }, 10));
    // Its volley (skill 8) is a shot every 6.2 s: one whole round and a margin, wherever
    // in the round the fight began.
    bool sawShot = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            sawShot = sawShot || engine::World::Get().FindObjectOfType<game::EnemyBullet>() != nullptr;
            return sawShot;
        },
        8));
    EXPECT_TRUE(stone->hpSliderShown());
    {
        // The picture of the fight: the boss's bar over him, his shot on its way.
        auto fight = Screenshot("boss_fight");
        ASSERT_NE(fight, nullptr);
        engine::GameObject* bar = stone->hpSlider.Get();
        EXPECT_GT(DrawnBy(*fight, bar, bar->transform().position(), 60, "boss_fight_bar"), 100) << "no bar drawn";
        // His shots on their way: the best seen of them shows (one may be under the boss's
        // heal effect or the damage numbers, an older one at the screen's edge).
        int shotPixels = 0;
        for (game::EnemyBullet* b : engine::World::Get().FindObjectsOfType<game::EnemyBullet>())
            shotPixels = std::max(shotPixels, DrawnBy(*fight, b->gameObject(), b->transform().position(), 40, "boss_fight_shot"));
        EXPECT_GT(shotPixels, 4) << "no shot drawn";
        EXPECT_GT(DrawnBy(*fight, stone->gameObject(), origin->GetMyStone()->transform().position(), 100, "boss_fight_boss"),
                  1000)
            << "no boss drawn";
    }
    ASSERT_TRUE(RunUntil([&] { return Sm().GetParent(boss.x, boss.y)->aliveStatusInt == 2; }, 60));
    Lift();
    Run(2.0);
    game::SaveSlot& slot = Save().GetNowSaveSlot();
    EXPECT_EQ(slot.storyRank, 1);
    EXPECT_EQ(slot.GetStoneData(150).getAmount, 1);
    EXPECT_EQ(slot.GetStoneData(150).destroyAmount, 1);
    EXPECT_EQ(slot.is100Catch, 0);
    // Every cell of the boss's square is empty now.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Sm().GetParent(boss.x + i, boss.y + j)->aliveStatusInt, 2);
    EXPECT_GT(Hero::Instance()->heroStatusManager->GetCurrentHp(), 0);
}

}  // namespace
}  // namespace scenario
