// The world of data/README.md is playable from a fresh slot, by the game's own rules.
//
// Fields are made by the game's generator (the map scenes entered as the game enters
// them). A player digs a cell when its stone's StoneRank is at most his story rank and his
// value (Mining for blocks and chests, Attack for enemies and bosses) beats the stone's
// defence by at least 1; solid cells and unbreakable stones never give way. The player
// starts with no drill and Mining 1; the materials he can reach make drills (the lowest
// roll of a recipe's values), bosses he can reach and hurt raise his story rank, and the
// rank opens further maps. The maps a rank opens are those the game's panels offer at
// it (the gate table, the under-map list, the course list, the elf's buttons of
// data/scenes/world.json by the rules of their panels). Each map is then searched over 20
// seeded fields with the weakest player allowed on it: its bosses and the objects of its
// bottom row (stairs, goal, under-map entrance) must be reachable. Every warp offer must
// also be dug out of by the hero at the moment it first shows. The first bosses, those of
// the maps a fresh slot may enter, must also fall to the first weapon in a fight by the
// game's rules, and a fresh slot must dig the first drill's materials in the top band
// within the time a new player is given.
#include <algorithm>
#include <cmath>
#include <limits>
#include <deque>
#include <map>
#include <optional>
#include <queue>
#include <set>

#include "core/masterdata/DrillTable.h"
#include "field/hero/HeroAtkManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/stones/EnemyAtkManager.h"
#include "field/stones/BattleTemplates.h"
#include "field/stones/HanmerBullet.h"
#include "field/stones/HanmerParent.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroSceneData.h"
#include "engine/runtime/Time.h"
#include "field/stones/StoneSkill.h"
#include "field/map/KyotenMaster.h"
#include "field/map/MapScenes.h"
#include "field/hero/HeroMoveManager.h"
#include "field/stones/StoneStatus.h"
#include "field/world/ElfPanel.h"
#include "field/world/WorldSceneData.h"
#include "tests/field/FieldWorld.h"

namespace {

using namespace game;
using fieldtest::FieldWorld;

constexpr int kSeeds = 20;
constexpr int kTopRank = 12;

constexpr int kNever = 1000;

// A way to a map that the game offers: from a story rank on, and for some only once a
// material has been got (-1 for none).
struct Offer {
    int map = 0;
    int rank = 0;
    int material = -1;
    std::string by;
};

// The offers of the game's panels, read from the scene data by the panels' rules.
std::vector<Offer> Offers(const MapGateTable& gates, const StoneTable& stones) {
    std::vector<Offer> out;
    for (size_t k = 0; k < gates.masters.size(); ++k)
        out.push_back({static_cast<int>(k), gates.masters[k].Rank, -1, "gate row " + std::to_string(k)});
    const WorldSceneData d = WorldSceneData::FromJsonText(
        fieldtest::ReadText(std::string(VELMORA_SOURCE_DIR) + "/data/scenes/world.json"), "world.json");
    // The under-map entrance: a row is listed while the story rank is at least its rank.
    for (const UnderMapRow& r : d.underMapContents) out.push_back({r.mapNum, r.rank, -1, "under-map row " + r.mapName_en});
    // The course list (the time-attack point stands once the gate was used, at rank 0):
    // rows 3, 4 and 5 are listed above ranks 8, 9 and 10.
    for (size_t i = 0; i < d.timeAtkContents.size(); ++i)
        out.push_back({d.timeAtkContents[i].selectMapNum, i < 3 ? 0 : static_cast<int>(i) + 6, -1, "course row " + std::to_string(i)});
    // The elf's buttons: a plain one as the scene sets it; the hidden ones by the panel.
    auto storyOf = [&stones](int row) { return stones.masters[static_cast<size_t>(row)].StoryRank; };
    for (const ElfButtonRow& b : d.elfButtons) {
        Offer o{b.mapNum, kNever, -1, "elf button " + b.mapName_en};
        if (b.button.empty() || b.button == "kakushiButton6") o.rank = b.shown ? 0 : kNever;
        if (b.button == "kakushiButton") o = {b.mapNum, 0, ElfPanel::GIANT_CORE, o.by};
        if (b.button == "kakushiButton2") o.rank = 7;
        if (b.button == "kakushiButton3") o.rank = 8;
        // A guardian once destroyed: at least the story rank its defeat gives.
        if (b.button == "kakushiButton4") o.rank = storyOf(ElfPanel::GUARDIAN_4);
        if (b.button == "kakushiButton5") o.rank = storyOf(ElfPanel::GUARDIAN_5);
        if (o.rank < kNever) out.push_back(o);
    }
    out.push_back({300, 0, 88, "the mushroom NPC, for a Magic Mushroom"});
    out.push_back({9999, 6, -1, "the vault portal, above story rank 5"});
    return out;
}

struct Player {
    int rank = 0;
    int mining = 1;  // a fresh slot: no drill, one allocated point
    int attack = 1;
    int weapon = -1;  // the drill row of his best weapon, -1 for none
    std::set<int> materials;
};

// Whether an offer shows to the player.
bool Shows(const Offer& o, const Player& p) { return o.rank <= p.rank && (o.material < 0 || p.materials.count(o.material)); }

// A generated field reduced to what the search needs.
struct Grid {
    int map = 0, w = 0, h = 0, underground = 0;
    std::vector<int> stone;                  // per cell: the stone row covering it, -1 open, -2 solid
    std::vector<int> origin;                 // per cell: the index of the covering stone's origin
    std::vector<engine::Vector2Int> bosses;  // origins, (0, 0) for a boss that was not placed
    std::vector<engine::Vector2Int> bottom;  // cells of the objects in the bottom row
    engine::Vector2Int start{};
    std::vector<int> treasure;  // the map's treasure materials (chests that pick from it)
    int Index(int x, int y) const { return x * h + y; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

class World {
public:
    World() {
        FieldWorld::LoadMapScenes();
        maps = MapScenes::MapNumbers();
        offers = Offers(gates(), stones());
    }

    // Map 0 is home; another map is open when an offer of it shows.
    bool Open(int map, const Player& p) const {
        if (map == 0) return true;
        for (const Offer& o : offers)
            if (o.map == map && Shows(o, p)) return true;
        return false;
    }

    const StoneTable& stones() const { return *w.rm->stoneTable; }
    const MapGateTable& gates() const { return *w.rm->mapGateTable; }

    Grid Generate(int map, uint64_t seed) {
        engine::Random::InitState(seed);
        MapMaster* m = w.EnterMap(map);
        Grid g;
        g.map = map;
        if (!m) return g;
        StoneManager& sm = w.sm();
        g.w = sm.stoneParents.width();
        g.h = sm.stoneParents.height();
        g.underground = m->mapSize.y;
        g.stone.assign(static_cast<size_t>(g.w) * static_cast<size_t>(g.h), -2);
        g.origin.assign(g.stone.size(), 0);
        for (int x = 0; x < g.w; ++x) {
            for (int y = 0; y < g.h; ++y) {
                const StoneParent& p = sm.stoneParents.At(x, y);
                int i = g.Index(x, y);
                g.origin[static_cast<size_t>(i)] = i;
                if (!p.exists || p.aliveStatusInt == 3) continue;
                if (p.aliveStatusInt == 2) {
                    g.stone[static_cast<size_t>(i)] = -1;
                    continue;
                }
                const StoneParent* o = sm.stoneParents.Get(p.originalPos.x, p.originalPos.y);
                if (!o || o->stoneIndexNum < 0) continue;
                g.stone[static_cast<size_t>(i)] = o->stoneIndexNum;
                g.origin[static_cast<size_t>(i)] = g.Index(o->myPos.x, o->myPos.y);
            }
        }
        g.bosses = MapSaveModel::Instance()->_loadedData.bossSetPosList;
        engine::Vector3 hero = w.hero->transform().position();
        g.start = StoneManager::ToCell(hero.x, hero.y);
        const MapSceneData& d = *MapScenes::Find(map);
        for (const auto& o : d.objects)
            if (o.position.y == d.mapSize.y) g.bottom.push_back({o.position.x, 0});
        g.treasure = d.tresure_sozaiList;
        return g;
    }

    bool Breakable(int row, const Player& p) const {
        if (row < 0 || static_cast<size_t>(row) >= stones().masters.size()) return false;
        const StoneData& s = stones().masters[static_cast<size_t>(row)];
        if (s.StoneRank > p.rank) return false;
        int value = s.Category > 9 ? p.attack : p.mining;
        return static_cast<int64_t>(value) - s._def >= 1;
    }

    // The cells the player can reach from the start.
    std::vector<char> Search(const Grid& g, const Player& p) const {
        std::vector<char> seen(g.stone.size(), 0);
        std::vector<char> breakable(stones().masters.size(), 0);
        for (size_t r = 0; r < breakable.size(); ++r) breakable[r] = Breakable(static_cast<int>(r), p) ? 1 : 0;
        auto open = [&](int i) {
            int s = g.stone[static_cast<size_t>(i)];
            if (s == -1) return true;
            return s >= 0 && static_cast<size_t>(s) < breakable.size() && breakable[static_cast<size_t>(s)];
        };
        if (!g.Contains(g.start.x, g.start.y) || !open(g.Index(g.start.x, g.start.y))) return seen;
        std::deque<engine::Vector2Int> queue{g.start};
        seen[static_cast<size_t>(g.Index(g.start.x, g.start.y))] = 1;
        const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        while (!queue.empty()) {
            engine::Vector2Int c = queue.front();
            queue.pop_front();
            for (int k = 0; k < 4; ++k) {
                int x = c.x + dx[k], y = c.y + dy[k];
                if (!g.Contains(x, y)) continue;
                int i = g.Index(x, y);
                if (seen[static_cast<size_t>(i)] || !open(i)) continue;
                seen[static_cast<size_t>(i)] = 1;
                queue.push_back({x, y});
            }
        }
        return seen;
    }

    // What the reached stones drop.
    void Collect(const Grid& g, const std::vector<char>& seen, std::set<int>& out) const {
        std::set<int> rows;
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i] && g.stone[i] >= 0 && g.origin[i] == static_cast<int>(i)) rows.insert(g.stone[i]);
        for (int r : rows) {
            const StoneData& s = stones().masters[static_cast<size_t>(r)];
            if (s.Drop >= 1000 && s.Drop <= 1002) {
                if (s.Drop == 1000) out.insert(g.treasure.begin(), g.treasure.end());
                continue;
            }
            if (s.Drop >= 0 && s.Drop < 500 && s.DropRate > 0) out.insert(s.Drop);
            if (s.SecondDrop >= 0) out.insert(s.SecondDrop);
            if (s.BigDrop >= 0) out.insert(s.BigDrop);
        }
    }

    // The story rank the reachable bosses that the player can hurt give, or -1.
    int BossRank(const Grid& g, const std::vector<char>& seen) const {
        int best = -1;
        for (engine::Vector2Int b : g.bosses) {
            if (b == engine::Vector2Int(0, 0) || !g.Contains(b.x, b.y)) continue;
            int i = g.Index(b.x, b.y);
            if (seen[static_cast<size_t>(i)]) best = std::max(best, stones().masters[static_cast<size_t>(g.stone[static_cast<size_t>(i)])].StoryRank);
        }
        return best;
    }

    // The best drill values a set of materials makes: the lowest roll (0.8 of the base)
    // plus the allocated point.
    void MakeDrills(Player& p) const {
        for (const DrillData& d : w.rm->drillTable->masters) {
            if (d.Release <= 0 || d.OpenSozaiNum < 0 || !p.materials.count(d.OpenSozaiNum)) continue;
            bool all = true;
            for (const auto& [m, n] : d.GetMakeSozaiList())
                if (m >= 0 && n > 0 && !p.materials.count(m)) all = false;
            if (!all) continue;
            if (d.Category == 0) p.mining = std::max(p.mining, 1 + static_cast<int>(0.8 * d.Mining));
            if (d.Category == 1 && 1 + static_cast<int>(0.8 * d.Attack) > p.attack) {
                p.attack = 1 + static_cast<int>(0.8 * d.Attack);
                p.weapon = d.SaveNumber;
            }
        }
    }

    FieldWorld w{1};
    std::vector<int> maps;
    std::vector<Offer> offers;
};

// The progression from a fresh slot, on one field of every map: the player's values
// once nothing more can be made at each story rank he stands on.
struct Progression {
    std::map<int, Player> atRank;
    int finalRank = 0;
    // The lowest story rank at which an offer shows, kNever when it never does.
    int FirstRank(const Offer& o) const {
        for (const auto& [rank, p] : atRank) {
            if (rank < o.rank) continue;
            if (Shows(o, p)) return rank;
        }
        return kNever;
    }
    // The lowest story rank at which any offer of the map shows (0 for home).
    int EntryRank(int map, const std::vector<Offer>& offers) const {
        if (map == 0) return 0;
        int best = kNever;
        for (const Offer& o : offers)
            if (o.map == map) best = std::min(best, FirstRank(o));
        return best;
    }
    // The hero as he stands when his story rank has just become `rank`: the values he
    // made before it (a fresh slot at rank 0).
    Player AtStartOf(int rank) const {
        if (rank <= 0) return Player{};
        Player p = For(rank - 1);
        p.rank = rank;
        return p;
    }
    // The weakest player allowed on a map: the values he had when his rank last stood at
    // or below the map's entry rank.
    Player For(int entryRank) const {
        auto it = atRank.upper_bound(entryRank);
        if (it == atRank.begin()) return Player{};
        --it;
        Player p = it->second;
        p.rank = entryRank;
        return p;
    }
};

// One world and one progression per test process, made on first use and taken down when
// the tests end (while the engine still stands), which also removes the save folder.
World* theWorld = nullptr;
Progression* theProgression = nullptr;

class WorldEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        delete theProgression;
        theProgression = nullptr;
        delete theWorld;
        theWorld = nullptr;
    }
};
[[maybe_unused]] ::testing::Environment* const worldEnvironment = ::testing::AddGlobalTestEnvironment(new WorldEnvironment);

World& TheWorld() {
    if (!theWorld) theWorld = new World;
    return *theWorld;
}

const Progression& TheProgression() {
    if (!theProgression) theProgression = [] {
        World& world = TheWorld();
        world.w.rm->drillTable = std::make_unique<DrillTable>();
        world.w.rm->drillTable->LoadPlainText(fieldtest::Table("drill"), "drill");
        std::map<int, Grid> fields;
        for (int m : world.maps) fields.emplace(m, world.Generate(m, 1));
        auto* out = new Progression;
        Player p;
        for (;;) {
            int bossRank = -1;
            for (bool grew = true; grew;) {
                grew = false;
                for (const auto& [m, g] : fields) {
                    if (!world.Open(m, p)) continue;
                    std::vector<char> seen = world.Search(g, p);
                    size_t before = p.materials.size();
                    world.Collect(g, seen, p.materials);
                    bossRank = std::max(bossRank, world.BossRank(g, seen));
                    grew = grew || p.materials.size() != before;
                }
                int mining = p.mining, attack = p.attack;
                world.MakeDrills(p);
                grew = grew || mining != p.mining || attack != p.attack;
            }
            out->atRank[p.rank] = p;
            if (bossRank <= p.rank) break;
            p.rank = bossRank;
        }
        out->finalRank = p.rank;
        return out;
    }();
    return *theProgression;
}

}  // namespace

// Seconds a fresh hero (no drill, every status point 1) needs to break a stone of this row
// and size by the game's hit rules: each attack's lowest roll (9 x (Mining - defence)),
// one attack every interval of Attack Speed 1. Infinite when he cannot hurt it.
double BareHandSeconds(const World& world, int row, int size) {
    const Player fresh;
    if (!world.Breakable(row, fresh)) return INFINITY;
    const StoneData& s = world.stones().masters[static_cast<size_t>(row)];
    const int64_t hp = StoneStatus(s, size).maxHp;
    const int64_t perHit = std::max<int64_t>(1, static_cast<int64_t>(9.0 * static_cast<double>(fresh.mining - s._def)));
    return static_cast<double>((hp + perHit - 1) / perHit) * HeroAtkManager::IntervalFor(1.0f).actionTime;
}

// The size of the stone whose origin is cell i (1 for a plain cell).
int StoneSize(const Grid& g, int i) {
    int n = 1;
    const int x = i / g.h, y = i % g.h;
    while (g.Contains(x + n, y) && g.origin[static_cast<size_t>(g.Index(x + n, y))] == i) ++n;
    return n;
}

// A fresh hero gathers the materials of a recipe in the field, bare-handed: over and
// over he takes the quickest way (breaking and walking, by the game's hit rules and his
// move speed) to the nearest stone that drops a material still missing, gathering what
// every stone on the way drops (one of each). Returns the seconds it took, or nothing
// when a material cannot be reached.
std::optional<double> GatherSeconds(const World& world, const Grid& g, std::map<int, int> need) {
    const double walk = 1.0 / HeroMoveManager::SpeedFor(1.0f, false);
    std::vector<char> broken(g.stone.size(), 0);
    std::map<std::pair<int, int>, double> dig;  // (row, size) -> seconds
    auto cost = [&](int i) {
        const int s = g.stone[static_cast<size_t>(i)];
        if (s == -1 || broken[static_cast<size_t>(g.origin[static_cast<size_t>(i)])]) return walk;
        if (s < 0) return static_cast<double>(INFINITY);
        const int o = g.origin[static_cast<size_t>(i)];
        auto key = std::pair{s, StoneSize(g, o)};
        auto it = dig.find(key);
        if (it == dig.end()) it = dig.emplace(key, BareHandSeconds(world, s, key.second)).first;
        return walk + it->second;
    };
    auto drops = [&](int i, int material) {
        const int s = g.stone[static_cast<size_t>(i)];
        if (s < 0 || broken[static_cast<size_t>(g.origin[static_cast<size_t>(i)])]) return false;
        const StoneData& d = world.stones().masters[static_cast<size_t>(s)];
        return (d.Drop == material && d.DropRate > 0) || d.SecondDrop == material;
    };
    auto left = [&] {
        for (const auto& [m, n] : need)
            if (n > 0) return true;
        return false;
    };
    int at = g.Index(g.start.x, g.start.y);
    double seconds = 0;
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    while (left()) {
        std::vector<double> dist(g.stone.size(), INFINITY);
        std::vector<int> from(g.stone.size(), -1);
        using Item = std::pair<double, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
        dist[static_cast<size_t>(at)] = 0;
        queue.push({0, at});
        int goal = -1;
        while (!queue.empty()) {
            auto [d, i] = queue.top();
            queue.pop();
            if (d > dist[static_cast<size_t>(i)]) continue;
            bool wanted = false;
            for (const auto& [m, n] : need) wanted = wanted || (n > 0 && drops(i, m));
            if (wanted) {
                goal = i;
                break;
            }
            const int x = i / g.h, y = i % g.h;
            for (int k = 0; k < 4; ++k) {
                if (!g.Contains(x + dx[k], y + dy[k])) continue;
                const int j = g.Index(x + dx[k], y + dy[k]);
                const double nd = d + cost(j);
                if (nd < dist[static_cast<size_t>(j)]) {
                    dist[static_cast<size_t>(j)] = nd;
                    from[static_cast<size_t>(j)] = i;
                    queue.push({nd, j});
                }
            }
        }
        if (goal < 0) return std::nullopt;
        seconds += dist[static_cast<size_t>(goal)];
        for (int i = goal; i != at; i = from[static_cast<size_t>(i)]) {
            const int s = g.stone[static_cast<size_t>(i)];
            const int o = g.origin[static_cast<size_t>(i)];
            if (s < 0 || broken[static_cast<size_t>(o)]) continue;
            const StoneData& d = world.stones().masters[static_cast<size_t>(s)];
            if (d.DropRate > 0 && need.count(d.Drop)) --need[d.Drop];
            if (need.count(d.SecondDrop)) --need[d.SecondDrop];
            broken[static_cast<size_t>(o)] = 1;
        }
        at = goal;
    }
    return seconds;
}

// A fresh slot makes and equips its first drill within 3 minutes of game time: on 20
// fields of the home cave the bare-handed hero digs every material of the Wood Drill's
// recipe (its opening material included) in the top band within 150 s of breaking and
// walking, which leaves half a minute for the workshop. The first stones of the band fall
// in a few seconds, and the first rows under the house hold nothing that stops his
// straight dig down the shaft.
TEST(PlayableWorld, AFreshSlotDigsTheFirstDrillsMaterialsWithinMinutes) {
    constexpr double kGatherBudget = 150;  // seconds
    constexpr int kFirstRows = 3;          // depths under the house holding only the band's stone
    constexpr int kStraightDig = 10;       // depths of the shaft's column dug straight down
    World& world = TheWorld();
    world.w.rm->drillTable = std::make_unique<DrillTable>();
    world.w.rm->drillTable->LoadPlainText(fieldtest::Table("drill"), "drill");
    const DrillData& wood = world.w.rm->drillTable->masters[0];
    ASSERT_EQ(wood.Name_en, "Wood Drill");
    std::map<int, int> recipe{{wood.OpenSozaiNum, 1}};
    for (const auto& [m, n] : wood.GetMakeSozaiList())
        if (m >= 0 && n > 0) recipe[m] = std::max(recipe[m], n);
    ASSERT_TRUE(recipe.count(53)) << "the recipe holds a Repair Stone";
    const int band = 60;  // the first guaranteed band of map 0: depths 1 to 60
    const int bandStone = 0;
    EXPECT_LE(BareHandSeconds(world, bandStone, 1), 3.0) << "a soil stone, bare-handed";
    double slowest = 0;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Grid g = world.Generate(0, seed);
        ASSERT_EQ(g.start, engine::Vector2Int(100, 513));
        // Below the band nothing is dug for the first drill.
        Grid top = g;
        for (int x = 0; x < top.w; ++x)
            for (int y = 0; y < top.underground - band; ++y) top.stone[static_cast<size_t>(top.Index(x, y))] = -2;
        const std::optional<double> t = GatherSeconds(world, top, recipe);
        ASSERT_TRUE(t.has_value()) << "a material of the Wood Drill is out of reach in the top band";
        EXPECT_LE(*t, kGatherBudget);
        slowest = std::max(slowest, *t);
        for (int depth = 1; depth <= kStraightDig; ++depth) {
            for (int x = g.start.x - 1; x <= g.start.x + 1; ++x) {
                const int i = g.Index(x, g.underground - depth);
                const int row = g.stone[static_cast<size_t>(i)];
                if (depth <= kFirstRows) {
                    EXPECT_EQ(row, bandStone) << "cell (" << x << ", depth " << depth << ") under the house";
                } else if (x == g.start.x) {
                    // Straight down the shaft: no stone takes longer than a 2 x 2 coal block.
                    const int o = g.origin[static_cast<size_t>(i)];
                    EXPECT_LE(BareHandSeconds(world, row, StoneSize(g, o)), 20.0)
                        << "stone " << row << " at depth " << depth << " stops the straight dig";
                }
            }
        }
    }
    RecordProperty("slowest_gather_seconds", std::to_string(slowest));
    std::printf("the slowest of %d seeds gathers the Wood Drill's materials in %.0f s\n", kSeeds, slowest);
}

// A fresh slot digs the top band of the home cave bare-handed, and that band drops every
// material of at least one drill's recipe (and opens it).
TEST(PlayableWorld, TheTopOfTheHomeCaveIsDugBareHandedAndYieldsAFirstDrill) {
    World& world = TheWorld();
    world.w.rm->drillTable = std::make_unique<DrillTable>();
    world.w.rm->drillTable->LoadPlainText(fieldtest::Table("drill"), "drill");
    const int band = 60;  // the first guaranteed band of map 0: depths 1 to 60
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        Grid g = world.Generate(0, seed);
        ASSERT_EQ(g.start, engine::Vector2Int(100, 513)) << "a fresh slot's return position";
        Player fresh;
        // The search is kept to the band: the top band and the surface.
        Grid top = g;
        for (int x = 0; x < top.w; ++x)
            for (int y = 0; y < top.underground - band; ++y) top.stone[static_cast<size_t>(top.Index(x, y))] = -2;
        std::vector<char> seen = world.Search(top, fresh);
        int reached = 0;
        for (int x = 0; x < top.w; ++x) reached += seen[static_cast<size_t>(top.Index(x, top.underground - band))] ? 1 : 0;
        EXPECT_GT(reached, top.w / 2) << "the bottom of the band, bare-handed (seed " << seed << ")";
        world.Collect(top, seen, fresh.materials);
        Player made = fresh;
        world.MakeDrills(made);
        EXPECT_GT(made.mining, fresh.mining) << "no digging drill from the top band (seed " << seed << ")";
        EXPECT_GT(made.attack, fresh.attack) << "no weapon from the top band (seed " << seed << ")";
    }
}

// From a fresh slot the story rank climbs to the last one, and at every rank the player
// can dig the blocks of the maps it opens.
TEST(PlayableWorld, TheStoryRankClimbsFromAFreshSlotToTheEnd) {
    const Progression& p = TheProgression();
    EXPECT_EQ(p.finalRank, kTopRank);
    for (const auto& [rank, player] : p.atRank) {
        SCOPED_TRACE("rank " + std::to_string(rank) + ": Mining " + std::to_string(player.mining) + ", Attack " +
                     std::to_string(player.attack));
        EXPECT_GT(player.mining, 1);
        EXPECT_GT(player.attack, 1);
    }
    EXPECT_TRUE(p.atRank.count(0));
}

// Before the home boss opens the gate maps, the home cave gives the first enchant: the
// Star Coins of a ten draw (one per reached stone that drops one) and the rune stone that
// attaches an enchant to the first digging drill made there.
TEST(PlayableWorld, TheHomeCaveGivesAFirstDrawAndItsRuneStone) {
    constexpr int kStarCoin = 59, kTenDraw = 50;
    World& world = TheWorld();
    const Player atZero = TheProgression().For(0);
    int rune = -1;
    for (const DrillData& d : world.w.rm->drillTable->masters) {
        if (d.Release <= 0 || d.Category != 0 || d.OpenSozaiNum < 0 || !atZero.materials.count(d.OpenSozaiNum)) continue;
        bool all = true;
        for (const auto& [m, n] : d.GetMakeSozaiList())
            if (m >= 0 && n > 0 && !atZero.materials.count(m)) all = false;
        if (all) {
            rune = d.DrillRank;
            break;
        }
    }
    ASSERT_GE(rune, 0) << "no digging drill is made before the home boss";
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        Grid g = world.Generate(0, seed);
        std::vector<char> seen = world.Search(g, atZero);
        int coins = 0;
        for (size_t i = 0; i < seen.size(); ++i) {
            if (!seen[i] || g.stone[i] < 0 || g.origin[i] != static_cast<int>(i)) continue;
            const StoneData& s = world.stones().masters[static_cast<size_t>(g.stone[i])];
            coins += (s.Drop == kStarCoin && s.DropRate > 0 ? 1 : 0) + (s.SecondDrop == kStarCoin ? 1 : 0);
        }
        EXPECT_GE(coins, kTenDraw) << "seed " << seed;
        std::set<int> got;
        world.Collect(g, seen, got);
        EXPECT_TRUE(got.count(rune)) << "rune stone " << rune << " (seed " << seed << ")";
    }
}

// A boss fight by the game's rules, the hero pushing into the boss: his attacks (by
// default at the lowest multiplier, 9 x (Attack - defence)) every attack interval, against
// the boss's heals;
// the boss's blows (_atk x 10) and shots at their highest (x 1.2) through his defence.
struct FightOdds {
    double killSeconds = 0;  // until the boss falls (infinite when it heals faster)
    double dieSeconds = 0;   // until the hero falls
};

// The hero's figures in a fight: the status menu's values, the hit points he carries into
// it, and what one attack of his does in multiples of (Attack - defence): at the lowest roll
// 9 for a pattern that lands one cell on the boss; the scripted player measures it in its
// fights (the rolls, the criticals and the cells of his pattern on a big boss).
struct Fighter {
    int attack = 1, defense = 1, hitPoints = 200, speed = 1, blow = 9;
};

Fighter AtLevelOne(const DrillData* weapon) {
    auto status = [weapon](int DrillData::*v) { return 1 + (weapon ? static_cast<int>(0.8 * (weapon->*v)) : 0); };
    return {status(&DrillData::Attack), status(&DrillData::Defense), 185 + 15 * status(&DrillData::Health), status(&DrillData::AttackSpeed)};
}

FightOdds Fight(const StoneData& boss, const Fighter& hero) {
    const int attack = hero.attack, defense = hero.defense, speed = hero.speed;
    const double hp = static_cast<double>(boss._hp);
    double heal = 0, taken = 0;
    auto blow = [defense](int64_t damage) {
        return 1.2 * HeroStatusManager::DamageAfterDefense(static_cast<int>(std::min<int64_t>(damage, 1 << 30)), defense);
    };
    taken += blow(boss._atk * 10) / EnemyAtkManager::IntervalFor(static_cast<float>(boss._spd));
    for (int n : boss.ParseSkills()) {
        if (n < 0 || n >= StoneSkillRow::COUNT) continue;
        const StoneSkillRow& r = StoneSkillRow::Get(n);
        using K = StoneSkillRow::Kind;
        using S = StoneSkillRow::Shot;
        if (r.kind == K::Heel) heal += std::min<double>(static_cast<double>(r.heel), hp) / r.time;
        if (r.kind == K::RateHeel) heal += hp * r.heelRate / r.time;
        if (r.kind != K::Shoot) continue;
        // A burst of shots `time` apart, then the timer set to `pause` (below 0: a wait).
        const double cycle = r.burst * r.time + std::max(0.0f, -r.pause);
        const int64_t factor = r.shot == S::Bullet ? 5 : r.shot == S::Bullet10   ? 20
                                                     : r.shot == S::HanmerBullet ? 10
                                                                                 : r.atkRate;
        taken += blow(boss._atk * factor) * r.burst / cycle;
    }
    const HeroAtkManager::Interval every = HeroAtkManager::IntervalFor(static_cast<float>(speed));
    const double hurt = static_cast<double>(hero.blow) * std::max<int64_t>(0, attack - boss._def) * every.atkCount / every.actionTime;
    FightOdds odds;
    odds.killSeconds = hurt > heal ? hp / (hurt - heal) : INFINITY;
    odds.dieSeconds = taken > 0 ? static_cast<double>(hero.hitPoints) / taken : INFINITY;
    return odds;
}

// The bosses of the maps open to a fresh slot (the home cave's, which gives the first
// story rank, and those of the maps rank 0 opens) fall to a level-1 hero with the best
// weapon the materials of rank 0 make, before he falls.
TEST(PlayableWorld, TheFirstBossesFallToTheFirstWeaponAtLevelOne) {
    World& world = TheWorld();
    const Player atZero = TheProgression().For(0);
    ASSERT_GE(atZero.weapon, 0) << "no weapon is made at rank 0";
    const DrillData& weapon = world.w.rm->drillTable->masters[static_cast<size_t>(atZero.weapon)];
    int fought = 0;
    for (int m : world.maps) {
        if (TheProgression().EntryRank(m, world.offers) != 0 || !MapScenes::Find(m)) continue;
        for (const BossSettings& b : MapScenes::Find(m)->bossSettings) {
            ASSERT_GE(b.bossStoneNumber, 0);
            ASSERT_LT(static_cast<size_t>(b.bossStoneNumber), world.stones().masters.size());
            const StoneData& boss = world.stones().masters[static_cast<size_t>(b.bossStoneNumber)];
            const FightOdds odds = Fight(boss, AtLevelOne(&weapon));
            EXPECT_LT(odds.killSeconds, odds.dieSeconds)
                << boss.Name_en << " (map " << m << ") against the " << weapon.Name_en << ": it falls in " << odds.killSeconds
                << " s, the hero in " << odds.dieSeconds << " s";
            ++fought;
        }
    }
    EXPECT_GE(fought, 2) << "the home cave's boss and map 1's";
}

// The boss stone of a map (its scene's first boss); nullptr when it has none.
const StoneData* BossOfMap(World& world, int map) {
    const auto* scene = MapScenes::Find(map);
    if (!scene || scene->bossSettings.empty()) return nullptr;
    const int n = scene->bossSettings.front().bossStoneNumber;
    if (n < 0 || static_cast<size_t>(n) >= world.stones().masters.size()) return nullptr;
    return &world.stones().masters[static_cast<size_t>(n)];
}

// The first gate maps' bosses fall to the hero as the scripted player (seed 1) met each of
// them, with the weapon and the level the maps before it gave him; the boss of the first
// map of the next story rank still fells him, so each rank asks for more than the last.
// He walks with the digging drill in hand (Health 1, a bar of 185 + 15 = 200 hit points)
// and takes the weapon at the boss: its Health raises the most hit points, not the bar.
TEST(PlayableWorld, EachEarlyBossFallsToTheHeroWhoMeetsIt) {
    struct Met {
        int map;
        int level;     // his level then (his status points are in the figures)
        Fighter hero;  // Attack, Defense, hit points, AttackSpeed as he met the boss
    };
    const Met met[] = {
        {1, 16, {61, 12, 200, 22}},
        {2, 18, {63, 12, 200, 22}},
        {3, 20, {65, 12, 200, 22}},
        {4, 23, {68, 12, 200, 22}},
        {5, 23, {69, 12, 200, 22}},
    };
    auto bossOf = [](int map) { return BossOfMap(TheWorld(), map); };
    for (const Met& m : met) {
        const StoneData* boss = bossOf(m.map);
        ASSERT_NE(boss, nullptr) << "map " << m.map << " has no boss";
        const FightOdds odds = Fight(*boss, m.hero);
        EXPECT_LT(odds.killSeconds, odds.dieSeconds)
            << boss->Name_en << " (map " << m.map << ") against the hero of level " << m.level << ", Attack " << m.hero.attack << ", Defense " << m.hero.defense
            << ": it falls in " << odds.killSeconds << " s, the hero in " << odds.dieSeconds << " s";
    }
    // The last of them opens the next rank's maps; the first boss there is out of his reach.
    const StoneData* next = bossOf(6);
    ASSERT_NE(next, nullptr);
    const Fighter& last = std::end(met)[-1].hero;
    const FightOdds odds = Fight(*next, last);
    EXPECT_GT(odds.killSeconds, odds.dieSeconds)
        << next->Name_en << " (map 6) against the hero of map 5: it falls in " << odds.killSeconds << " s, the hero in "
        << odds.dieSeconds << " s";
}

// Every boss of the story, the gate maps' and the under-maps' guardians, falls to the hero
// as the scripted player (seed 1234) met it: his level, his Attack and Defense with the weapon
// in hand, the hit points he carried into the fight, his AttackSpeed and what one attack of
// his did to it, from its play through the story (the fight each boss fell in; the story
// ends with map 45's, and the under-map's guardian is met at rank 7). Where a boss's fall raises the story
// rank (maps 5, 9, ..., 45), the first boss of the next rank asks more of that hero: it
// holds out more than twice as long against him and fells him sooner (where either can
// hurt him at all). Within a rank the
// four maps open together and their bosses are of one strength.
TEST(PlayableWorld, EveryBossFallsToTheHeroWhoMetIt) {
    struct Met {
        int map;
        int level;
        Fighter hero;  // Attack, Defense, hit points, AttackSpeed, blow as he met the boss
    };
    const Met met[] = {
        {1, 14, {50, 22, 307, 22, 15}},
        {2, 16, {52, 23, 325, 22, 16}},
        {3, 18, {53, 25, 365, 22, 16}},
        {4, 19, {54, 26, 385, 22, 16}},
        {5, 20, {55, 26, 399, 22, 15}},
        {6, 22, {109, 38, 399, 26, 16}},
        {7, 23, {110, 39, 402, 26, 16}},
        {8, 24, {112, 40, 443, 26, 16}},
        {9, 25, {112, 41, 431, 26, 16}},
        {10, 27, {480, 141, 456, 42, 30}},
        {11, 28, {481, 141, 487, 42, 30}},
        {12, 29, {838, 267, 500, 40, 16}},
        {13, 30, {839, 268, 493, 40, 16}},
        {14, 31, {1497, 523, 512, 50, 20}},
        {15, 33, {1498, 524, 523, 50, 20}},
        {16, 34, {1498, 525, 535, 50, 20}},
        {17, 34, {1499, 526, 559, 50, 20}},
        {18, 36, {1500, 526, 565, 50, 21}},
        {19, 37, {1501, 528, 543, 50, 21}},
        {20, 38, {1502, 529, 562, 50, 21}},
        {21, 39, {1503, 529, 604, 50, 21}},
        {22, 41, {4281, 826, 579, 48, 15}},
        {23, 42, {4282, 828, 613, 48, 15}},
        {24, 43, {4283, 828, 614, 48, 15}},
        {25, 44, {4284, 829, 460, 48, 15}},
        {26, 47, {4285, 831, 678, 48, 23}},
        {27, 48, {4286, 831, 640, 48, 23}},
        {28, 49, {4287, 832, 671, 48, 23}},
        {29, 49, {4287, 833, 699, 48, 23}},
        {30, 51, {4288, 834, 505, 48, 28}},
        {31, 52, {4289, 834, 704, 48, 28}},
        {32, 53, {4290, 835, 707, 48, 28}},
        {33, 54, {4290, 836, 724, 48, 28}},
        {34, 56, {16540, 4491, 499, 47, 27}},
        {35, 57, {16542, 4492, 522, 47, 27}},
        {36, 58, {16542, 4493, 479, 47, 27}},
        {37, 59, {16543, 4494, 387, 47, 27}},
        {38, 61, {16544, 4494, 346, 47, 28}},
        {39, 62, {16545, 4496, 875, 47, 28}},
        {40, 63, {16546, 4497, 439, 47, 28}},
        {41, 64, {16547, 4497, 632, 47, 28}},
        {42, 66, {34820, 9802, 676, 69, 28}},
        {43, 67, {34821, 9804, 281, 69, 28}},
        {44, 69, {34822, 9804, 449, 69, 28}},
        {45, 70, {34823, 9806, 64, 69, 28}},
        {50, 46, {4284, 829, 411, 48, 40}},
    };
    auto bossOf = [](int map) { return BossOfMap(TheWorld(), map); };
    int rankSteps = 0;
    for (const Met& m : met) {
        const StoneData* boss = bossOf(m.map);
        ASSERT_NE(boss, nullptr) << "map " << m.map << " has no boss";
        const FightOdds odds = Fight(*boss, m.hero);
        EXPECT_LT(odds.killSeconds, odds.dieSeconds)
            << boss->Name_en << " (map " << m.map << ") against the hero of level " << m.level << ", Attack " << m.hero.attack
            << ", Defense " << m.hero.defense << ", " << m.hero.hitPoints << " hit points: it falls in " << odds.killSeconds
            << " s, the hero in " << odds.dieSeconds << " s";
        // The bosses that raise the story rank to the next rank's maps (map 1's comes
        // after the home cave's, which raised it already).
        const StoneData* next = m.map < 49 ? bossOf(m.map + 1) : nullptr;
        if (m.map < 2 || !next || next->StoneRank <= boss->StoneRank) continue;
        ++rankSteps;
        const FightOdds ahead = Fight(*next, m.hero);
        EXPECT_GT(ahead.killSeconds, 2 * odds.killSeconds)
            << next->Name_en << " (map " << m.map + 1 << ", rank " << next->StoneRank << ") against the hero of map " << m.map
            << ": it falls in " << ahead.killSeconds << " s, the boss he felled in " << odds.killSeconds << " s";
        // Where his defence takes every blow of both (the bosses of ranks 1 to 7 strike
        // for 20 a blow), neither fells him; else the next one sooner.
        if (std::isinf(ahead.dieSeconds) && std::isinf(odds.dieSeconds)) continue;
        EXPECT_LT(ahead.dieSeconds, odds.dieSeconds)
            << next->Name_en << " (map " << m.map + 1 << ") against the hero of map " << m.map << ": he falls in " << ahead.dieSeconds
            << " s, against the boss he felled in " << odds.dieSeconds << " s";
    }
    EXPECT_EQ(rankSteps, 11) << "maps 5, 9, ..., 45 raise the story rank";
}

// Every map over 20 generated fields, with the weakest player allowed on it.
class PlayableMaps : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PlayableMaps, BossesAndTheBottomRowAreReachable) {
    World& world = TheWorld();
    const Progression& prog = TheProgression();
    auto [lo, hi] = GetParam();
    const auto home = MapScenes::BackPositions();
    ASSERT_TRUE(home.has_value());
    int searched = 0;
    for (int m : world.maps) {
        if (m < lo || m > hi) continue;
        const int entry = prog.EntryRank(m, world.offers);
        ASSERT_LE(entry, prog.finalRank) << "map " << m << " is never opened";
        const Player player = prog.For(entry);
        for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE("map " + std::to_string(m) + " seed " + std::to_string(seed) + ", rank " + std::to_string(player.rank) +
                         " Mining " + std::to_string(player.mining) + " Attack " + std::to_string(player.attack));
            Grid g = world.Generate(m, seed);
            ASSERT_GT(g.w, 0);
            ++searched;
            ASSERT_TRUE(g.Contains(g.start.x, g.start.y));
            EXPECT_EQ(g.stone[static_cast<size_t>(g.Index(g.start.x, g.start.y))], -1) << "the hero starts inside a stone";
            std::vector<char> seen = world.Search(g, player);
            for (size_t b = 0; b < g.bosses.size(); ++b) {
                engine::Vector2Int c = g.bosses[b];
                ASSERT_NE(c, engine::Vector2Int(0, 0)) << "boss " << b << " was not placed";
                EXPECT_TRUE(world.Breakable(g.stone[static_cast<size_t>(g.Index(c.x, c.y))], player)) << "boss " << b << " cannot be hurt";
                EXPECT_TRUE(seen[static_cast<size_t>(g.Index(c.x, c.y))]) << "boss " << b << " at " << c.x << "," << c.y << " is sealed off";
            }
            int bottom = 0;
            for (int x = 0; x < g.w; ++x) bottom += seen[static_cast<size_t>(g.Index(x, 0))] ? 1 : 0;
            EXPECT_GT(bottom, 0) << "the bottom row is sealed off";
            for (engine::Vector2Int c : g.bottom) {
                EXPECT_TRUE(g.Contains(c.x, c.y) && seen[static_cast<size_t>(g.Index(c.x, c.y))])
                    << "the object at " << c.x << "," << c.y << " cannot be reached";
            }
            if (m == 9999) {
                // The vault is the block its controller lights, with the bank's NPC on cell
                // (7, 10) at (W / 2 + 0.5, 10.5).
                EXPECT_EQ(g.w, KyotenMaster::BASE_BLOCK);
                EXPECT_EQ(g.h, KyotenMaster::BASE_BLOCK);
                EXPECT_EQ(g.w / 2, 7);
                EXPECT_TRUE(g.Contains(7, 10));
            }
            if (m == 0) {
                for (engine::Vector2Int c : *home) {
                    ASSERT_TRUE(g.Contains(c.x, c.y));
                    EXPECT_EQ(g.stone[static_cast<size_t>(g.Index(c.x, c.y))], -1) << "return position " << c.x << "," << c.y << " is not open";
                }
            }
        }
    }
    EXPECT_GT(searched, 0);
}

// Every warp destination the gate, the under-map entrance, the course list, the elf, the
// mushroom NPC and the vault portal offer, over 20 generated fields, with the hero as he
// stands when the offer first shows (the values made before that rank; a fresh slot for
// what shows from the start): his start is open and he can dig to the way home (the
// stairs, the goal, every object of the bottom row).
TEST_P(PlayableMaps, EveryOfferIsDugOutOfWhenItFirstShows) {
    World& world = TheWorld();
    const Progression& prog = TheProgression();
    auto [lo, hi] = GetParam();
    int searched = 0;
    std::set<std::pair<int, int>> done;  // (map, rank) already searched
    for (const Offer& o : world.offers) {
        if (o.map < lo || o.map > hi || o.map == 0) continue;
        const int first = prog.FirstRank(o);
        if (first >= kNever || !done.insert({o.map, first}).second) continue;
        const Player hero = prog.AtStartOf(first);
        for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(o.by + ": map " + std::to_string(o.map) + " seed " + std::to_string(seed) + ", shown at rank " +
                         std::to_string(first) + " to Mining " + std::to_string(hero.mining) + " Attack " + std::to_string(hero.attack));
            Grid g = world.Generate(o.map, seed);
            ASSERT_GT(g.w, 0);
            ++searched;
            ASSERT_TRUE(g.Contains(g.start.x, g.start.y));
            ASSERT_EQ(g.stone[static_cast<size_t>(g.Index(g.start.x, g.start.y))], -1) << "the hero starts inside a stone";
            std::vector<char> seen = world.Search(g, hero);
            int reached = 0;
            for (size_t i = 0; i < seen.size(); ++i) reached += seen[i];
            EXPECT_GT(reached, 9) << "he is shut in a pit of " << reached << " cells";
            ASSERT_FALSE(g.bottom.empty()) << "no way home in the bottom row";
            for (engine::Vector2Int c : g.bottom)
                EXPECT_TRUE(g.Contains(c.x, c.y) && seen[static_cast<size_t>(g.Index(c.x, c.y))])
                    << "the way home at " << c.x << "," << c.y << " cannot be dug to";
        }
    }
    if (lo <= 0 && hi >= 0) return;  // home is no warp destination
    EXPECT_GT(searched, 0);
}

INSTANTIATE_TEST_SUITE_P(World, PlayableMaps,
                         // Groups of about the same number of cells, each its own test case so
                         // that they run side by side.
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 12}, std::pair{13, 24}, std::pair{25, 32},
                                           std::pair{33, 40}, std::pair{41, 45}, std::pair{46, 49},
                                           std::pair{50, 59}, std::pair{100, 199}, std::pair{200, 9999}),
                         [](const auto& info) { return "maps_" + std::to_string(info.param.first) + "_to_" + std::to_string(info.param.second); });

namespace {

// The hammer thrower's hammer (300,000, before defence) fells any hero it reaches; it is
// dodged by moving. It stands only on maps a player reaches late (story rank 9 and up),
// whose fields hold its stretch (the hero's y above 189 and below 220) and its throwing
// point (50, 80). From every cell of the stretch the hammer, flying straight at the
// hero's picture, needs longer to come within his reach of it than the slowest hero
// allowed there needs to step, cell by cell on the game's fixed step, far enough aside
// that its line passes him by its hit radius or more.
TEST(PlayableWorld, TheHammerThrowerStandsOnLateMapsAndItsHammerCanBeDodged) {
    World& world = TheWorld();
    const Progression& prog = TheProgression();
    constexpr int kLateRank = 9;
    const engine::Vector2 from{50, 80};
    constexpr float kBottom = 189.0f, kTop = 220.0f;
    // The game's own objects: the hammer the thrower makes and the hero's mover.
    BattleTemplates::RegisterDefaults();
    auto* hammer = BattleTemplates::Spawn<HanmerBullet>(BattleTemplates::HANMER_BULLET, {from.x, from.y, 0});
    ASSERT_NE(hammer, nullptr);
    const float speed = hammer->speed, reach = hammer->hitRadius;
    engine::GameObject::Destroy(hammer->gameObject());
    engine::GameObject* probe = engine::GameObject::Create("MoverProbe");
    const float cell = probe->AddComponent<HeroMoveManager>()->gridSize;
    engine::GameObject::Destroy(probe);
    const HeroSceneData look;  // the picture's offset from the hero
    const float dt = engine::Time::fixedDeltaTime();

    std::vector<int> carriers;
    for (int m : world.maps) {
        const MapSceneData* d = MapScenes::Find(m);
        if (!d) continue;
        bool thrower = false;
        for (const auto& o : d->objects) thrower = thrower || o.prefab == HanmerParent::TEMPLATE;
        if (!thrower) continue;
        carriers.push_back(m);
        // Entered as the game enters it, the map's scene holds the thrower.
        world.w.EnterMap(m);
        EXPECT_EQ(engine::World::Get().FindObjectsOfType<HanmerParent>().size(), 1u) << "map " << m;
        const int rank = prog.EntryRank(m, world.offers);
        EXPECT_GE(rank, kLateRank) << "map " << m << " carries the thrower at rank " << rank;
        // Underground rows run from 0 (the bottom) to mapSize.y.
        EXPECT_GT(d->mapSize.y, static_cast<int>(kTop)) << "map " << m << ": the stretch lies outside the field";
        EXPECT_GT(d->mapSize.x, static_cast<int>(from.x)) << "map " << m << ": the throwing point lies outside the field";
        // The slowest hero allowed there: no speed from points or the speed item; the
        // weakest player's weapon only adds to it.
        const Player player = prog.For(rank);
        const DrillData* weapon =
            player.weapon >= 0 ? &world.w.rm->drillTable->masters[static_cast<size_t>(player.weapon)] : nullptr;
        const float carried = weapon ? static_cast<float>(1 + static_cast<int>(0.8 * weapon->MoveSpeed)) : 0.0f;
        const float slowest = std::min(HeroMoveManager::SpeedFor(0.0f, false), HeroMoveManager::SpeedFor(carried, false));
        // One cell: fixed steps until he is within the mover's 0.03 of it, the step that
        // takes the next cell, and one for the stick to be read.
        const float perCell = (std::ceil((cell - 0.03f) / (slowest * dt)) + 1.0f) * dt;
        float worstMargin = std::numeric_limits<float>::max();
        for (int x = 0; x < d->mapSize.x; ++x) {
            for (float y : {kBottom + 0.01f, 195.0f, 200.0f, 205.0f, 210.0f, 215.0f, kTop - 0.01f}) {
                const float dx = x + look.imageParentPos.x - from.x, dy = y + look.imageParentPos.y - from.y;
                const float length = std::sqrt(dx * dx + dy * dy);
                // Stepping k cells along an axis carries him k * |the other component| / length
                // off the line; he takes the better axis.
                const float off = std::max(std::fabs(dx), std::fabs(dy)) / length;
                const int k = static_cast<int>(std::ceil(reach / (cell * off)));
                const float dodge = static_cast<float>(k) * perCell + dt;
                // Until he stands aside he is within k cells of where it was aimed; it must
                // still be farther than its reach from there.
                const float flight = (length - reach - static_cast<float>(k) * cell) / speed;
                worstMargin = std::min(worstMargin, flight - dodge);
                EXPECT_GT(flight, dodge) << "map " << m << ", hero at (" << x << ", " << y << "): the hammer comes within reach in "
                                         << flight << " s, he needs " << dodge << " s to step " << k << " cells aside";
            }
        }
        EXPECT_GT(worstMargin, 1.0f) << "map " << m << ": less than a second to spare somewhere on the stretch";
    }
    EXPECT_FALSE(carriers.empty()) << "the thrower stands on no map";
}

}  // namespace
