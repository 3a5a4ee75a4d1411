/*
 * Keeps the field's grid of cells and turns the cells near the hero into stone objects. ParentInit
 * either restores a stored grid or makes an empty one and records which in isInited; CreateMap
 * then drops the objects of the previous field and starts GenerateStone, which reads that flag
 * and, for an empty grid, fills it over several frames in an order where earlier steps keep their
 * cells underground. Once the first window is shown, CreateStonesAroundPos creates and clears
 * stones by distance as the position changes. The pattern functions compute positions and change
 * nothing. The stored form is read through GridView, and MarkChanged flags the save slot.
 */
#include "field/stones/StoneManager.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <spdlog/spdlog.h>

#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/StoneTable.h"
#include "core/save/MapSaveModel.h"
#include "core/save/SaveModel.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "field/map/MapMaster.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/Stone.h"
#include "field/stones/StonePool.h"

namespace game {

namespace {

// Null while there is no SaveModel, so callers test the result before use.
SaveSlot* CurrentSlot() { return SaveModel::Instance() ? &SaveModel::Instance()->GetNowSaveSlot() : nullptr; }

// The part of [c - n, c + n] that lies in [0, size), computed in 64 bits so that a
// position far outside the grid (a saturated INT_MAX) neither overflows nor walks a
// range of cells that are not there. Empty (lo > hi) when nothing is left.
struct Span {
    int lo, hi;
};
// Clip(2, 5, 10) gives 0..7, and Clip(INT_MAX, 20, 100) gives the empty span because the lower end
// is past 99. A size of 0 or a negative n is also empty.
Span Clip(int c, int n, int size) {
    int64_t lo = std::max<int64_t>(0, static_cast<int64_t>(c) - n);
    int64_t hi = std::min<int64_t>(static_cast<int64_t>(size) - 1, static_cast<int64_t>(c) + n);
    // The fixed pair {1, 0} makes a loop from lo to hi run zero times.
    if (lo > hi) return {1, 0};
    return {static_cast<int>(lo), static_cast<int>(hi)};
}

}  // namespace

void StoneManager::Awake() {
    // Kept across scene loads when it stands at the root; under a parent it goes with it.
    if (!ClaimInstance(this, Keep::InItsScene)) return;
    if (!gameObject()->transform().parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
    // An assigned parent is kept. One made here is a child of this object, so it lives and moves
    // between scenes together with the manager.
    if (!otherStoneParent) {
        otherStoneParent = engine::GameObject::Create("OtherStoneParent", gameObject());
    }
}

void StoneManager::OnDestroy() {
    // A duplicate that lost the claim in Awake is destroyed too, and it must not release the
    // instance that is in use.
    if (!IsInstance(this)) return;
    ReleaseInstance(this);
}

// A borrowed pointer, null when ResourcesMaster or its table is absent; ResourcesMaster keeps the
// ownership.
const StoneTable* StoneManager::stoneTable() {
    ResourcesMaster* rm = ResourcesMaster::Instance();
    return rm ? rm->stoneTable.get() : nullptr;
}

// The position comes through a hook. On false, because no hook is set or the hook has no position
// to give, `out` is left untouched.
bool StoneManager::HeroPosition(engine::Vector3& out) {
    auto& hook = FieldHooks::Get().heroPosition;
    if (!hook) return false;
    auto p = hook();
    if (!p) return false;
    out = *p;
    return true;
}

// Raises a flag on the current slot and writes nothing itself; without a slot the call has no
// effect.
void StoneManager::MarkChanged() {
    if (SaveSlot* slot = CurrentSlot()) slot->isChangeStoneData = true;
}

// ---------------------------------------------------------------------------------------
// The grid

engine::Vector2Int StoneManager::ToCell(float x, float y) {
    // Cells are centred on whole coordinates. Halves go to the even neighbour: 2.5 becomes 2, 3.5
    // becomes 4.
    return {engine::math::RoundHalfEven(x), engine::math::RoundHalfEven(y)};
}

// Null outside the grid. Inside it the cell may still have `exists` false, so callers that need a
// filled cell test that as DropStone does.
StoneParent* StoneManager::GetParent(float x, float y) {
    engine::Vector2Int c = ToCell(x, y);
    return stoneParents.Get(c.x, c.y);
}

// The square of side 2n + 1 around (x, y), centre included, cut to the grid. At the corner (0, 0)
// with n = 1 it gives (0,0), (0,1), (1,0), (1,1).
std::vector<engine::Vector2Int> StoneManager::GetAroundsPositions(int x, int y, int n) const {
    std::vector<engine::Vector2Int> out;
    if (n < 0) return out;
    // i outer, j inner, both ascending; only the cells that lie in the grid.
    Span xs = Clip(x, n, stoneParents.width());
    Span ys = Clip(y, n, stoneParents.height());
    if (xs.lo > xs.hi || ys.lo > ys.hi) return out;
    out.reserve(static_cast<size_t>(xs.hi - xs.lo + 1) * static_cast<size_t>(ys.hi - ys.lo + 1));
    for (int cx = xs.lo; cx <= xs.hi; ++cx) {
        for (int cy = ys.lo; cy <= ys.hi; ++cy) out.push_back({cx, cy});
    }
    return out;
}

// The ring of cells at distance n, counted as the larger of the x and y distances. It has 8n cells
// (n = 2: 25 - 9 = 16) and, unlike GetAroundsPositions, is not cut to the grid, so callers check
// each cell. For n = 0 it is empty rather than the centre.
std::vector<engine::Vector2Int> StoneManager::GetBorderPositions(int x, int y, int n) {
    std::vector<engine::Vector2Int> out;
    if (n <= 0) return out;
    out.reserve(static_cast<size_t>(8 * n));
    for (int i = -n; i <= n; ++i) {
        for (int k = 0; k <= 2 * n; ++k) {
            if (i == -n || i == n || k == 0 || k == 2 * n) out.push_back({x + i, y - n + k});
        }
    }
    return out;
}

// The frame of width d around an n x n square, as offsets from the square's lowest-coordinate
// corner. For n = 2, d = 1 the offsets run from -1 to 2 and the 2 x 2 inside is left out: 16 - 4 =
// 12 cells.
std::vector<engine::Vector2Int> StoneManager::GetOffsets(int n, int d) {
    std::vector<engine::Vector2Int> out;
    if (d <= 0 || n < 0) return out;
    for (int i = -d; i < n + d; ++i) {
        for (int j = -d; j < n + d; ++j) {
            if (i >= 0 && i < n && j >= 0 && j < n) continue;
            out.push_back({i, j});
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------
// Attack patterns

namespace {

// A pattern cell relative to the hero: `ahead` cells in the facing, `side` cells across
// it (+x for up and down, +y for left and right).
struct PatternCell {
    int ahead, side;
};
struct Pattern {
    std::vector<PatternCell> upDown;     // facing down or up
    std::vector<PatternCell> leftRight;  // facing left or right
};

// The values index the array in Patterns(), and kPatternCount is its size, so it has to stay last.
// An id without an entry there would yield empty patterns.
enum PatternId {
    kThree,
    kFive,
    kSix,
    kTen,
    kSeventySeven,
    kPatternCount
};

// Pairs each `ahead` with each `side`, nearest row first: Rows({1, 2}, {0, 1, -1}) gives (1,0),
// (1,1), (1,-1), (2,0), (2,1), (2,-1). This order carries through to the positions returned.
std::vector<PatternCell> Rows(std::initializer_list<int> aheads, std::initializer_list<int> sides) {
    std::vector<PatternCell> out;
    for (int a : aheads)
        for (int s : sides) out.push_back({a, s});
    return out;
}

// One table of every fixed pattern by facing.
const std::array<Pattern, kPatternCount>& Patterns() {
    // Built once, on the first call, and shared by later ones.
    static const std::array<Pattern, kPatternCount> table = [] {
        std::array<Pattern, kPatternCount> t;
        t[kThree] = {Rows({1}, {0, 1, -1}), Rows({1}, {0, 1, -1})};
        // The only irregular one: across a row the side order is 0, +1, +2, -1, -2; down a
        // column 0, +1, -1, +2, -2.
        t[kFive] = {Rows({1}, {0, 1, 2, -1, -2}), Rows({1}, {0, 1, -1, 2, -2})};
        t[kSix] = {Rows({1, 2}, {0, 1, -1}), Rows({1, 2}, {0, 1, -1})};
        t[kTen] = {Rows({1, 2}, {0, 1, -1, 2, -2}), Rows({1, 2}, {0, 1, -1, 2, -2})};
        // Seven cells to each side in the hero's own row or column, alternating sides from the
        // nearest outward. Starting at k = 1 leaves out the hero's cell, and the 14 cells are the
        // same for both axes.
        std::vector<PatternCell> across;
        for (int k = 1; k <= 7; ++k) {
            across.push_back({0, k});
            across.push_back({0, -k});
        }
        t[kSeventySeven] = {across, across};
        return t;
    }();
    return table;
}

// The cell of a pattern cell for the hero at (x, y) facing f; false for an unknown facing.
bool Place(int x, int y, int f, PatternCell c, engine::Vector2Int& out) {
    // Up is +y. The side is not mirrored with the facing: side +1 is +x both up and down. A hero
    // at (5, 5) facing left puts {2, -1} at (3, 4).
    switch (f) {
        case StoneManager::FACE_DOWN: out = {x + c.side, y - c.ahead}; return true;
        case StoneManager::FACE_UP: out = {x + c.side, y + c.ahead}; return true;
        case StoneManager::FACE_LEFT: out = {x - c.ahead, y + c.side}; return true;
        case StoneManager::FACE_RIGHT: out = {x + c.ahead, y + c.side}; return true;
        default: return false;
    }
}

}  // namespace

namespace {
// Keeps the pattern's order and drops cells outside the grid, so the result can be shorter than
// the pattern. An unknown facing drops them all.
std::vector<engine::Vector2Int> PlaceAll(const StoneField& grid, int x, int y, int f, const std::vector<PatternCell>& cells) {
    std::vector<engine::Vector2Int> out;
    out.reserve(cells.size());
    for (PatternCell c : cells) {
        engine::Vector2Int p;
        if (Place(x, y, f, c, p) && grid.Contains(p.x, p.y)) out.push_back(p);
    }
    return out;
}
std::vector<engine::Vector2Int> PlaceFixed(const StoneField& grid, int x, int y, int f, PatternId id) {
    const Pattern& p = Patterns()[id];
    // Any facing other than down or up takes the leftRight list here; an unknown one is then
    // rejected by Place, which leaves the result empty.
    const bool vertical = f == StoneManager::FACE_DOWN || f == StoneManager::FACE_UP;
    return PlaceAll(grid, x, y, f, vertical ? p.upDown : p.leftRight);
}
}  // namespace

// A straight line starting one cell ahead of the hero. It does not look at what the cells hold, so
// it runs on through empty ones; an amount of 0 or less gives nothing.
std::vector<engine::Vector2Int> StoneManager::GetAmountPositions(int x, int y, int amount, int facing) const {
    std::vector<PatternCell> line;
    for (int k = 1; k <= amount; ++k) line.push_back({k, 0});
    return PlaceAll(stoneParents, x, y, facing, line);
}
std::vector<engine::Vector2Int> StoneManager::GetThreePositions(int x, int y, int f) const { return PlaceFixed(stoneParents, x, y, f, kThree); }
std::vector<engine::Vector2Int> StoneManager::Get5Positions(int x, int y, int f) const { return PlaceFixed(stoneParents, x, y, f, kFive); }
std::vector<engine::Vector2Int> StoneManager::Get6Positions(int x, int y, int f) const { return PlaceFixed(stoneParents, x, y, f, kSix); }
std::vector<engine::Vector2Int> StoneManager::Get10Positions(int x, int y, int f) const { return PlaceFixed(stoneParents, x, y, f, kTen); }
std::vector<engine::Vector2Int> StoneManager::Get77Positions(int x, int y, int f) const {
    return PlaceFixed(stoneParents, x, y, f, kSeventySeven);
}

// Chooses the shape for n: 1, 2, 4 and 7 are lines of that length, the others fixed patterns. A
// value without a case, such as 8, gives an empty list.
std::vector<engine::Vector2Int> StoneManager::GetPatternPositions(int n, int x, int y, int facing) const {
    switch (n) {
        case 1:
        case 2:
        case 4:
        case 7:
            return GetAmountPositions(x, y, n, facing);
        case 3:
            return GetThreePositions(x, y, facing);
        case 5:
            return Get5Positions(x, y, facing);
        case 6:
        // 9 shares the shape of 6, two rows of three, and so yields at most six cells.
        case 9:
            return Get6Positions(x, y, facing);
        case 10:
            return Get10Positions(x, y, facing);
        default:
            return {};
    }
}

// The cells whose centres lie within `radius` of the centre cell. With radius 2, offset (1, 1) is
// in (1 + 1 <= 4) and (1, 2) is out (1 + 4 > 4), which makes 13 cells when none is cut off. Radius
// 0 gives the centre alone.
std::vector<engine::Vector2Int> StoneManager::GetCircularGrid(engine::Vector2Int center, int radius) const {
    std::vector<engine::Vector2Int> out;
    if (radius < 0) return out;
    // Squares of up to 2^31 each: their sum fits an unsigned 64-bit value.
    const uint64_t r2 = static_cast<uint64_t>(radius) * static_cast<uint64_t>(radius);
    // Only the part of the square that lies in the grid is walked (a large radius must
    // not walk cells that are not there); the order stays i outer, j inner.
    const Span xs = Clip(center.x, radius, stoneParents.width());
    const Span ys = Clip(center.y, radius, stoneParents.height());
    // 64-bit counters keep the differences and their squares from overflowing when the centre lies
    // far outside the grid.
    for (int64_t cx = xs.lo; cx <= xs.hi; ++cx) {
        const int64_t i = cx - center.x;
        for (int64_t cy = ys.lo; cy <= ys.hi; ++cy) {
            const int64_t j = cy - center.y;
            if (static_cast<uint64_t>(i * i) + static_cast<uint64_t>(j * j) > r2) continue;
            out.push_back({static_cast<int>(cx), static_cast<int>(cy)});
        }
    }
    return out;
}

// True when the rounded position falls outside the grid; the outermost cells inside it do not
// count. With width 10, x = 9.4 rounds to 9 and is inside, while 9.5 rounds to 10 and is outside.
bool StoneManager::IsEdgePosition(float pos_x, float pos_y) const {
    engine::Vector2Int c = ToCell(pos_x, pos_y);
    return c.x < 0 || c.x >= width() || c.y < 0 || c.y >= height();
}

// ---------------------------------------------------------------------------------------
// The window

void StoneManager::CreateStoneOfHeroArounds() {
    engine::Vector3 hero;
    // Walks the whole square instead of a ring, so it suits a fresh field or a single changed
    // cell, where nothing can be assumed about what is already shown.
    if (!HeroPosition(hero)) return;
    engine::Vector2Int h = ToCell(hero.x, hero.y);
    const int n = STONE_CREATE_HANI + 1;
    Span xs = Clip(h.x, n, stoneParents.width());
    Span ys = Clip(h.y, n, stoneParents.height());
    for (int x = xs.lo; x <= xs.hi; ++x) {
        for (int y = ys.lo; y <= ys.hi; ++y) {
            StoneParent* p = stoneParents.GetFilled(x, y);
            if (p && p->IsStanding()) p->CreateMyStone();
        }
    }
}

// Whether any cell of the stone lies within d of the hero, measured on the larger axis to match
// the square window. With an origin at x = 10 and size 3 (cells 10 to 12), a hero at x = 15 is 3
// away, at 8 is 2 away and at 11 is 0. A size of 0 or less counts as 1.
bool StoneManager::StoneWithin(const StoneParent& origin, int hx, int hy, int d) const {
    int n = origin.mySize > 0 ? origin.mySize : 1;
    // Distance from the hero to the nearest cell of the square [o, o+n).
    auto axis = [n](int h, int o) {
        if (h < o) return o - h;
        if (h >= o + n) return h - (o + n - 1);
        return 0;
    };
    return std::max(axis(hx, origin.myPos.x), axis(hy, origin.myPos.y)) <= d;
}

// Clears through the origin, since that cell holds the object of a big stone. One covered cell
// inside the square of side 2 * distance + 1 is therefore enough to remove the whole stone.
void StoneManager::ClearAround(int hx, int hy, int distance) {
    // A covered cell leads to its origin; a stone is cleared only once no cell of it
    // lies within the window any more (a big stone may reach far past its origin).
    Span xs = Clip(hx, distance, stoneParents.width());
    Span ys = Clip(hy, distance, stoneParents.height());
    for (int x = xs.lo; x <= xs.hi; ++x) {
        for (int y = ys.lo; y <= ys.hi; ++y) {
            StoneParent* p = stoneParents.GetFilled(x, y);
            if (!p) continue;
            StoneParent* o = p->GetOriginalParent();
            if (o && o->myStone) o->ClearStone();
        }
    }
}

// Clears the full square out to STONE_DELETE_HANI, the stones next to the hero included. Without a
// hero position nothing changes.
void StoneManager::DisableStoneOfHeroArounds() {
    engine::Vector3 hero;
    if (!HeroPosition(hero)) return;
    engine::Vector2Int h = ToCell(hero.x, hero.y);
    ClearAround(h.x, h.y, STONE_DELETE_HANI);
}

// Visits the two rings and not the area inside them, so it relies on the inside having been shown
// before and on the position moving a cell at a time. After a jump, CreateStoneOfHeroArounds has
// to fill the square. Stones between the rings are left as they are, so stepping back and forth
// over one border does not create and clear the same stones again and again.
void StoneManager::CreateStonesAroundPos(float fx, float fy) {
    engine::Vector2Int h = ToCell(fx, fy);
    const int c = STONE_CREATE_HANI;
    const int d = STONE_DELETE_HANI;
    // Both rings lie within distance d: a position whose square of side 2d + 1 misses the
    // grid has nothing to show or clear (and h +- d could overflow).
    if (Clip(h.x, d, stoneParents.width()).lo > Clip(h.x, d, stoneParents.width()).hi ||
        Clip(h.y, d, stoneParents.height()).lo > Clip(h.y, d, stoneParents.height()).hi) {
        return;
    }
    // Ring at distance 20: every standing cell shown.
    for (int i = -c; i <= c; ++i) {
        for (int k = 0; k <= 2 * c; ++k) {
            // Skips the inside of the square, the same test as in GetBorderPositions but without
            // building a list.
            if (!(i == -c || i == c || k == 0 || k == 2 * c)) continue;
            StoneParent* p = stoneParents.GetFilled(h.x + i, h.y - c + k);
            if (p && p->IsStanding()) p->CreateMyStone();
        }
    }
    // Ring at distance 26: a stone is cleared once none of its cells is nearer.
    for (int i = -d; i <= d; ++i) {
        for (int k = 0; k <= 2 * d; ++k) {
            if (!(i == -d || i == d || k == 0 || k == 2 * d)) continue;
            StoneParent* p = stoneParents.GetFilled(h.x + i, h.y - d + k);
            if (!p) continue;
            StoneParent* o = p->GetOriginalParent();
            if (!o || !o->myStone) continue;
            // A cell on the ring may belong to a stone that reaches nearer. With the hero at x =
            // 100 and a stone over 124 to 126 in his row, cell 126 is on the ring but 124 is only
            // 24 away, so it stays. At x = 98 the nearest cell is 26 away, more than 25, and the
            // stone goes.
            if (!StoneWithin(*o, h.x, h.y, d - 1)) o->ClearStone();
        }
    }
}

// Scans the entire grid, not just the window, so its cost grows with the field.
int StoneManager::shownCount() const {
    int n = 0;
    for (const StoneParent& p : stoneParents.cells()) {
        if (p.myStone) ++n;
    }
    return n;
}

// ---------------------------------------------------------------------------------------
// Setters

void StoneManager::SetEmpty(int x, int y) {
    // Replaces the whole cell with a single one of size 1 that is its own origin. Other cells of a
    // big stone are not touched, and the save flag is left to the caller.
    if (StoneParent* p = stoneParents.Get(x, y)) {
        *p = StoneParent({x, y}, {x, y}, 1, -1, false);
        // Set after the assignment, which replaces all of the cell's state. Status 2 is the one
        // DropStone accepts as a free place.
        p->aliveStatusInt = 2;
    }
}

void StoneManager::SetDontDestroyBlock(int x, int y) {
    if (StoneParent* p = stoneParents.Get(x, y)) {
        *p = StoneParent({x, y}, {x, y}, 1, -1, false);
        // Status 3 instead of 2 also means that DropStone refuses the cell.
        p->aliveStatusInt = 3;
    }
}

// Overwrites whatever the cell held, unlike the two-argument SetStone, which rolls the kind and
// fills only a cell not set before.
void StoneManager::SetStone(int x, int y, int stoneNum) {
    if (StoneParent* p = stoneParents.Get(x, y)) {
        *p = StoneParent({x, y}, {x, y}, 1, stoneNum, false);
        p->aliveStatusInt = 1;
    }
}

bool StoneManager::DropStone(int sozaiNum, engine::Vector3 pos) {
    StoneParent* p = GetParent(pos.x, pos.y);
    // Only an existing cell with status 2 takes the stone. Otherwise nothing changes and the
    // caller gets false.
    if (!p || !p->exists || p->aliveStatusInt != 2) return false;
    engine::Vector2Int c = p->myPos;
    *p = StoneParent(c, c, 1, sozaiNum, true);
    // The same level that ChangeColorAroundStones gives to the cells nearest a stone.
    p->colorCount = 2;
    MarkChanged();
    // The cell may lie well inside the window, where the ring passes of CreateStonesAroundPos do
    // not look, so the square is walked again to show the new stone now.
    CreateStoneOfHeroArounds();
    return true;
}

// Lights the surroundings of a whole stone: a covered cell starts from its origin's position and
// size, so the frame runs around the full square and not around the one cell.
void StoneManager::ChangeColorAroundStones(StoneParent& stoneParent, int offsetSize) {
    engine::Vector2Int o = stoneParent.originalPos;
    int n = stoneParent.mySize;
    if (!stoneParent.isOriginal) {
        if (StoneParent* origin = stoneParent.GetOriginalParent()) n = origin->mySize;
    }
    auto& light = FieldHooks::Get().drillLightAmount;
    int r = offsetSize + (light ? light() : 0);
    for (engine::Vector2Int off : GetOffsets(n, r)) {
        if (StoneParent* p = stoneParents.GetFilled(o.x + off.x, o.y + off.y)) p->ChangeColor(2);
    }
    // This frame contains the previous one, so the nearer cells get ChangeColor(2) and then
    // ChangeColor(1). For n = 1, r = 1 the first loop covers 8 cells and this one 24; for r = 0
    // the first is empty.
    for (engine::Vector2Int off : GetOffsets(n, r + 1)) {
        if (StoneParent* p = stoneParents.GetFilled(o.x + off.x, o.y + off.y)) p->ChangeColor(1);
    }
}

// Uses the prefab when it is named and registered, and builds the object in code otherwise.
// Standing under otherStoneParent, it is destroyed with the field by CreateMap.
Stone* StoneManager::MakeEnemyStone() {
    engine::GameObject* parent = otherStoneParent.Get();
    engine::GameObject* go = nullptr;
    if (!enemyStonePrefab.empty() && engine::Prefabs::Has(enemyStonePrefab)) {
        go = engine::Prefabs::Instantiate(enemyStonePrefab, parent);
    }
    if (!go) go = Stone::Build(Stone::Kind::Enemy, parent);
    return go->GetComponent<Stone>();
}

// Follows the same route as MakeEnemyStone, including the parent, so CreateMap removes these
// stones as well.
Stone* StoneManager::MakeTresureStone() {
    engine::GameObject* parent = otherStoneParent.Get();
    engine::GameObject* go = nullptr;
    if (!tresureStonePrefab.empty() && engine::Prefabs::Has(tresureStonePrefab)) {
        go = engine::Prefabs::Instantiate(tresureStonePrefab, parent);
    }
    if (!go) go = Stone::Build(Stone::Kind::Tresure, parent);
    return go->GetComponent<Stone>();
}

// ---------------------------------------------------------------------------------------
// Storing

StoneGridView StoneManager::GridView() const {
    // The callback keeps a pointer to the member, not a copy of the cells, so the view must not be
    // used after this manager is gone.
    const StoneField* field = &stoneParents;
    return StoneGridView(field->width(), field->height(), [field](int x, int y, StoneCell& out) {
        const StoneParent* p = field->Get(x, y);
        // False reports a cell that was never filled, which keeps it distinct from one emptied by
        // SetEmpty.
        if (!p || !p->exists) return false;
        out = *p;
        return true;
    });
}

// The new field is built aside and then moved in, so an exception during the conversion leaves the
// current grid as it was.
void StoneManager::RestoreGrid(const StoneGrid& grid) {
    StoneField field(grid.width(), grid.height());
    auto& dst = field.cells();
    const auto& src = grid.cells();
    // Both arrays are in column order, so equal sizes let one index serve both. With fewer stored
    // cells the rest keep their defaults.
    for (size_t i = 0; i < dst.size() && i < src.size(); ++i) dst[i] = StoneParent::FromStored(src[i]);
    stoneParents = std::move(field);
}

}  // namespace game

// ---------------------------------------------------------------------------------------
// Building

namespace game {

// Prepares the grid before CreateMap's build reads isInited: true means the cells came from the
// save, false that they still have to be generated. Without a map neither the grid nor the flag
// changes.
void StoneManager::ParentInit() {
    MapMaster* map = currentMap.Get();
    if (!map) {
        spdlog::error("StoneManager::ParentInit: no current map");
        return;
    }
    const int w = map->mapSize.x;
    // The grid holds the underground rows 0 to mapSize.y - 1 with the ground rows above them: 100
    // rows and a ground height of 10 make 110.
    const int h = map->mapSize.y + map->groundHeight;
    std::optional<StoneGrid> stored;
    try {
        // Maps numbered from FIRST_UNSTORED_MAP up are not looked up, so they are generated anew
        // each time.
        if (MapSaveModel::Instance() && map->mapNumber < MapSaveModel::FIRST_UNSTORED_MAP) {
            MapSaveData& data = MapSaveModel::Instance()->LoadMapData(map->mapNumber, w, h);
            stored = data.LoadStoneData(w, h);
        }
    } catch (const std::exception& e) {
        // An unreadable save counts as no save, so the map can still be entered.
        spdlog::warn("stored field of map {} unreadable ({}); building a new one", map->mapNumber, e.what());
        stored.reset();
    }
    // The size must match exactly: the flat index depends on the height, so another height would
    // put cells in the wrong columns.
    if (stored && stored->width() == w && stored->height() == h && !stored->empty()) {
        RestoreGrid(*stored);
        isInited = true;
        return;
    }
    stoneParents = StoneField(w, h);
    // Recorded for a newly built field alone; a restored one keeps the code it was made with.
    // Without the hook it becomes an empty string.
    if (SaveModel::Instance()) {
        auto& version = FieldHooks::Get().applicationVersion;
        SaveModel::Instance()->commonSaveData.mapCreateVersionCode = version ? version() : std::string();
    }
    isInited = false;
}

// Clears the old field's objects, then the pool, then the cells' handles, and starts the build
// last. The map is taken from currentMap, not from the parameter.
void StoneManager::CreateMap(MapMaster* /*mapMaster*/) {
    if (engine::GameObject* other = otherStoneParent.Get()) {
        engine::Transform& t = other->transform();
        // Counts down so that a child leaving the list cannot shift those still to be visited.
        for (int i = t.childCount() - 1; i >= 0; --i) {
            if (engine::Transform* c = t.GetChild(i)) engine::GameObject::Destroy(c->gameObject());
        }
    }
    if (StonePool::Instance()) StonePool::Instance()->ClearPool();
    // Objects of the previous field are gone; no cell may still name one.
    for (StoneParent& p : stoneParents.cells()) p.myStone.Reset();
    // A build still under way would go on writing into the grid alongside the new one.
    if (buildRoutine_) StopRoutine(buildRoutine_);
    isStoneInited = false;
    readyFrame_ = -1;
    buildStartFrame_ = engine::Time::frameCount();
    buildRoutine_ = StartRoutine(GenerateStone());
}

// Fills the field if needed, shows the first window and then lifts the loading screen. currentMap
// is read after the first wait, so it may still be set in the frame that called CreateMap.
engine::Routine StoneManager::GenerateStone() {
    co_await engine::NextFrame();
    MapMaster* map = currentMap.Get();
    if (!map) co_return;
    if (isInited) {
        co_await engine::NextFrame();
    } else {
        const int w = map->mapSize.x;
        const int h = map->mapSize.y;
        // A negative number means that the map has no unique material. It is placed first, and the
        // later underground steps leave its cell alone.
        if (map->uniqueSozaiNum >= 0) {
            int x = engine::Random::Range(0, w);
            int y = engine::Random::Range(0, h);
            StoneParent* p = stoneParents.Get(x, y);
            if (p && !p->exists) *p = StoneParent({x, y}, {x, y}, 1, map->uniqueSozaiNum, false);
        }
        // Bosses need a free square, so they come before the general fill, which would leave them
        // no room.
        CreateBoss();
        co_await CreateUnderGround();
        co_await CreateUpperGround();
        co_await engine::NextFrame();
        // A field built anew is not the stored one (there is none, or it was set aside):
        // on a map that keeps its field the next save stores it, so that a start after a
        // quit finds this field and not another built in its place.
        if (MapMaster* built = currentMap.Get(); built && built->mapNumber < MapSaveModel::FIRST_UNSTORED_MAP) MarkChanged();
    }
    CreateStoneOfHeroArounds();
    if (auto& f = FieldHooks::Get().locateInit) f();
    // Set once the window is shown and the locateInit hook has run, so a reader of the flag finds
    // the stones around the hero in place.
    isStoneInited = true;
    readyFrame_ = engine::Time::frameCount();
    co_await engine::WaitSeconds(1.0f);
    FieldHooks& hooks = FieldHooks::Get();
    if (hooks.closeLoadingPanel) hooks.closeLoadingPanel();
    if (hooks.closeWarpVeil) hooks.closeWarpVeil();
    // Read again because the map may have changed or gone during the one-second wait.
    map = currentMap.Get();
    if (map) {
        map->ShowMapName();
        map->SetFishingLight();
    }
    if (SaveModel::Instance() && !SaveModel::Instance()->commonSaveData.firstDataSendBool && hooks.sendFirstData) {
        hooks.sendFirstData();
    }
    if (hooks.calculateCurrentStatus) hooks.calculateCurrentStatus();
    if (ResourcesMaster::Instance()) ResourcesMaster::Instance()->SetBeforeHeroPos();
}

// Rolls a stone for each cell below the ground, column by column with y rising. Limiting to both
// the map and the grid keeps the loop inside the cells that were allocated.
engine::Routine StoneManager::CreateUnderGround() {
    MapMaster* map = currentMap.Get();
    if (!map) co_return;
    const int w = std::min(map->mapSize.x, stoneParents.width());
    const int h = std::min(map->mapSize.y, stoneParents.height());
    int count = 0;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            SetStone(x, y);
            // Spreads the work over frames so that a large field does not stall one of them.
            if (++count % CELLS_PER_FRAME == 0) {
                co_await engine::NextFrame();
                // The map can go away during the wait; the rest of the field is then left
                // unfilled.
                if (!currentMap) co_return;
            }
        }
    }
}

// Fills the ground rows, from mapSize.y up to the ground height.
engine::Routine StoneManager::CreateUpperGround() {
    MapMaster* map = currentMap.Get();
    if (!map) co_return;
    const int w = std::min(map->mapSize.x, stoneParents.width());
    const int top = std::min(map->mapSize.y + map->groundHeight, stoneParents.height());
    int count = 0;
    for (int x = 0; x < w; ++x) {
        for (int y = map->mapSize.y; y < top; ++y) {
            SetGroundStone(x, y);
            if (++count % CELLS_PER_FRAME == 0) {
                co_await engine::NextFrame();
                if (!currentMap) co_return;
            }
        }
    }
    // Runs last because it changes cells that the underground fill must already have created.
    SetUnderGroundColor();
}

// Picks the cell's stone from the map's rows in order. Each row whose depth range fits gets its
// own draw, and the first to succeed wins, so row order matters: two fitting rows at 500000 get
// about 1/2 and 1/4 of the cells, and the fallback the last 1/4.
void StoneManager::SetStone(int x, int y) {
    MapMaster* map = currentMap.Get();
    StoneParent* cell = stoneParents.Get(x, y);
    if (!map || !cell) return;
    // Depth counts from the surface: the top row y = mapSize.y - 1 has depth 1 and y = 0 has depth
    // mapSize.y.
    const int d = map->mapSize.y - y;
    for (const MapStoneData& row : map->currentMapStoneData) {
        // Open below and closed above, so the ranges 0 to 10 and 10 to 20 share no depth: 10
        // belongs to the first.
        if (!(row.MinDepth < d && d <= row.MaxDepth)) continue;
        // Rates are per million: 250000 is a quarter. A row at 1000000 or more is taken without a
        // draw and does not try for a big stone.
        if (row.SpawnRate < 1000000) {
            float r = engine::Random::Range(0.0f, 1000000.0f);
            if (!(r < static_cast<float>(row.SpawnRate))) continue;
            float big = engine::Random::Range(0.0f, 1000000.0f);
            // The square grows toward higher x and y, which the fill has not reached yet. When the
            // loop gets to its covered cells they already exist and are kept.
            if (big < static_cast<float>(map->bigStoneRate) && CanPlaceIrregularObject(x, y, map->bigStoneSize)) {
                CreateBigStoneParent(x, y, map->bigStoneSize, row.StoneNumber);
                return;
            }
        }
        // Taken: fills only a cell that no earlier step set.
        cell = stoneParents.Get(x, y);
        if (!cell->exists) *cell = StoneParent({x, y}, {x, y}, 1, row.StoneNumber, false);
        return;
    }
    // No row taken: the fallback stone, again only where nothing was set before (a boss,
    // its ring, a big stone's cell, a maze wall, the unique material or a spot's cells
    // stay as they are).
    if (!cell->exists) *cell = StoneParent({x, y}, {x, y}, 1, FALLBACK_STONE, false);
}

// Asks for an n x n square of unset cells with at least n underground rows left above it. With 100
// rows and n = 3, y may be at most 94: the square ends at row 96 and 97 to 99 remain.
bool StoneManager::CanPlaceIrregularObject(int x, int y, int n) {
    MapMaster* map = currentMap.Get();
    if (!map || n <= 0 || x < 0 || y < 0) return false;
    if (int64_t{x} + n > map->mapSize.x || int64_t{y} + 2 * int64_t{n} > map->mapSize.y) return false;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const StoneParent* p = stoneParents.Get(x + i, y + j);
            if (!p || p->exists) return false;
        }
    }
    return true;
}

// Checks the fit but not whether the cells are taken: it overwrites them, so callers ask
// CanPlaceIrregularObject first. Testing two opposite corners is enough for a square.
bool StoneManager::CreateBigStoneParent(int x, int y, int n, int stoneIndexNum) {
    if (n <= 0 || !stoneParents.Contains(x, y) || !stoneParents.Contains(x + n - 1, y + n - 1)) {
        spdlog::warn("a {} x {} stone at ({}, {}) does not fit the {} x {} field; skipped", n, n, x, y,
                     stoneParents.width(), stoneParents.height());
        return false;
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Covered cells carry the origin's position and the size but stone number -1; the real
            // number stands in the origin alone.
            stoneParents.At(x + i, y + j) = StoneParent({x + i, y + j}, {x, y}, n, -1, false);
        }
    }
    // Has to follow the loop, which writes -1 into the origin as well.
    stoneParents.At(x, y) = StoneParent({x, y}, {x, y}, n, stoneIndexNum, false);
    return true;
}

// Places each boss with a ring of its own stones and, if set, a full row of another. `positions`
// runs parallel to bossSettings, and an entry stays (0, 0) when its boss was not placed.
void StoneManager::CreateBoss() {
    MapMaster* map = currentMap.Get();
    if (!map) return;
    std::vector<engine::Vector2Int> positions(map->bossSettings.size(), engine::Vector2Int{0, 0});
    const int w = map->mapSize.x;
    const int h = map->mapSize.y;
    for (size_t b = 0; b < map->bossSettings.size(); ++b) {
        const BossSettings& s = map->bossSettings[b];
        const int n = s.bossSize;
        const int yr = s.yRandomize;
        // The x range from n + 5 to w - n - 5 must not be empty: size 3 needs a width of at least
        // 17. setDepth is used as a row index y, counted from the bottom, unlike the depth in
        // SetStone.
        if (n <= 0 || w - n - 5 <= n + 5 || s.setDepth < 0 || s.setDepth >= h) {
            spdlog::warn("map {}: boss setting {} (size {}, row {}) does not fit the {} x {} field; skipped",
                         map->mapNumber, b, n, s.setDepth, w, h);
            continue;
        }
        int x = engine::Random::Range(n + 5, w - n - 5);
        const int64_t y64 = static_cast<int64_t>(s.setDepth) + engine::Random::Range(-yr, yr);
        // Brings a far-off row back into int range without making it valid: both -1 and h still
        // fail CanPlaceIrregularObject.
        int y = static_cast<int>(std::clamp<int64_t>(y64, -1, h));
        if (CanPlaceIrregularObject(x, y, n)) {
            CreateBigStoneParent(x, y, n, s.bossStoneNumber);
            positions[b] = {x, y};
        }
        // A frame one cell wide, 4n + 4 cells (16 for size 3), laid only where nothing is set and
        // cut off at the ground rows.
        for (engine::Vector2Int off : GetOffsets(n, 1)) {
            int cx = x + off.x;
            int cy = y + off.y;
            if (cx < 0 || cy < 0 || cx >= w || cy >= h) continue;
            StoneParent* p = stoneParents.Get(cx, cy);
            if (p && !p->exists) *p = StoneParent({cx, cy}, {cx, cy}, 1, s.torimakiStoneNumber, false);
        }
        // The row uses setDepth itself, not the randomised y, and spans the full width; cells of
        // the boss or its ring on it are kept. A negative number means no row.
        if (s.DontDestroyStoneNumber >= 0) {
            for (int cx = 0; cx < w; ++cx) {
                StoneParent* p = stoneParents.Get(cx, s.setDepth);
                if (p && !p->exists) *p = StoneParent({cx, s.setDepth}, {cx, s.setDepth}, 1, s.DontDestroyStoneNumber, false);
            }
        }
    }
    if (MapSaveModel::Instance()) MapSaveModel::Instance()->_loadedData.bossSetPosList = positions;
}

// Unlike the underground fill, this overwrites the cell without asking whether it was set.
void StoneManager::SetGroundStone(int x, int y) {
    MapMaster* map = currentMap.Get();
    StoneParent* p = stoneParents.Get(x, y);
    if (!map || !p) return;
    const int a = map->mapSize.x / 2;
    // The three middle columns get status 2, the free state: for width 50 these are 24 to 26.
    if (x >= a - 1 && x <= a + 1) {
        *p = StoneParent({x, y}, {x, y}, 1, map->groundStoneNumber, false);
        p->aliveStatusInt = 2;
        return;
    }
    float r = engine::Random::Range(0.0f, 100.0f);
    *p = StoneParent({x, y}, {x, y}, 1, r < 7.0f ? 1 : map->groundStoneNumber, false);
    p->colorCount = 2;
}

// Gives the two top underground rows the levels 2 and 1, the same falloff that
// ChangeColorAroundStones uses around a stone.
void StoneManager::SetUnderGroundColor() {
    MapMaster* map = currentMap.Get();
    if (!map) return;
    const int h = map->mapSize.y;
    for (int x = 0; x < stoneParents.width(); ++x) {
        if (StoneParent* p = stoneParents.GetFilled(x, h - 1); p && p->hasStoneStatus) p->colorCount = 2;
        if (StoneParent* p = stoneParents.GetFilled(x, h - 2); p && p->hasStoneStatus) p->colorCount = 1;
    }
}

// Overwrites each underground cell that is not on the path, whatever it held. Path cells and the
// ground rows are not touched.
void StoneManager::ApplyObstaclesExceptPath(const MazeGenerator::Path& passagePath, int stoneNum) {
    MapMaster* map = currentMap.Get();
    if (!map) return;
    const int w = std::min(map->mapSize.x, stoneParents.width());
    const int h = std::min(map->mapSize.y, stoneParents.height());
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            if (passagePath.count({x, y})) continue;
            SetStone(x, y, stoneNum);
        }
    }
}

}  // namespace game
