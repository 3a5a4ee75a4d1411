// A stored field, read as the field reads it on entering its map.
#include <string>

#include "core/save/StoneGridView.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/GameObjects.h"

namespace velmora::fuzz {

int MapFile(const uint8_t* data, size_t size) {
    MakeComponents();
    ScratchStore scratch;
    const std::string file = game::MapSaveModel::MapFileName(kFuzzMap);
    const std::string key = game::MapSaveModel::MapKey(kFuzzMap);
    scratch.store().Save(file, key, std::string(reinterpret_cast<const char*>(data), size));

    game::MapSaveData& loaded = TheMapSaveModel().LoadMapData(kFuzzMap, kFuzzMapWidth, kFuzzMapHeight);
    if (loaded.stoneParentSaveDatas.empty()) return 0;  // refused: the map is generated anew
    // Taken: the field restores its grid from it, and stores it again on leaving.
    auto grid = loaded.LoadStoneData(kFuzzMapWidth, kFuzzMapHeight);
    if (!grid) Broken("a stored field that was taken does not restore");
    if (grid->width() != kFuzzMapWidth || grid->height() != kFuzzMapHeight) Broken("a restored grid has another size");
    game::MapSaveData again;
    again.SaveStoneData(game::StoneGridView(*grid));
    if (!game::MapSaveModel::WriteMapFile(again, kFuzzMap)) return 0;
    ScratchStore next(true);
    game::MapSaveData& back = TheMapSaveModel().LoadMapData(kFuzzMap, kFuzzMapWidth, kFuzzMapHeight);
    if (back.ToJsonText() != again.ToJsonText()) Broken("a stored field does not read back as written");
    return 0;
}

}  // namespace velmora::fuzz
