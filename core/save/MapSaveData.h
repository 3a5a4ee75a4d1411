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

    // The document text (cells packed compactly) and its reading; a document of records,
    // as older files hold, is read too. False (and a log line) for text that does not
    // parse; the record is then left as it was.
    std::string ToJsonText() const;
    bool ReadJsonText(const std::string& text);
};

}  // namespace game
