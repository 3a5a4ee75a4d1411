#include "core/save/MapSaveModel.h"

#include <spdlog/spdlog.h>

#include "core/save/SaveModel.h"
#include "engine/runtime/GameObject.h"
#include "engine/storage/SaveStore.h"

namespace game {

engine::Seam<void()> MapSaveModel::closeLoadingPanel{"MapSaveModel.closeLoadingPanel"};

namespace {

SaveSlot* SlotAt(int slotNum) {
    SaveModel* m = SaveModel::Instance();
    if (!m) return nullptr;
    if (slotNum < 0) return &m->GetNowSaveSlot();
    if (slotNum >= static_cast<int>(m->saveSlots.size())) return nullptr;
    return &m->saveSlots[static_cast<size_t>(slotNum)];
}

void CloseOverlay() {
    if (!MapSaveModel::closeLoadingPanel) return;
    try {
        MapSaveModel::closeLoadingPanel();
    } catch (const std::exception& e) {
        spdlog::warn("map save: closing the loading overlay failed: {}", e.what());
    }
}

// The stored text of a map's file (its key, else the older key when allowed), or none;
// a file that cannot be read or holds neither key is set aside.
std::optional<std::string> ReadKey(engine::SaveStore& store, const std::string& file, const std::string& key,
                                   bool olderKey) {
    if (!store.FileExists(file)) return std::nullopt;
    if (!store.IsReadable(file)) {
        SaveModel::SetAside(store, file, "the store file does not read");
        return std::nullopt;
    }
    if (auto text = store.Load(file, key)) return text;
    if (olderKey) {
        if (auto text = store.Load(file, MapSaveModel::oldMapKey)) return text;
    }
    SaveModel::SetAside(store, file, "the store file holds no key \"" + key + "\"");
    return std::nullopt;
}

}  // namespace

std::string MapSaveModel::MapFileName(int mapId) { return "mapData_" + std::to_string(mapId) + ".es3"; }
std::string MapSaveModel::TempMapFileName(int mapId) { return "tempMapData_" + std::to_string(mapId) + ".es3"; }
std::string MapSaveModel::MapKey(int mapId) { return "mapData" + std::to_string(mapId); }

// A later copy removes only itself.
void MapSaveModel::Awake() { ClaimInstance(this, Keep::AcrossScenes, Later::DestroysItself); }

void MapSaveModel::OnDestroy() { ReleaseInstance(this); }

void MapSaveModel::SaveMapDataAsync(const StoneGridView& stoneParents, int mapId, int slotNum) {
    if (stoneParents.empty()) {
        CloseOverlay();
        return;
    }
    _loadedData.SaveStoneData(stoneParents);
    // The flag is cleared for the snapshot taken now: a change after it sets it again,
    // and a write that fails sets it again too.
    if (SaveSlot* slot = SlotAt(slotNum)) slot->isChangeStoneData = false;
    ++pendingWrites_;
    StartRoutine(WriteRoutine(_loadedData, mapId, slotNum));
}

engine::Routine MapSaveModel::WriteRoutine(MapSaveData snapshot, int mapId, int slotNum) {
    co_await engine::NextFrame();
    if (!WriteMapFile(snapshot, mapId)) {
        if (SaveSlot* slot = SlotAt(slotNum)) slot->isChangeStoneData = true;
    }
    if (SaveModel::Instance()) SaveModel::Instance()->SaveCall();
    --pendingWrites_;
    CloseOverlay();
}

bool MapSaveModel::WriteMapFile(const MapSaveData& data, int mapId) {
    // A failed write is logged and reported; it never ends the game.
    try {
        return WriteMapFileOnce(data, mapId);
    } catch (const std::exception& e) {
        spdlog::error("map save: writing the field of map {} failed ({}); the previous file is unchanged", mapId,
                      e.what());
        return false;
    }
}

bool MapSaveModel::WriteMapFileOnce(const MapSaveData& data, int mapId) {
    engine::SaveStore& store = SaveModel::Store();
    const std::string temp = TempMapFileName(mapId);
    const std::string key = MapKey(mapId);
    const std::string text = data.ToJsonText();
    if (text.empty()) {
        spdlog::error("map save: the field of map {} could not be written as text", mapId);
        return false;
    }
    const bool wrote = store.Save(temp, key, text);
    // The read-back comes from the disk: it also tells whether a write reported as failed
    // (a folder sync after its rename) left the whole text in place.
    auto back = store.Load(temp, key);
    if (!back || *back != text) {
        if (wrote) {
            spdlog::warn("map save: '{}' does not read back as written; the previous file is unchanged", temp);
            store.DeleteFile(temp);
        } else {
            // A temporary file left by an earlier unfinished save stays: it is whole.
            spdlog::warn("map save: writing '{}' failed; the previous file is unchanged", temp);
        }
        return false;
    }
    if (!wrote) spdlog::warn("map save: '{}' reported a failure but holds the whole text; going on", temp);
    if (!store.RenameFile(temp, MapFileName(mapId))) {
        spdlog::warn("map save: renaming '{}' failed; it is read at the next visit", temp);
        return false;
    }
    return true;
}

MapSaveData& MapSaveModel::LoadMapData(int mapId, int wid, int hei) {
    _loadedData = MapSaveData{};
    if (mapId >= FIRST_UNSTORED_MAP) return _loadedData;
    if (mapId == 0 && SaveModel::Instance()) {
        SaveSlot& slot = SaveModel::Instance()->GetNowSaveSlot();
        if (slot.isMapReset) {
            slot.isMapReset = false;
            return _loadedData;
        }
    }
    engine::SaveStore& store = SaveModel::Store();
    const std::string key = MapKey(mapId);
    const std::string file = MapFileName(mapId);
    const std::string temp = TempMapFileName(mapId);
    const StoneRowLimits limits = MapSaveData::LoadedRowLimits();
    // A whole temporary file is a write that stopped before its rename, newer than the
    // map file: it is read, and the rename finished.
    for (const std::string& name : {temp, file}) {
        const bool isTemp = name == temp;
        auto text = ReadKey(store, name, key, !isTemp);
        if (!text) continue;
        MapSaveData d;
        switch (d.Read(*text, wid, hei, limits)) {
            case MapSaveData::ReadResult::Ok:
                _loadedData = std::move(d);
                if (isTemp && !store.RenameFile(temp, file)) {
                    spdlog::warn("map save: could not finish the rename of '{}'", temp);
                }
                return _loadedData;
            case MapSaveData::ReadResult::OtherSize:
                // A field stored for a map of another size is of no use here, and the
                // first change of the field would write over it: kept aside first, as
                // every damaged field is, and the map generated anew.
                SaveModel::SetAside(store, name, "it is stored for a map of another size");
                break;
            case MapSaveData::ReadResult::Damaged:
                SaveModel::SetAside(store, name, "its cells are damaged");
                break;
        }
    }
    return _loadedData;
}

void MapSaveModel::DeleteMapData(int mapId) {
    engine::SaveStore& store = SaveModel::Store();
    if (store.FileExists(MapFileName(mapId))) store.DeleteFile(MapFileName(mapId));
    // An unfinished write of that map would otherwise bring the field back.
    if (store.FileExists(TempMapFileName(mapId))) store.DeleteFile(TempMapFileName(mapId));
}

void MapSaveModel::DeleteAllMapData() {
    engine::SaveStore& store = SaveModel::Store();
    auto drop = [&store](int mapId) {
        for (const std::string& f : {MapFileName(mapId), TempMapFileName(mapId)}) {
            if (store.FileExists(f) && !store.DeleteFile(f)) spdlog::error("map save: '{}' could not be deleted", f);
        }
    };
    for (int m = 0; m < FIRST_UNSTORED_MAP; ++m) drop(m);
    drop(VAULT_MAP);
    if (store.FileExists(oldMapFile)) store.DeleteFile(oldMapFile);
    if (store.FileExists(storeDefaultFile)) store.DeleteKey(storeDefaultFile, oldMapKey);
}

void MapSaveModel::DeleteMapKey() {
    engine::SaveStore& store = SaveModel::Store();
    if (store.FileExists(oldMapFile)) store.DeleteFile(oldMapFile);
    if (store.FileExists(storeDefaultFile)) store.DeleteKey(storeDefaultFile, oldMapKey);
}

}  // namespace game
