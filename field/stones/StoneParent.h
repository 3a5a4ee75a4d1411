#pragma once
#include <cstdint>

#include "core/save/StoneCell.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "field/stones/StoneStatus.h"

namespace game {

class Stone;
class StoneData;

// One cell of the field. The plain part (row, status, light, origin, size, placed flag)
// is the stored StoneCell; the live part adds the shown object, the hit points and the
// frame of the last hit. Cells live in StoneManager's flat grid: never keep a pointer
// to one across frames, keep its position.
//
// aliveStatusInt: 0 standing and never shown, 1 standing and shown (or set directly),
// 2 empty, 3 solid (never entered, hit or shown). colorCount: 0 dark, 1 dim, 2 lit.
class StoneParent : public StoneCell {
public:
    // False for a cell that no step of the build has filled yet.
    bool exists = false;
    engine::Ref<Stone> myStone;
    StoneStatus stoneStatus;  // valid when hasStoneStatus
    // The frame of the last shuriken hit and of the last blast through the cell: each
    // kind hits a stone at most once a frame, and neither swallows the other.
    int64_t lastHitFrame = -1;
    int64_t lastBombHitFrame = -1;

    StoneParent() = default;
    // A covered cell when myPos differs from originalPos; else an origin of the given
    // size, empty (2) without a row, with full hit points with one.
    StoneParent(engine::Vector2Int myPos, engine::Vector2Int originalPos, int size, int stoneIndexNum,
                bool isPutObject);
    // A restored cell: the stored data, hit points full.
    static StoneParent FromStored(const StoneCell& cell);

    bool IsStanding() const { return aliveStatusInt <= 1; }
    // The stone table row of an origin cell with a row; null otherwise or when the row
    // is not in the loaded table.
    const StoneData* stoneData() const;
    int category() const;  // the row's Category, -1 without a row

    // The cell at originalPos (itself for an origin); null when that is outside the grid.
    StoneParent* GetOriginalParent();
    Stone* GetMyStone();
    void SetMyStoneNull() { myStone.Reset(); }

    void CreateMyStone();
    void ClearStone();
    void AddDamageParent();
    void AddDamageParent(int64_t damage);
    void ChangeColor(int count);
    int GetMiniMapColorNumber();
};

}  // namespace game
