/*
 * Builds the cells of the field and carries showing, hitting and lighting from a cell to the stone
 * that covers it. A stone wider than one cell keeps its object and hit points on its origin cell;
 * covered cells reach them through originalPos, looked up in the grid of the StoneManager
 * instance. CreateMyStone ties an object to the origin and ClearStone unties it. Both
 * AddDamageParent forms go through HitThroughCell, which shows a stone first when it has no object
 * yet.
 */
#include "field/stones/StoneParent.h"

#include "core/masterdata/StoneData.h"
#include "core/masterdata/StoneTable.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "field/stones/Stone.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StonePool.h"

namespace game {

// The assignment writes just the StoneCell part and must come first, since stoneData() reads the
// row and the origin flag from it.
StoneParent::StoneParent(engine::Vector2Int pos, engine::Vector2Int origin, int size, int rowNum, bool putObject) {
    static_cast<StoneCell&>(*this) = StoneCell::Make(pos, origin, size, rowNum, putObject);
    exists = true;
    if (hasStoneStatus) {
        if (const StoneData* data = stoneData()) {
            stoneStatus = StoneStatus(*data, size);
        } else {
            // A row the table does not hold: the cell keeps its number but no hit points.
            hasStoneStatus = false;
        }
    }
}

StoneParent StoneParent::FromStored(const StoneCell& cell) {
    StoneParent p;
    static_cast<StoneCell&>(p) = cell;
    p.exists = true;
    if (p.isOriginal && p.stoneIndexNum >= 0) {
        // Cleared before the lookup, so a stored flag can't claim hit points for a row the loaded
        // table lacks.
        p.hasStoneStatus = false;
        if (const StoneData* data = p.stoneData()) {
            p.stoneStatus = StoneStatus(*data, p.mySize);
            p.hasStoneStatus = true;
        }
    }
    return p;
}

const StoneData* StoneParent::stoneData() const {
    if (stoneIndexNum < 0 || !isOriginal) return nullptr;
    const StoneTable* table = StoneManager::stoneTable();
    if (!table || static_cast<size_t>(stoneIndexNum) >= table->masters.size()) return nullptr;
    return &table->masters[static_cast<size_t>(stoneIndexNum)];
}

int StoneParent::category() const {
    const StoneData* d = stoneData();
    return d ? d->Category : -1;
}

StoneParent* StoneParent::GetOriginalParent() {
    if (isOriginal) return this;
    StoneManager* m = StoneManager::Instance();
    return m ? m->stoneParents.GetFilled(originalPos.x, originalPos.y) : nullptr;
}

Stone* StoneParent::GetMyStone() {
    StoneParent* o = GetOriginalParent();
    return o ? o->myStone.Get() : nullptr;
}

void StoneParent::CreateMyStone() {
    StoneManager* m = StoneManager::Instance();
    if (!m) return;
    // A covered cell (5, 4) with origin (4, 4) spends the first pass moving to (4, 4) and the
    // second creating the object there.
    StoneParent* cur = this;
    // Covered cells lead to their origin; at most one step, as an origin points to itself.
    for (int guard = 0; guard < 2 && cur && cur->originalPos.x >= 0; ++guard) {
        StoneParent* origin = cur->GetOriginalParent();
        if (!origin) return;
        if (origin->myStone) return;
        if (origin->aliveStatusInt > 1 || cur->myStone) return;
        if (!cur->isOriginal) {
            cur = origin;
            continue;
        }
        // Category 10 and up takes an enemy object and 2 a treasure object; the rest, including -1
        // for a missing row, come from the pool. If no object results, the cell stays unshown and
        // a later call can try again.
        int cat = cur->category();
        Stone* stone = nullptr;
        if (cat > 9) {
            stone = m->MakeEnemyStone();
        } else if (cat == 2) {
            stone = m->MakeTresureStone();
        } else if (StonePool::Instance()) {
            stone = StonePool::Instance()->GetStone();
        }
        if (!stone) return;
        // Object, status and position are set before Init, which receives the cell already tied
        // and shown.
        cur->myStone = stone;
        cur->aliveStatusInt = 1;
        stone->transform().SetPosition({static_cast<float>(cur->myPos.x), static_cast<float>(cur->myPos.y), 0.0f});
        stone->Init(*cur);
        return;
    }
}

// The reference is dropped before the object is disabled. aliveStatusInt stays as it was, so a
// standing stone can be shown again later.
void StoneParent::ClearStone() {
    if (!isOriginal) return;
    Stone* stone = myStone.Get();
    if (!stone) return;
    myStone.Reset();
    stone->DisableStone();
}

namespace {

// guard names the frame field of the hit's kind (shurikens or blasts).
template <class Apply>
void HitThroughCell(StoneParent* start, int64_t StoneParent::*guard, bool skipEnemies, Apply apply) {
    const int64_t frame = engine::Time::frameCount();
    StoneParent* cur = start;
    for (int hop = 0; hop < 2 && cur && cur->IsStanding(); ++hop) {
        if (!cur->myStone) {
            if (!cur->isOriginal) {
                cur = cur->GetOriginalParent();
                continue;
            }
            if (cur->*guard == frame) return;
            if (skipEnemies) {
                int cat = cur->category();
                // Unshown stones of category 10 and 11 aren't brought up by shurikens; once shown,
                // they are hit through the branch below.
                if (cat == 10 || cat == 11) return;
            }
            cur->CreateMyStone();
            if (Stone* s = cur->myStone.Get()) {
                cur->*guard = frame;
                apply(*s);
            }
            return;
        }
        if (cur->*guard == frame) return;
        // Marked before the damage runs, so a hit of the same kind coming back to this cell within
        // the frame stops above.
        cur->*guard = frame;
        apply(*cur->myStone);
        return;
    }
}

}  // namespace

void StoneParent::AddDamageParent() {
    HitThroughCell(this, &StoneParent::lastHitFrame, true, [](Stone& s) { s.SyurikenDamage(); });
}

void StoneParent::AddDamageParent(int64_t damage) {
    HitThroughCell(this, &StoneParent::lastBombHitFrame, false, [damage](Stone& s) { s.KoteiDamage(damage); });
}

// Light only rises: after 2, a call with 1 leaves both cell and origin at 2. The shown object is
// still asked to refresh its colour.
void StoneParent::ChangeColor(int count) {
    if (count > colorCount) colorCount = count;
    StoneParent* origin = this;
    if (!isOriginal) {
        origin = GetOriginalParent();
        if (!origin) return;
        if (count > origin->colorCount) origin->colorCount = count;
    }
    if (Stone* s = origin->myStone.Get()) s->SetStoneImageColor();
}

// Status decides before light: empty and solid cells give 1 even in the dark, and a never shown
// stone gives 0. Category shows only at light 2, so a shown stone of category 11 gives 2 when dim
// and 7 when lit.
int StoneParent::GetMiniMapColorNumber() {
    StoneParent* o = GetOriginalParent();
    if (!o) o = this;
    switch (o->aliveStatusInt) {
        case 0:
            return 0;
        case 2:
        case 3:
            return 1;
        case 1:
            break;
        default:
            return 4;
    }
    switch (o->colorCount) {
        case 0:
            return 0;
        case 1:
            return 2;
        case 2: {
            int cat = o->category();
            if (cat > 9) return 7;
            if (cat == 2) return 5;
            if (cat == 3) return 6;
            return 3;
        }
        default:
            return 4;
    }
}

}  // namespace game
