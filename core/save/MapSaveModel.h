#pragma once
#include <string>

#include "core/save/MapSaveData.h"
#include "core/save/StoneGridView.h"
#include "core/util/SingleInstance.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Seam.h"

namespace game {

// The stored fields of the maps: one file per map below 50 (and the vault's, written
// only). A scene component, single instance, kept across scene loads.
class MapSaveModel : public engine::Component, public SingleInstance<MapSaveModel> {
public:
    static constexpr int VAULT_MAP = 9999;
    static constexpr int FIRST_UNSTORED_MAP = 50;

    static std::string MapFileName(int mapId);      // "mapData_{0}.es3"
    static std::string TempMapFileName(int mapId);  // "tempMapData_{0}.es3"
    static std::string MapKey(int mapId);           // "mapData" + n
    static inline const std::string oldMapKey = "mapData";
    static inline const std::string oldMapFile = "mapData";
    static inline const std::string storeDefaultFile = "SaveFile.es3";

    // Closes the loading overlay (set by the screen hub; nothing by default).
    static engine::Seam<void()> closeLoadingPanel;

    MapSaveData _loadedData;

    void Awake() override;
    void OnDestroy() override;

    // Snapshot now, map file one frame later, then the save document, then the overlay
    // closes. Each call carries its own snapshot. slotNum is the slot whose
    // isChangeStoneData the write settles (-1: the slot in play); the flag is set again
    // when the map file could not be written.
    void SaveMapDataAsync(const StoneGridView& stoneParents, int mapId, int slotNum = -1);
    // The stored field of a map, or a fresh empty one. With the map's size (wid x hei
    // cells) the field is checked before its cells are unpacked: a file whose field is of
    // another size or has no cells, whose cells are damaged, or that does not read or
    // lacks the map's key is set aside as "<name>.corrupt" before the map is generated
    // anew, never written over. Without the size only the packed cells' own checks apply.
    MapSaveData& LoadMapData(int mapId, int wid, int hei);
    MapSaveData& LoadMapData(int mapId) { return LoadMapData(mapId, 0, 0); }
    void DeleteMapData(int mapId);
    void DeleteMapKey();
    // Every stored field (maps below 50 and the vault, with their unfinished writes) and
    // the older field stores: the data reset starts the world anew.
    static void DeleteAllMapData();

    // The map file write itself (temporary file, read back, rename); true when done.
    static bool WriteMapFile(const MapSaveData& data, int mapId);
    // Pending writes started by SaveMapDataAsync and not yet done.
    int pendingWrites() const { return pendingWrites_; }

private:
    static bool WriteMapFileOnce(const MapSaveData& data, int mapId);
    engine::Routine WriteRoutine(MapSaveData snapshot, int mapId, int slotNum);
    int pendingWrites_ = 0;
};

}  // namespace game
