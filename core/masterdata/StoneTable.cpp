/*
 * Loads the stone rows and indexes the bosses; the list is cleared first, so a throwing load
 * leaves no stale row numbers.
 */
#include "core/masterdata/StoneTable.h"

namespace game {

void StoneTable::Load() {
    bossNumberList.clear();
    MasterTableBase::Load(FilePath);
    RebuildBossList();
}

void StoneTable::RebuildBossList() {
    bossNumberList.clear();
    for (size_t i = 0; i < masters.size(); ++i) {
        if (masters[i].Category == 10) bossNumberList.push_back(static_cast<int>(i));
    }
}

}  // namespace game
