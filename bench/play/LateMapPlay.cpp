#include "bench/play/LateMapPlay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "app/GameApp.h"
#include "core/masterdata/DrillData.h"
#include "core/masterdata/DrillTable.h"
#include "core/masterdata/StoneData.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveModel.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "engine/config/Settings.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/map/FishingPoint.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"
#include "field/travel/BackHomeKaidan.h"
#include "field/travel/BackHomeYazirushi.h"
#include "field/travel/CampObject.h"
#include "field/travel/GatePoint.h"
#include "field/travel/WarpMortionPanel.h"
#include "field/world/KinkoPoint.h"
#include "tools/game-server/GameServer.h"

namespace benchplay {
namespace {

using engine::Vector2Int;
using game::StoneManager;
using game::StoneParent;

constexpr int kHomeMap = 0;
constexpr int kGateCrystal = 52;  // one per gate trip
constexpr int kLevel = 150;
constexpr int kDigging = 0, kWeapon = 1;
const engine::Vector2 kStickAt{270, 330};

// Ends the play: the stretch is over, or something went wrong (the text says what).
struct Stop {
    std::string why;
};

engine::GameObject* Any(const std::string& name) {
    for (auto& o : engine::World::Get().objects())
        if (o->name() == name && !o->IsDestroying()) return o.get();
    return nullptr;
}
bool Shown(const std::string& name) {
    engine::GameObject* g = Any(name);
    return g && g->activeInHierarchy();
}
int NumberShown(const std::string& name) {
    engine::GameObject* g = Any(name);
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    try {
        return t ? std::stoi(t->plainText()) : -1;
    } catch (...) {
        return -1;
    }
}
game::SaveSlot& Slot() { return game::SaveModel::Instance()->GetNowSaveSlot(); }
StoneManager& Sm() { return *StoneManager::Instance(); }
game::HeroStatusManager& Status() { return *game::Hero::Instance()->heroStatusManager; }
bool InMap(int n) {
    return engine::World::Get().activeSceneName() == "Map" + std::to_string(n) && StoneManager::Instance() &&
           StoneManager::Instance()->isStoneInited && game::Hero::Instance();
}
bool VeilUp() {
    game::CommonCanvas* hub = game::CommonCanvas::Instance();
    game::WarpMortionPanel* veil = hub ? hub->warpMortionPanel.Get() : nullptr;
    return veil && veil->isUp();
}
Vector2Int HeroCell() {
    const engine::Vector3 p = game::Hero::Instance()->gameObject()->transform().position();
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}
bool Standing(Vector2Int c) {
    const engine::Vector3 p = game::Hero::Instance()->gameObject()->transform().position();
    return p.x == static_cast<float>(c.x) && p.y == static_cast<float>(c.y);
}
// An enemy (Category 11 and above) or a boss (10) that still stands: the origin cell.
StoneParent* Fighter(StoneParent* cell, bool bossesToo) {
    StoneParent* o = cell ? cell->GetOriginalParent() : nullptr;
    if (!o || !o->IsStanding()) return nullptr;
    return o->category() > (bossesToo ? 9 : 10) ? o : nullptr;
}
template <class C>
bool CellOf(Vector2Int* out) {
    for (auto& o : engine::World::Get().objects()) {
        if (o->IsDestroying() || !o->activeInHierarchy() || !o->GetComponent<C>()) continue;
        const engine::Vector3 p = o->transform().position();
        *out = {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
        return true;
    }
    return false;
}

bool StartUsable() {
    engine::GameObject* g = Any("StartButton");
    auto* b = g ? g->GetComponent<engine::Button>() : nullptr;
    return b && b->interactable();
}

// The total experience of the first point of a level, by the hero's own curve.
int64_t ExpForLevel(int target) {
    int level = 1;
    int64_t nextExp = 50, nextTotal = 50;
    while (level + 1 < target) {
        ++level;
        nextExp = static_cast<int64_t>(static_cast<float>(nextExp) * game::Hero::EXP_RATE) + 5LL * level;
        nextTotal += nextExp;
    }
    return target <= 1 ? 0 : nextTotal;
}

// The released drill of the category (0 digging, 1 fighting) with the highest value of it.
const game::DrillData* StrongestRow(const game::DrillTable& table, int category) {
    const game::DrillData* best = nullptr;
    for (const auto& r : table.masters) {
        const int v = category == kDigging ? r.Mining : r.Attack;
        if (r.Release != 0 && r.Category == category && (!best || v > (category == kDigging ? best->Mining : best->Attack))) best = &r;
    }
    return best;
}

// The late-game hero, written into the save document before the game starts.
void MakeLateHero(game::SaveModel& s, const game::DrillTable& drills, int map) {
    s.commonSaveData.isKiyaku = true;    // the terms were agreed long ago
    s.commonSaveData.isPatch120 = true;  // the one-time apology gift was taken long ago
    s.commonSaveData.isReviewed = true;
    s.commonSaveData.AddCrystal(0, 30);  // revivals, should he fall
    game::SaveSlot& slot = s.GetNowSaveSlot();
    slot.storyRank = 12;
    slot.totalExp = ExpForLevel(kLevel);
    slot.gold = 50'000'000;
    // The bosses of the gate maps before this one are down; each left its pet.
    for (int k = 1; k < map; ++k) slot.GetStoneData(150 + k).destroyAmount = 1;
    // His status points. Health and Defence are far above what level 150's points buy: on
    // the last gate maps a fair hero falls to a single blow of an enemy (its melee of ten
    // times its attack goes through any defence he can have) and to its shots from afar
    // within seconds, and the stretch measured is play, not a string of deaths and revivals.
    slot.heroData.kisoStatusList = {200'000, 50, 50, 30, 15, 200'000, 5, 5};
    // The artifacts of hit points (4) and defence (12) at their top level.
    for (int a : {4, 12}) {
        slot.kokuinLevelList[static_cast<size_t>(a)] = 50;
        slot.kokuinEnableBool[static_cast<size_t>(a)] = true;
        slot.KokuinToggleBool[static_cast<size_t>(a)] = true;
    }
    slot.GetSozaiData(kGateCrystal).haveAmount = 3;
    int id = 0;
    for (int category : {kDigging, kWeapon}) {
        // As made in the workshop, its base values at the middle of the roll.
        const game::DrillData* row = StrongestRow(drills, category);
        if (!row) continue;
        game::DrillSaveData d;
        d.drillTableNumber = row->SaveNumber;
        d.uniqueId = ++id;
        d.creationIndex = id;
        d.maxDurability = row->Durability;
        d.nowDurability = static_cast<float>(row->Durability);
        d.drillKisoStatusList = row->GetBaseStatus();
        d.calcStatusList = d.drillKisoStatusList;
        slot.makeDrillAmount = id;
        slot.drillSaveList.push_back(d);
        slot.heroData.activeDrillUniqueIdList[static_cast<size_t>(category)] = d.uniqueId;
    }
    slot.heroData.setDrillIndex = kDigging;
    slot.heroData.currentHp = 0;  // full at the start
}

class LatePlayer {
public:
    explicit LatePlayer(const LateMapOptions& o) : options_(o) {}

    LateMapResult Run() {
        try {
            SetUp();
            PrepareSave();
            Boot();
            EnterHomeMap();
            ThroughTheGate();
            Measure();
        } catch (const Stop& s) {
            if (!over_) result_.error = s.why;
        }
        if (measuring_) Finish();
        measuring_ = false;
        Lift();
        app_.reset();
        if (server_) server_->Stop();
        velmora::GameApp::ResetHooks();
        return result_;
    }

private:
    LateMapOptions options_;
    LateMapResult result_;
    std::unique_ptr<devserver::GameServer> server_;
    std::unique_ptr<velmora::GameApp> app_;
    bool fingerDown_ = false;
    bool measuring_ = false;
    bool over_ = false;  // the stretch ran to its end
    int64_t measuredUntil_ = 0;
    int64_t frames_ = 0;     // of the measured stretch
    int64_t allFrames_ = 0;  // since the start
    double frameWall_ = 0;
    int64_t enemySum_ = 0;
    int64_t enemiesDown0_ = 0, stonesDug0_ = 0;
    std::chrono::steady_clock::time_point wall0_;

    // Progress lines on the standard error when VELMORA_BENCH_LOG is set.
    void Say(const std::string& line) const {
        if (std::getenv("VELMORA_BENCH_LOG"))
            std::fprintf(stderr, "[late map %.1f s] %s; hero at %d,%d, hit points %d/%d\n", static_cast<double>(allFrames_) / 60.0, line.c_str(),
                         game::Hero::Instance() ? HeroCell().x : -1, game::Hero::Instance() ? HeroCell().y : -1,
                         game::Hero::Instance() ? Status().nowHp : 0, game::Hero::Instance() ? Status().maxHp : 0);
    }

    void SetUp() {
        std::filesystem::remove_all(options_.dir);
        std::filesystem::create_directories(options_.dir / "save");
        auto& s = engine::Settings::Get();
        s.saveDir = (options_.dir / "save").string();
        s.lang = "en";
        s.seed = options_.seed;
        s.allowLoopbackHttp = true;
        engine::SaveStore::SetDefaultRoot(s.saveDir);
        engine::Device::ResetForTests();
        devserver::GameServerOptions so;
        so.dbPath = (options_.dir / "server.db").string();
        server_ = std::make_unique<devserver::GameServer>(so);
        std::string error;
        if (!server_->Start(&error)) throw Stop{"the local game server did not start: " + error};
        s.serverUrl = "http://127.0.0.1:" + std::to_string(server_->port());
    }
    void Boot() {
        velmora::GameApp::Options o;
        o.display = velmora::GameApp::Display::Headless;
        app_ = std::make_unique<velmora::GameApp>(o);
        app_->Boot();
    }
    // The game's own save code writes the late hero: the app at its title loads the empty
    // folder, the document is edited and saved, and the app ends.
    void PrepareSave() {
        Boot();
        if (!WaitFor(StartUsable, 30)) throw Stop{"the title's start button never became usable"};
        if (!game::SaveModel::Instance()) throw Stop{"no save model at the title"};
        // The title has not read the tables yet: the drill table is read here for the rows.
        game::DrillTable drills;
        drills.Load();
        if (drills.masters.empty()) throw Stop{"the drill table could not be read"};
        MakeLateHero(*game::SaveModel::Instance(), drills, options_.map);
        if (!game::SaveModel::Instance()->SaveCall()) throw Stop{"the late hero's save was not written"};
        app_.reset();
        engine::Device::ResetForTests();
    }

    // ---- the clock and the fingers ----

    void Frame() {
        if (engine::Http::activeCount() > 0) engine::Http::PollUntilIdle(30000);
        const auto t0 = std::chrono::steady_clock::now();
        app_->game().RunFrames(1);
        ++allFrames_;
        const double dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!measuring_) return;
        frameWall_ += dt;
        ++frames_;
        const int n = EnemiesInView();
        enemySum_ += n;
        result_.enemiesInViewMax = std::max(result_.enemiesInViewMax, n);
        if (frames_ >= measuredUntil_) {
            over_ = true;
            throw Stop{"the stretch is over"};
        }
    }
    void Wait(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) Frame();
    }
    bool WaitFor(const std::function<bool()>& cond, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (cond()) return true;
            Frame();
        }
        return cond();
    }
    bool Press(const std::string& name) {
        const bool ok = app_->events().ClickByName(name);
        Frame();
        return ok;
    }
    void MustPress(const std::string& name) {
        if (!WaitFor([&] { return Shown(name); }, 3) || !Press(name)) throw Stop{"the button " + name + " could not be pressed"};
    }
    void Dismiss() {
        for (const char* b : {"CautionCloseButton", "TextWindowButton", "HowToCloseButton"})
            if (Shown(b)) Press(b);
    }
    // The finger on the floating stick, pushed toward (dx, dy).
    void Push(int dx, int dy) {
        if (!fingerDown_) {
            engine::Input::FeedPointerDown(1, kStickAt);
            Frame();
            fingerDown_ = true;
        }
        engine::Input::FeedPointerMove(1, {kStickAt.x + 100.0f * static_cast<float>(dx), kStickAt.y + 100.0f * static_cast<float>(dy)});
    }
    void Lift() {
        if (!fingerDown_ || !app_) return;
        engine::Input::FeedPointerUp(1, kStickAt);
        fingerDown_ = false;
        try {
            Frame();
            Frame();
        } catch (const Stop&) {
        }
    }
    void TakeInHand(int slot) {
        if (Slot().heroData.setDrillIndex != slot) Press("DrillButton" + std::to_string(slot));
    }

    // ---- the field ----

    // Standing enemies and bosses with a cell inside the camera's view, each counted once.
    static int EnemiesInView() {
        engine::Camera* cam = engine::Camera::main();
        StoneManager* sm = StoneManager::Instance();
        if (!cam || !sm || !sm->isStoneInited) return 0;
        const engine::Vector2 c = cam->viewCentre(), v = cam->viewSize();
        const int x0 = static_cast<int>(std::floor(c.x - v.x / 2)), x1 = static_cast<int>(std::ceil(c.x + v.x / 2));
        const int y0 = static_cast<int>(std::floor(c.y - v.y / 2)), y1 = static_cast<int>(std::ceil(c.y + v.y / 2));
        std::vector<const StoneParent*> seen;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (StoneParent* f = Fighter(sm->GetParent(x, y), true); f && std::find(seen.begin(), seen.end(), f) == seen.end())
                    seen.push_back(f);
        return static_cast<int>(seen.size());
    }
    static bool NearEnemy(Vector2Int c) {
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                if (Fighter(Sm().GetParent(c.x + i, c.y + j), true)) return true;
        return false;
    }
    // Hits a cell takes: 0 open, -1 never (solid, of a higher rank, too hard, a fighter).
    static int Hits(StoneParent& cell) {
        if (cell.aliveStatusInt == 2) return 0;
        if (cell.aliveStatusInt == 3) return -1;
        StoneParent* o = cell.GetOriginalParent();
        const game::StoneData* d = o ? o->stoneData() : nullptr;
        if (!d || d->StoneRank > Slot().storyRank || d->Category > 9) return -1;
        const int64_t dmg = static_cast<int64_t>(Status().currentStatus[game::HeroStatusManager::Mining]) - d->_def;
        if (dmg < 1) return -1;
        const int64_t hp = o->hasStoneStatus ? o->stoneStatus.hp : d->_hp;
        return static_cast<int>(std::min<int64_t>(hp / (dmg * 9) + 1, 100000));
    }
    // The cheapest way (in hits) to a cell that passes the goal test, the goal last. The
    // places that open a panel when walked over are left aside, and so is the frame
    // around an enemy (its blows), but for the goal.
    std::vector<Vector2Int> PathTo(const std::function<bool(Vector2Int, StoneParent&)>& goal, int maxNodes = 200000) {
        const Vector2Int start = HeroCell();
        const int w = Sm().width(), h = Sm().height();
        std::vector<std::pair<Vector2Int, int>> places;
        Vector2Int at;
        if (CellOf<game::CampObject>(&at)) places.push_back({at, 0});
        if (CellOf<game::GatePoint>(&at)) places.push_back({at, 2});
        if (CellOf<game::BackHomeKaidan>(&at)) places.push_back({at, 0});
        if (CellOf<game::BackHomeYazirushi>(&at)) places.push_back({at, 0});
        if (CellOf<game::KinkoPoint>(&at)) places.push_back({at, 1});
        for (auto& o : engine::World::Get().objects()) {
            if (o->IsDestroying() || !o->activeInHierarchy() || !o->GetComponent<game::FishingPoint>()) continue;
            const engine::Vector3 p = o->transform().position();
            places.push_back({{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))}, 3});
        }
        auto onPlace = [&places](Vector2Int c) {
            for (const auto& [p, reach] : places)
                if (std::max(std::abs(c.x - p.x), std::abs(c.y - p.y)) <= reach) return true;
            return false;
        };
        auto key = [w](Vector2Int c) { return c.y * w + c.x; };
        std::vector<int> dist(static_cast<size_t>(w) * static_cast<size_t>(h), -1), from(dist.size(), -1);
        using Item = std::pair<int, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
        dist[static_cast<size_t>(key(start))] = 0;
        open.push({0, key(start)});
        for (int visited = 0; !open.empty() && visited < maxNodes;) {
            auto [d, k] = open.top();
            open.pop();
            if (d != dist[static_cast<size_t>(k)]) continue;
            ++visited;
            const Vector2Int c{k % w, k / w};
            StoneParent* cell = Sm().GetParent(c.x, c.y);
            if (k != key(start) && cell && goal(c, *cell)) {
                std::vector<Vector2Int> path;
                for (int a = k; a != key(start); a = from[static_cast<size_t>(a)]) path.push_back({a % w, a / w});
                return {path.rbegin(), path.rend()};
            }
            for (Vector2Int dlt : {Vector2Int{1, 0}, Vector2Int{-1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}}) {
                const Vector2Int n{c.x + dlt.x, c.y + dlt.y};
                if (n.x < 0 || n.y < 0 || n.x >= w || n.y >= h) continue;
                StoneParent* p = Sm().GetParent(n.x, n.y);
                if (!p || !p->exists) continue;
                const bool goalCell = goal(n, *p);
                if (!goalCell && (onPlace(n) || NearEnemy(n))) continue;
                const int hits = goalCell ? 0 : Hits(*p);
                if (hits < 0) continue;
                const int nd = d + hits + 1;
                int& best = dist[static_cast<size_t>(key(n))];
                if (best >= 0 && best <= nd) continue;
                best = nd;
                from[static_cast<size_t>(key(n))] = k;
                open.push({nd, key(n)});
            }
        }
        return {};
    }
    // Walks the path cell by cell, digging what stands in the way; false when a cell did
    // not give way in time or something a player stops for came up.
    bool Follow(const std::vector<Vector2Int>& path, size_t cells, double secondsPerCell = 20) {
        game::HeroMoveManager& move = *game::Hero::Instance()->heroMoveManager;
        for (size_t i = 0; i < path.size() && i < cells; ++i) {
            const Vector2Int c = path[i];
            const Vector2Int from = i == 0 ? HeroCell() : path[i - 1];
            Push(c.x - from.x, c.y - from.y);
            const bool last = i + 1 == std::min(path.size(), cells);
            const engine::Vector3 goal{static_cast<float>(c.x), static_cast<float>(c.y), 0};
            if (!WaitFor([&] { return Interrupted() || Standing(c) || (!last && move.targetPosition == goal); }, secondsPerCell) ||
                Interrupted()) {
                Lift();
                return false;
            }
        }
        return true;
    }
    static bool Interrupted() {
        return Shown("HeroDeadPanel") || game::CommonCanvas::isSomeThingPanelOpen() || !InMap(Slot().currentMapNumber);
    }

    // ---- the way to the late map ----

    void EnterHomeMap() {
        if (!WaitFor(StartUsable, 30))
            throw Stop{"the title's start button never became usable"};
        MustPress("StartButton");
        if (Shown("DouiPanel")) MustPress("AcceptButton");
        if (!WaitFor([] { return InMap(kHomeMap); }, 60)) throw Stop{"the home map was not entered within a minute"};
        Wait(1.5);
        Dismiss();
    }
    // To the gate's open ring, then the destination on its panel and the trip.
    void ThroughTheGate() {
        Vector2Int gate;
        if (!CellOf<game::GatePoint>(&gate)) throw Stop{"the home map shows no gate"};
        for (int tries = 0; tries < 40 && !Shown("GatePanel"); ++tries) {
            Dismiss();
            if (Shown("CampPanel")) Press("CampCloseButton");
            const std::vector<Vector2Int> path =
                PathTo([&](Vector2Int c, StoneParent&) { return std::max(std::abs(c.x - gate.x), std::abs(c.y - gate.y)) <= 2; });
            if (path.empty()) throw Stop{"no way to the gate"};
            Follow(path, path.size());
            if (!Shown("GatePanel")) {
                Lift();
                Wait(0.2);
            }
        }
        if (!Shown("GatePanel")) throw Stop{"the gate's panel never opened"};
        Lift();
        Press("GateNextButton");
        for (int i = 0; i < 60 && NumberShown("GateIndexText") != options_.map; ++i) Press("GateNextButton");
        if (NumberShown("GateIndexText") != options_.map) throw Stop{"the gate does not offer map " + std::to_string(options_.map)};
        MustPress("GateMoveButton");
        if (!WaitFor([this] { return InMap(options_.map) && !VeilUp(); }, 60)) throw Stop{"the gate did not lead to map " + std::to_string(options_.map)};
        Wait(2);
        Dismiss();
    }

    // ---- the measured stretch ----

    void Measure() {
        result_.level = game::Hero::Instance()->level;
        result_.storyRank = Slot().storyRank;
        // Unmeasured: down to the crowd of enemies first (up to 40 minutes of game time: the
        // blocks of the last ranks take several attacks each).
        for (int64_t until = allFrames_ + 2400 * 60; allFrames_ < until && !InCrowd();) {
            if (Shown("HeroDeadPanel")) Revive();
            Dismiss();
            GoToCrowd(60);
        }
        if (!InCrowd()) throw Stop{"he did not reach the enemies within 40 minutes of game time"};
        result_.crowd = crowdSize_;
        Say("at the crowd of " + std::to_string(crowdSize_) + " enemies around " + std::to_string(crowd_.x) + "," + std::to_string(crowd_.y));
        enemiesDown0_ = Slot().GetCategoryDestroyAmount(11);
        stonesDug0_ = Slot().GetAllStoneDestroyAmount();
        measuredUntil_ = static_cast<int64_t>(options_.seconds * 60);
        wall0_ = std::chrono::steady_clock::now();
        measuring_ = true;
        for (;;) Tick();
    }
    void Finish() {
        result_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0_).count();
        result_.frames = frames_;
        result_.frameWallSeconds = frameWall_;
        result_.enemiesInViewMean = frames_ ? static_cast<double>(enemySum_) / static_cast<double>(frames_) : 0;
        if (game::SaveModel::Instance()) {
            result_.enemiesDown = Slot().GetCategoryDestroyAmount(11) - enemiesDown0_;
            result_.stonesDug = Slot().GetAllStoneDestroyAmount() - stonesDug0_;
        }
    }
    void Revive() {
        Lift();
        if (measuring_) ++result_.deaths;
        Say("fell");
        if (!Shown("RevivalButton")) throw Stop{"he fell and could not revive"};
        Press("RevivalButton");
        Wait(1);
    }
    // One decision: met a fall, closed what opened, else the nearest enemy sought and fought.
    void Tick() {
        if (Shown("HeroDeadPanel")) return Revive();
        Dismiss();
        if (Shown("BackHomeKaidanPanel")) return (void)Press("BackHomeKaidanNoButton");
        if (Shown("FishingPanel")) return (void)Press("FishingCloseButton");
        if (!InMap(options_.map) || VeilUp()) {
            if (engine::World::Get().activeSceneName() != "Map" + std::to_string(options_.map) && !VeilUp())
                throw Stop{"he left map " + std::to_string(options_.map)};
            Lift();
            return Frame();
        }
        if (game::CommonCanvas::isSomeThingPanelOpen()) {
            engine::Input::FeedBackKey();
            return Wait(0.3);
        }
        // The nearest enemy of the crowd he is in; once none is near, the next crowd.
        if (!InCrowd() || !FightNearest()) GoToCrowd(60);
    }

    // The enemy a cell stands beside (four ways), if any.
    static bool BesideEnemy(Vector2Int c, Vector2Int* enemy) {
        for (Vector2Int d : {Vector2Int{1, 0}, Vector2Int{-1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}}) {
            if (Fighter(Sm().GetParent(c.x + d.x, c.y + d.y), false)) {
                *enemy = {c.x + d.x, c.y + d.y};
                return true;
            }
        }
        return false;
    }
    // To a cell beside the nearest enemy (a stretch of the way at a time), then the fight
    // with the weapon in hand; false when no enemy is within a short way.
    bool FightNearest() {
        Vector2Int enemy;
        const std::vector<Vector2Int> path = PathTo([this](Vector2Int c, StoneParent& p) {
            Vector2Int e;
            return (p.aliveStatusInt == 2 || Hits(p) >= 0) && !Refused(c) && BesideEnemy(c, &e);
        },
                                                    20000);
        const Vector2Int h = HeroCell();
        if (!BesideEnemy(h, &enemy)) {
            if (path.empty() || path.size() > 40) return false;
            TakeInHand(kDigging);
            // A cell he could not step onto is given up.
            if (!Follow(path, 12) && path.size() <= 12 && !Shown("HeroDeadPanel")) {
                ++failed_[path.back().y * Sm().width() + path.back().x];
                Say("gave up the cell " + std::to_string(path.back().x) + "," + std::to_string(path.back().y));
            }
            return true;
        }
        Lift();
        TakeInHand(kWeapon);
        Say("fighting the enemy at " + std::to_string(enemy.x) + "," + std::to_string(enemy.y));
        Push(enemy.x - h.x, enemy.y - h.y);
        WaitFor([&] { return !Fighter(Sm().GetParent(enemy.x, enemy.y), false) || Interrupted(); }, 20);
        Lift();
        // One that outlasts a long fight is left, and the cell he fought it from.
        if (Fighter(Sm().GetParent(enemy.x, enemy.y), false) && !Shown("HeroDeadPanel")) {
            ++failed_[h.y * Sm().width() + h.x];
            Say("the enemy still stands");
        } else {
            Say("the enemy is down");
        }
        return true;
    }

    std::map<int, int> failed_;  // cells a walk ended short of, or a fight from them did not end
    bool Refused(Vector2Int c) const {
        auto it = failed_.find(c.y * Sm().width() + c.x);
        return it != failed_.end();
    }

    // The crowd: the view-sized window of the field that holds the most standing enemies
    // (the nearest of the best on ties); chosen again once he stands in it and none is near.
    Vector2Int crowd_{-1, -1};
    engine::Vector2 window_{14, 24};
    bool InCrowd() const {
        const Vector2Int h = HeroCell();
        return crowd_.x >= 0 && std::abs(h.x - crowd_.x) * 2 <= static_cast<int>(window_.x) &&
               std::abs(h.y - crowd_.y) * 2 <= static_cast<int>(window_.y);
    }
    void ChooseCrowd() {
        if (crowd_.x >= 0) visited_.push_back(crowd_);
        if (engine::Camera* cam = engine::Camera::main()) window_ = cam->viewSize();
        const int w = Sm().width(), h = Sm().height();
        const int ww = std::max(1, static_cast<int>(window_.x)), wh = std::max(1, static_cast<int>(window_.y));
        // Enemies counted by their origin cells, summed over each window.
        std::vector<int> sum(static_cast<size_t>(w + 1) * static_cast<size_t>(h + 1), 0);
        auto at = [w](int x, int y) -> size_t { return static_cast<size_t>(y) * static_cast<size_t>(w + 1) + static_cast<size_t>(x); };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                StoneParent* p = Sm().GetParent(x, y);
                const int one = p && p->isOriginal && Fighter(p, false) == p ? 1 : 0;
                sum[at(x + 1, y + 1)] = one + sum[at(x, y + 1)] + sum[at(x + 1, y)] - sum[at(x, y)];
            }
        const Vector2Int hero = HeroCell();
        // The best window weighs its enemies against the way there: one more enemy is
        // worth 60 cells of digging (the last ranks' blocks take several attacks each).
        int best = -1;
        long bestScore = 0;
        for (int y = 0; y + wh <= h; ++y)
            for (int x = 0; x + ww <= w; ++x) {
                const int n = sum[at(x + ww, y + wh)] - sum[at(x, y + wh)] - sum[at(x + ww, y)] + sum[at(x, y)];
                const Vector2Int c{x + ww / 2, y + wh / 2};
                const long dist = std::labs(c.x - hero.x) + std::labs(c.y - hero.y);
                const bool seen = std::any_of(visited_.begin(), visited_.end(), [&](Vector2Int v) {
                    return std::abs(v.x - c.x) * 2 <= ww && std::abs(v.y - c.y) * 2 <= wh;
                });
                if (seen) continue;
                const long score = 60L * n - dist;
                if (n > 0 && (best < 0 || score > bestScore)) {
                    best = n;
                    bestScore = score;
                    crowd_ = c;
                }
            }
        crowdSize_ = best;
        Say("the next crowd: " + std::to_string(best) + " enemies around " + std::to_string(crowd_.x) + "," + std::to_string(crowd_.y));
    }
    int crowdSize_ = 0;
    std::vector<Vector2Int> visited_;  // the crowds he stood in
    // Digs toward the crowd for up to the seconds of game time.
    void GoToCrowd(double seconds) {
        if (crowd_.x < 0 || InCrowd()) ChooseCrowd();
        TakeInHand(kDigging);
        for (int64_t spent = 0; spent < static_cast<int64_t>(seconds * 60) && !InCrowd();) {
            const int64_t f0 = allFrames_;
            const std::vector<Vector2Int> path = PathTo([this](Vector2Int c, StoneParent&) {
                return std::abs(c.x - crowd_.x) * 4 <= static_cast<int>(window_.x) && std::abs(c.y - crowd_.y) * 4 <= static_cast<int>(window_.y);
            });
            if (path.empty()) throw Stop{"no way to the enemies"};
            Follow(path, 40);
            if (Interrupted()) return;
            spent += allFrames_ - f0;
        }
    }
};

}  // namespace

LateMapResult PlayLateMap(const LateMapOptions& options) { return LatePlayer(options).Run(); }

}  // namespace benchplay
