// The heavy paths of the stone field: generating and restoring the home cave's field,
// the window following the hero, and the effects and rewards of heavy digging.
#include <time.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <memory>
#include <sstream>

#include "bench/common/Goals.h"
#include "core/audio/SoundManager.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/MapSaveData.h"
#include "core/save/MapSaveModel.h"
#include "core/save/SaveModel.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/World.h"
#include "engine/storage/SaveStore.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "field/effects/DropSozai.h"
#include "field/effects/EffectCanvas.h"
#include "field/effects/EffectScene.h"
#include "field/map/MapMaster.h"
#include "field/map/MapScenes.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneRewards.h"
#include "core/masterdata/DrillTable.h"
#include "core/save/DrillSaveData.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/Text.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Time.h"
#include "field/effects/EffectCues.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroAtkManager.h"
#include "field/hero/HeroAttackHooks.h"
#include "field/hero/HeroBuilder.h"
#include "field/hero/HeroHooks.h"
#include "field/hero/HeroImageChanger.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/BattleTemplates.h"
#include "field/stones/EnemyBullet.h"
#include "field/stones/Stone.h"
#include "field/stones/StoneParent.h"
#include "engine/render/PixelImage.h"
#include "field/world/MiniMapPanel.h"

using namespace game;

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string Table(const std::string& name) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/data/LowTable/" + name + ".csv", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A headless game with the tables, a save in a temporary folder and the field managers.
struct FieldGame {
    engine::Game game;
    std::filesystem::path dir;
    std::unique_ptr<engine::SaveStore> store;
    engine::GameObject* hero = nullptr;

    FieldGame() {
        engine::Random::InitState(11);
        FieldHooks::Reset();
        dir = std::filesystem::temp_directory_path() / ("velmora_field_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        store = std::make_unique<engine::SaveStore>(dir.string());
        SaveModel::SetStore(store.get());
        auto* rm = engine::GameObject::Create("ResourcesMaster")->AddComponent<ResourcesMaster>();
        rm->SetEnabled(false);
        rm->stoneTable = std::make_unique<StoneTable>();
        rm->stoneTable->LoadPlainText(Table("stone"));
        rm->mapStoneTable = std::make_unique<MapStoneTable>();
        rm->mapStoneTable->LoadPlainText(Table("mapStone"));
        rm->mapGateTable = std::make_unique<MapGateTable>();
        rm->mapGateTable->LoadPlainText(Table("mapGate"));
        rm->sozaiTable = std::make_unique<SozaiTable>();
        rm->sozaiTable->LoadPlainText(Table("sozai"));
        rm->isLoaded = true;
        engine::GameObject::Create("SaveModel")->AddComponent<SaveModel>();
        engine::GameObject::Create("MapSaveModel")->AddComponent<MapSaveModel>();
        MapScenes::EnsureFieldManagers();
        hero = engine::GameObject::Create("Hero");
        hero->SetTag("Hero");
        engine::GameObject::DontDestroyOnLoad(hero);
        if (!MapScenes::Find(0)) MapScenes::LoadFolder(std::string(VELMORA_SOURCE_DIR) + "/data/scenes/maps");
        MapScenes::RegisterAll(10);
    }
    ~FieldGame() {
        game.world().DestroyAll();
        SaveModel::SetStore(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Enters map 0 and runs until its field is ready; the CPU seconds it took.
    double EnterHome() {
        SaveModel::Instance()->GetNowSaveSlot().backVelmoraCavePos = {50, 300};
        double t0 = CpuSeconds();
        engine::World::Get().LoadScene("Map0");
        for (int i = 0; i < 100 && !(StoneManager::Instance()->isStoneInited && StoneManager::Instance()->readyFrame() >= 0); ++i) {
            game.RunFrames(1);
        }
        return CpuSeconds() - t0;
    }
};

void BM_GenerateHomeField(benchmark::State& state) {
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<FieldGame>();
        state.ResumeTiming();
        double cpu = g->EnterHome();
        state.PauseTiming();
        if (StoneManager::Instance()->isInited) state.SkipWithError("the field was restored, not generated");
        total += cpu;
        ++n;
        g.reset();
        state.ResumeTiming();
    }
    bench::Record("generate map 0 field (201 x 514), CPU", total / n * 1000.0, 15.0, "ms");
}
BENCHMARK(BM_GenerateHomeField)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RestoreHomeField(benchmark::State& state) {
    FieldGame g;
    g.EnterHome();
    MapSaveData data;
    data.SaveStoneData(StoneManager::Instance()->GridView());
    if (!MapSaveModel::WriteMapFile(data, 0)) state.SkipWithError("could not store the field");
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        bench::Stopwatch w;
        StoneManager::Instance()->ParentInit();
        total += w.Seconds();
        ++n;
        if (!StoneManager::Instance()->isInited) state.SkipWithError("the stored field was not restored");
    }
    bench::Record("restore map 0 field from its file", total / n * 1000.0, 15.0, "ms");
}
BENCHMARK(BM_RestoreHomeField)->Unit(benchmark::kMillisecond)->Iterations(20);

// The hero walks back and forth along a row in the middle of the field.
struct Walker {
    int x = 30, dir = 1;
    int Next() {
        if (x + dir < 25 || x + dir > 75) dir = -dir;
        x += dir;
        return x;
    }
};

void BM_FrameWithHeroStep(benchmark::State& state) {
    FieldGame g;
    g.EnterHome();
    g.game.RunFrames(70);  // past the ready second
    Walker walk;
    size_t objects = 0;
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        int x = walk.Next();
        bench::Stopwatch w;
        g.hero->transform().SetPosition({static_cast<float>(x), 300, 0});
        StoneManager::Instance()->CreateStonesAroundPos(static_cast<float>(x), 300.0f);
        g.game.RunFrames(1);
        total += w.Seconds();
        ++n;
        objects = engine::World::Get().objectCount();
    }
    state.counters["objects"] = static_cast<double>(objects);
    bench::Record("frame of field logic with a hero step", total / n * 1000.0, 1.0, "ms");
}
BENCHMARK(BM_FrameWithHeroStep)->Unit(benchmark::kMicrosecond)->Iterations(400);

void BM_WindowStep(benchmark::State& state) {
    FieldGame g;
    g.EnterHome();
    g.game.RunFrames(70);
    Walker walk;
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        int x = walk.Next();
        g.hero->transform().SetPosition({static_cast<float>(x), 300, 0});
        bench::Stopwatch w;
        StoneManager::Instance()->CreateStonesAroundPos(static_cast<float>(x), 300.0f);
        total += w.Seconds();
        ++n;
        state.PauseTiming();
        g.game.RunFrames(1);  // deferred destruction and activation settle between steps
        state.ResumeTiming();
    }
    bench::Record("create and clear the window on one step", total / n * 1000.0, 0.5, "ms");
}
BENCHMARK(BM_WindowStep)->Unit(benchmark::kMicrosecond)->Iterations(400);

// Heavy digging as the effects and rewards see it: a frame in which 40 stones around
// the hero are destroyed (each a number of three hits, a spark, its two drops and its
// experience), and a later frame with those 80 drops in flight and the numbers fading.
void BM_FrameOfDiggingEffects(benchmark::State& state) {
    FieldGame g;
    engine::TweenSystem tweens{g.game};
    engine::SpriteLibrary::SetRoot(std::string(VELMORA_BINARY_DIR) + "/data");
    g.EnterHome();
    g.game.RunFrames(70);
    EffectCanvas* fx = EffectScene::Ensure();
    engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();  // sparks and pick-ups play sounds
    g.hero->transform().SetPosition({50, 300, 0});
    // As the game does it: the hero's centre from the hero at hand, not a search by tag.
    engine::Ref<engine::GameObject> hero(g.hero);
    DropSozai::hooks.heroCenter = [hero]() -> std::optional<engine::Vector3> {
        if (!hero) return std::nullopt;
        return hero->transform().position() + engine::Vector3{0.5f, 0.5f, 0};
    };
    StoneData block;
    block.Drop = 7;
    block.DropRate = 1000000;
    block.SecondDrop = 3;
    block.Exp = 10;
    StoneRewardInputs in;
    in.luck = 5000;
    double burst = 0, flight = 0;
    int n = 0;
    for (auto _ : state) {
        bench::Stopwatch w;
        for (int i = 0; i < 40; ++i) {
            const engine::Vector3 at{44.0f + static_cast<float>(i % 13), 294.0f + static_cast<float>(i / 13), 0};
            fx->ShowDamageText(at + engine::Vector3{0.5f, 0.5f, 0}, 1500 + i, 3);
            EffectCanvas::ShowHitEffect(at + engine::Vector3{0.5f, 0.5f, 0}, 0.5f);
            StoneRewards::DropItem(block, 7, 1, at, in);
            StoneRewards::DropExp(block, 1, in);
        }
        g.game.RunFrames(1);
        burst += w.Seconds();
        state.PauseTiming();
        g.game.RunFrames(75);  // 1.27 s: the drops fly
        state.ResumeTiming();
        bench::Stopwatch f;
        g.game.RunFrames(1);
        flight += f.Seconds();
        state.PauseTiming();
        g.game.RunFrames(90);  // all picked up, the numbers and sparks freed
        state.ResumeTiming();
        ++n;
    }
    bench::Record("frame destroying 40 stones: numbers, sparks, drops", burst / n * 1000.0, 1.0, "ms");
    bench::Record("frame with 80 drops in flight", flight / n * 1000.0, 1.0, "ms");
}
BENCHMARK(BM_FrameOfDiggingEffects)->Unit(benchmark::kMicrosecond)->Iterations(40);

// The real hero on the home field, fighting: the tables his status reads, his hooks, a
// drill in hand, and the systems his bars and caption need.
struct FightGame : FieldGame {
    engine::UiSystem ui{game};
    engine::TweenSystem tweens{game};
    engine::Input input{game, false};
    Hero* h = nullptr;

    FightGame() {
        engine::SpriteLibrary::SetRoot(std::string(VELMORA_BINARY_DIR) + "/data");
        ResourcesMaster::Instance()->drillTable = std::make_unique<DrillTable>();
        ResourcesMaster::Instance()->drillTable->LoadPlainText(Table("drill"));
        hero->SetTag("Untagged");
        engine::GameObject::Destroy(hero);
        engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        EffectScene::Ensure();
        h = HeroBuilder::Build();
        HeroHooks::Install();
        HeroAttackHooks::Install();
        BattleTemplates::RegisterDefaults();
        game.RunFrames(1);
        h->HeroInit();
        hero = h->gameObject();
    }
    ~FightGame() {
        game.world().DestroyAll();
        HeroAttackHooks::Uninstall();
        HeroHooks::Uninstall();
    }
    SaveSlot& slot() { return SaveModel::Instance()->GetNowSaveSlot(); }
    // A drill of the row in hand, with both extra lines, and a strong hero.
    void Equip(int row) {
        DrillSaveData d;
        d.drillTableNumber = row;
        d.uniqueId = 31;
        d.maxDurability = 1000000;
        d.nowDurability = 1000000.0f;
        slot().drillSaveList.push_back(d);
        slot().heroData.activeDrillUniqueIdList = {31, 0, 0};
        slot().heroData.setDrillIndex = 0;
        auto& k = slot().heroData.kisoStatusList;
        k[HeroStatusManager::Mining] = 100000;
        k[HeroStatusManager::Attack] = 3000;
        k[HeroStatusManager::Health] = 100000;
        k[HeroStatusManager::Defense] = 100000;
        k[HeroStatusManager::AttackSpeed] = 100000;  // the fastest interval, ten hits
        h->heroStatusManager->CalculateCurrentStatus();
        if (DrillSaveData* held = h->heroStatusManager->GetCurrentDrill()) {
            held->isAddHori8 = true;
            held->isAddHori44 = true;
        }
        h->heroStatusManager->lastAtkBombRate = 1.0f;  // a blast on every attack
    }
};

// One frame of the heaviest digging: the fastest interval with ten hits, the ten-cell
// pattern with both extra lines and a blast, so about 40 stones are hit in one attack,
// each destroyed with its number, spark, drop and experience.
void BM_FrameOfHeavyDigging(benchmark::State& state) {
    FightGame g;
    g.EnterHome();
    g.game.RunFrames(70);
    g.Equip(32);  // pattern 10
    const int hx = 100, hy = 300;
    g.h->heroMoveManager->SetHeroPos(static_cast<float>(hx), static_cast<float>(hy));
    g.h->heroImageChanger->stateNumber = HeroImageChanger::kDown;
    HeroAtkManager& atk = *g.h->heroAtkManager;
    StoneManager& sm = *StoneManager::Instance();
    std::vector<engine::Vector2Int> cells = atk.AttackCells(10, hx, hy, HeroImageChanger::kDown, true, true);
    for (engine::Vector2Int c : sm.GetCircularGrid({hx, hy}, 2))
        if (std::find(cells.begin(), cells.end(), c) == cells.end() && !(c.x == hx && c.y == hy)) cells.push_back(c);
    double total = 0;
    int n = 0, hit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Fresh soil blocks on every cell of the pattern and the blast.
        for (engine::Vector2Int c : cells) {
            sm.stoneParents.At(c.x, c.y) = StoneParent(c, c, 1, 0, false);
            sm.stoneParents.At(c.x, c.y).CreateMyStone();
        }
        g.game.RunFrames(150);  // the last drops picked up, numbers and sparks back in their pools
        // The stone ahead is the target (the stick would hold it there).
        atk.TargetStoneListInit();
        atk.AddTarget({hx, hy - 1});
        state.ResumeTiming();
        bench::Stopwatch w;
        atk.Attack();
        g.game.RunFrames(1);
        total += w.Seconds();
        ++n;
        hit = 0;
        for (engine::Vector2Int c : cells) hit += sm.stoneParents.At(c.x, c.y).aliveStatusInt == 2;
    }
    state.counters["stones destroyed"] = hit;
    bench::Record("frame of heavy digging (" + std::to_string(hit) + " stones destroyed)", total / n * 1000.0, 1.0, "ms");
}
BENCHMARK(BM_FrameOfHeavyDigging)->Unit(benchmark::kMicrosecond)->Iterations(30);

// Heavy digging with everything a player sees of it at once: the attack of
// BM_FrameOfHeavyDigging with the hero's swing, and in the same frame every effect the
// scene data hands a moment: two enemies and a boss come into view (their appearance,
// the boss's circle and slow beat), an enemy takes a hit (its flash), one falls to an over
// kill and a boss falls (the remains fading, the explosions and the camera's shake, the
// pet born), a blow passes through the blinking hero (the dodge) and a balance counts.
// Then a frame with all of them under way.
void BM_FrameOfHeavyDiggingWithEffects(benchmark::State& state) {
    FightGame g;
    const std::string path = std::string(VELMORA_SOURCE_DIR) + "/data/scenes/effects.json";
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        EffectCueData::SetForTests(EffectCueData::FromJsonText(ss.str(), path));
    }
    g.EnterHome();
    g.game.RunFrames(70);
    g.Equip(32);  // pattern 10
    g.h->isMuteki = true;
    const int hx = 100, hy = 300;
    g.h->heroMoveManager->SetHeroPos(static_cast<float>(hx), static_cast<float>(hy));
    g.h->heroImageChanger->stateNumber = HeroImageChanger::kDown;
    HeroAtkManager& atk = *g.h->heroAtkManager;
    engine::Animator* swing = atk.atkAnim.Get();
    StoneManager& sm = *StoneManager::Instance();
    std::vector<engine::Vector2Int> cells = atk.AttackCells(10, hx, hy, HeroImageChanger::kDown, true, true);
    for (engine::Vector2Int c : sm.GetCircularGrid({hx, hy}, 2))
        if (std::find(cells.begin(), cells.end(), c) == cells.end() && !(c.x == hx && c.y == hy)) cells.push_back(c);
    // Enemies and bosses stand to the right of the dig, clear of its cells.
    const engine::Vector2Int enemyHit{110, 300}, enemyFall{112, 300}, enemyNew{114, 300};
    const engine::Vector2Int bossFall{116, 298}, bossNew{120, 298};
    auto place = [&sm](engine::Vector2Int at, int n, int row, int64_t hp) {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) sm.stoneParents.At(at.x + i, at.y + j) = StoneParent({at.x + i, at.y + j}, at, n, row, false);
        StoneParent& p = sm.stoneParents.At(at.x, at.y);
        p.CreateMyStone();
        p.stoneStatus.maxHp = p.stoneStatus.hp = hp;
        return p.GetMyStone();
    };
    auto clear = [&sm](engine::Vector2Int at, int n) {
        sm.stoneParents.At(at.x, at.y).ClearStone();
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) sm.SetEmpty(at.x + i, at.y + j);
    };
    // A balance on a canvas, as the bank shows it.
    engine::GameObject* canvas = engine::UiBuilder::CreateCanvas("BenchBalance", 20);
    engine::Text* balance = engine::UiBuilder::CreateText("Balance", canvas, "0", 40);
    int64_t gold = 1000;
    const int swingsBefore = swing ? swing->triggerCount("Atk") : 0;
    double burst = 0, flight = 0;
    int n = 0, hit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (engine::Vector2Int c : cells) {
            sm.stoneParents.At(c.x, c.y) = StoneParent(c, c, 1, 0, false);
            sm.stoneParents.At(c.x, c.y).CreateMyStone();
        }
        for (engine::Vector2Int at : {enemyHit, enemyFall, enemyNew}) clear(at, 1);
        for (engine::Vector2Int at : {bossFall, bossNew}) clear(at, 3);
        Stone* standing = place(enemyHit, 1, 124, 1'000'000'000'000);
        Stone* felled = place(enemyFall, 1, 124, 1);
        Stone* boss = place(bossFall, 3, 150, 1);
        g.game.RunFrames(150);  // drops picked up, pools refilled, their appearances over
        engine::Time::SetTimeScale(1.0f);
        g.slot().is100Catch = 1;
        atk.TargetStoneListInit();
        atk.AddTarget({hx, hy - 1});
        EffectCues::ResetCounts();
        state.ResumeTiming();
        bench::Stopwatch w;
        atk.Attack();
        place(enemyNew, 1, 124, 1'000'000);
        place(bossNew, 3, 150, 1'000'000'000);
        standing->AddDamage();
        felled->AddDamage();
        boss->AddDamage();
        g.h->heroStatusManager->AddDamage(500);
        {
            EffectCueArgs a;
            a.text = balance;
            a.before = gold;
            a.after = gold + 12345;
            gold = a.after;
            EffectCues::Play(EffectCue::CountText, a);
        }
        g.game.RunFrames(1);
        burst += w.Seconds();
        state.PauseTiming();
        for (const std::string& e : EffectCueData::EffectNames())
            if (EffectCues::played(e) == 0) state.SkipWithError(("the effect " + e + " did not play").c_str());
        g.game.RunFrames(5);
        state.ResumeTiming();
        bench::Stopwatch f;
        g.game.RunFrames(1);
        flight += f.Seconds();
        ++n;
        hit = 0;
        for (engine::Vector2Int c : cells) hit += sm.stoneParents.At(c.x, c.y).aliveStatusInt == 2;
    }
    if (!swing || swing->triggerCount("Atk") - swingsBefore != n) state.SkipWithError("the hero did not swing on every attack");
    EffectCueData::SetForTests(std::nullopt);
    state.counters["stones destroyed"] = hit;
    bench::Record("frame of heavy digging, swing and every effect", burst / n * 1000.0, 1.0, "ms");
    bench::Record("frame with the swing and every effect under way", flight / n * 1000.0, 1.0, "ms");
}
BENCHMARK(BM_FrameOfHeavyDiggingWithEffects)->Unit(benchmark::kMicrosecond)->Iterations(30);

// A boss fight: the hero six cells above a 3 x 3 boss that shoots bursts of red shots,
// hammers and homing shots and heals, his attack reaching it through the nine-cell line.
void BM_FrameOfBossFight(benchmark::State& state) {
    FightGame g;
    g.EnterHome();
    g.game.RunFrames(70);
    g.Equip(0);
    g.h->isMuteki = true;  // he takes every shot and keeps fighting
    StoneManager& sm = *StoneManager::Instance();
    const int bx = 100, by = 290;
    ResourcesMaster::Instance()->stoneTable->masters[150].Skills = "1&5&9&10";
    ResourcesMaster::Instance()->stoneTable->masters[150]._hp = 1'000'000'000;
    sm.CreateBigStoneParent(bx, by, 3, 150);
    for (int y = by + 3; y <= by + 8; ++y)
        for (int x = bx - 1; x <= bx + 3; ++x) sm.SetEmpty(x, y);
    g.h->heroMoveManager->SetHeroPos(static_cast<float>(bx + 1), static_cast<float>(by + 8));
    sm.stoneParents.At(bx, by).CreateMyStone();
    g.h->heroImageChanger->stateNumber = HeroImageChanger::kDown;
    g.game.RunFrames(600);  // every skill under way
    double total = 0;
    int n = 0;
    size_t shots = 0, most = 0;
    HeroAtkManager& atk = *g.h->heroAtkManager;
    for (auto _ : state) {
        bench::Stopwatch w;
        // His attack at the fastest interval (every third frame), the target held as the
        // stick would hold it.
        if (n % 3 == 0) {
            atk.TargetStoneListInit();
            atk.AddTarget({bx + 1, by + 7});
            atk.Attack();
        }
        g.game.RunFrames(1);
        total += w.Seconds();
        ++n;
        shots += engine::World::Get().FindObjectsOfType<EnemyBullet>().size();
        most = std::max(most, engine::World::Get().FindObjectsOfType<EnemyBullet>().size());
    }
    state.counters["projectiles (mean)"] = static_cast<double>(shots) / n;
    state.counters["projectiles (most)"] = static_cast<double>(most);
    bench::Record("frame of a boss fight with projectiles", total / n * 1000.0, 1.0, "ms");
}
BENCHMARK(BM_FrameOfBossFight)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

// The minimap of the home cave around its middle: 500 x 500 cell lookups, each coloured.
void BM_MiniMapOfHomeCave(benchmark::State& state) {
    FieldGame g;
    g.EnterHome();
    std::vector<Rgba8> colors;
    for (uint8_t i = 0; i < 8; ++i) colors.push_back(Rgba8{static_cast<uint8_t>(30 * i), 80, 120, 255});
    engine::PixelImage img(MiniMapPanel::SIZE, MiniMapPanel::SIZE);
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        bench::Stopwatch w;
        MiniMapPanel::Draw(StoneManager::Instance()->stoneParents, {100, 257}, colors, img);
        total += w.Seconds();
        ++n;
        benchmark::DoNotOptimize(img.bytes().data());
    }
    bench::Record("draw map 0's minimap (500 x 500 cells)", total / n * 1000.0, 3.0, "ms");
}
BENCHMARK(BM_MiniMapOfHomeCave)->Unit(benchmark::kMillisecond)->Iterations(50);

int main(int c, char** v) { return bench::RunBenchmarksWithGoals(c, v); }
