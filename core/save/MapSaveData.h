#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/save/StoneGrid.h"
#include "core/save/StoneGridView.h"
#include "core/save/StoneParentSaveData.h"
#include "engine/runtime/Math.h"

namespace game {

// How many rows the stone and material tables hold, to check the rows of a stored field.
struct StoneRowLimits {
    int stoneRows = 0;
    int sozaiRows = 0;
};

// The stored field of one map.
class MapSaveData {
public:
    // One record per cell; column x, row y at x * height + y.
    std::vector<StoneParentSaveData> stoneParentSaveDatas;
    // Origin cells of the map's bosses, one per boss setting.
    std::vector<engine::Vector2Int> bossSetPosList;

    // Snapshot of a live grid; nothing when the view is empty.
    void SaveStoneData(const StoneGridView& stoneParents);
    // A new grid of wid x hei cells, or none when the stored field does not fit that map
    // (wrong cell count, a cell at the wrong place, a row out of range, an origin outside
    // the grid, a stone that does not fit, a cell pointing at a cell that is no origin).
    // Row limits come from the loaded tables.
    std::optional<StoneGrid> LoadStoneData(int wid, int hei) const;
    std::optional<StoneGrid> LoadStoneData(int wid, int hei, StoneRowLimits limits) const;

    // The document text (cells packed compactly, with the grid's width and height) and
    // its reading; a document of records, as older files hold, is read too. False (and a
    // log line) for text that does not parse or whose cells are damaged.
    std::string ToJsonText() const;
    bool ReadJsonText(const std::string& text);

    // Reading for a map of wid x hei cells, checked before anything is allocated: the
    // declared size must be that of the map (OtherSize: the map changed, the field is not
    // taken), and the cells must unpack and fit it (Damaged otherwise). The record holds
    // the field only for Ok; for the others its cells are left empty.
    enum class ReadResult {
        Ok,
        OtherSize,
        Damaged
    };
    ReadResult Read(const std::string& text, int wid, int hei, StoneRowLimits limits);

    // Why the stored cells cannot be restored on a wid x hei grid; empty when they can.
    std::string CheckFits(int wid, int hei, StoneRowLimits limits) const;
    // The row limits of the loaded tables (no limit while they are not loaded).
    static StoneRowLimits LoadedRowLimits();

private:
    // The grid the cells were taken from (0 x 0 when not known).
    int gridWidth_ = 0;
    int gridHeight_ = 0;
};

}  // namespace game
