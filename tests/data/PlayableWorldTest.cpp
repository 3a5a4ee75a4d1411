// The world of data/README.md is playable from a fresh slot, by the game's own rules.
//
// Fields are made by the game's generator (the map scenes entered as the game enters
// them). A player digs a cell when its stone's StoneRank is at most his story rank and his
// value (Mining for blocks and chests, Attack for enemies and bosses) beats the stone's
// defence by at least 1; solid cells and unbreakable stones never give way. The player
// starts with no drill and Mining 1; the materials he can reach make drills (the lowest
// roll of a recipe's values), bosses he can reach and hurt raise his story rank, and the
// rank opens further maps. Each map is then searched over 20 seeded fields with the
// weakest player allowed on it: its bosses and the objects of its bottom row (stairs,
// goal, under-map entrance) must be reachable. The first bosses, those of the maps a
// fresh slot may enter, must also fall to the first weapon in a fight by the game's rules.
#include <algorithm>
#include <cmath>
#include <limits>
#include <deque>
#include <map>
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
#include "tests/field/FieldWorld.h"

namespace {

using namespace game;
using fieldtest::FieldWorld;

constexpr int kSeeds = 20;
constexpr int kTopRank = 12;

// The story rank that opens a map (data/README.md, "Maps").
int EntryRank(int map, const MapGateTable& gates) {
    if (map >= 0 && static_cast<size_t>(map) < gates.masters.size()) return gates.masters[static_cast<size_t>(map)].Rank;
    if (map >= 50 && map <= 59) return 6 + (map - 50) / 2;  // listed by the under-map entrance
    if (map == 103) return 9;                               // course rows 3 and 4: above ranks 8 and 9
    if (map == 104) return 10;
    if (map >= 100 && map <= 199) return 0;                 // the time-attack point, once the gate was used
    if (map >= 200 && map <= 207) {                         // the elf's warp panel
        static const int elf[] = {2, 4, 6, 7, 8, 9, 10, 11};
        return elf[map - 200];
    }
    if (map == 300) return 5;   // a Magic Mushroom (material 88, a rank-5 block)
    if (map == 9999) return 6;  // the vault portal stands from story rank 6
    return kTopRank;
}

struct Player {
    int rank = 0;
    int mining = 1;  // a fresh slot: no drill, one allocated point
    int attack = 1;
    int weapon = -1;  // the drill row of his best weapon, -1 for none
    std::set<int> materials;
};

// A generated field reduced to what the search needs.
struct Grid {
    int map = 0, w = 0, h = 0, underground = 0;
    std::vector<int> stone;   // per cell: the stone row covering it, -1 open, -2 solid
    std::vector<int> origin;  // per cell: the index of the covering stone's origin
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
};

// The progression from a fresh slot, on one field of every map: the player's values
// once nothing more can be made at each story rank he stands on.
struct Progression {
    std::map<int, Player> atRank;
    int finalRank = 0;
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
                    if (EntryRank(m, world.gates()) > p.rank) continue;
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

// A boss fight by the game's rules, the hero at level 1 (every status point 1) with his
// best weapon in hand at its lowest roll, pushing into the boss: his hits at the lowest
// multiplier (9 x (Attack - defence)) every attack interval, against the boss's heals;
// the boss's blows (_atk x 10) and shots at their highest (x 1.2) through his defence.
struct FightOdds {
    double killSeconds = 0;  // until the boss falls (infinite when it heals faster)
    double dieSeconds = 0;   // until the hero falls
};

FightOdds Fight(const StoneData& boss, const DrillData* weapon) {
    auto status = [weapon](int DrillData::*v) { return 1 + (weapon ? static_cast<int>(0.8 * (weapon->*v)) : 0); };
    const int attack = status(&DrillData::Attack), defense = status(&DrillData::Defense);
    const int health = status(&DrillData::Health), speed = status(&DrillData::AttackSpeed);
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
        const int64_t factor = r.shot == S::Bullet ? 5 : r.shot == S::Bullet10 ? 20 : r.shot == S::HanmerBullet ? 10 : r.atkRate;
        taken += blow(boss._atk * factor) * r.burst / cycle;
    }
    const HeroAtkManager::Interval every = HeroAtkManager::IntervalFor(static_cast<float>(speed));
    const double hurt = 9.0 * std::max<int64_t>(0, attack - boss._def) * every.atkCount / every.actionTime;
    FightOdds odds;
    odds.killSeconds = hurt > heal ? hp / (hurt - heal) : INFINITY;
    odds.dieSeconds = taken > 0 ? (185.0 + 15.0 * health) / taken : INFINITY;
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
        if (EntryRank(m, world.gates()) != 0 || !MapScenes::Find(m)) continue;
        for (const BossSettings& b : MapScenes::Find(m)->bossSettings) {
            ASSERT_GE(b.bossStoneNumber, 0);
            ASSERT_LT(static_cast<size_t>(b.bossStoneNumber), world.stones().masters.size());
            const StoneData& boss = world.stones().masters[static_cast<size_t>(b.bossStoneNumber)];
            const FightOdds odds = Fight(boss, &weapon);
            EXPECT_LT(odds.killSeconds, odds.dieSeconds)
                << boss.Name_en << " (map " << m << ") against the " << weapon.Name_en << ": it falls in " << odds.killSeconds
                << " s, the hero in " << odds.dieSeconds << " s";
            ++fought;
        }
    }
    EXPECT_GE(fought, 2) << "the home cave's boss and map 1's";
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
        const int entry = EntryRank(m, world.gates());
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
        const int rank = EntryRank(m, world.gates());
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
