#include "core/save/MapSaveModel.h"

#include <spdlog/spdlog.h>

#include "core/save/SaveModel.h"
#include "engine/runtime/GameObject.h"
#include "engine/storage/SaveStore.h"

namespace game {

MapSaveModel* MapSaveModel::Instance = nullptr;
std::function<void()> MapSaveModel::closeLoadingPanel;

namespace {

SaveSlot* SlotAt(int slotNum) {
    SaveModel* m = SaveModel::Instance;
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

// The stored text of a file and key, or none; a file that cannot be read is set aside.
std::optional<std::string> ReadKey(engine::SaveStore& store, const std::string& file, const std::string& key) {
    if (!store.FileExists(file)) return std::nullopt;
    if (!store.IsReadable(file)) {
        std::string aside = file + SaveModel::corruptSuffix;
        for (int n = 1; store.FileExists(aside); ++n) aside = file + SaveModel::corruptSuffix + std::to_string(n);
        spdlog::error("map save: '{}' is corrupt; kept as '{}'", file, aside);
        store.MoveAside(file, aside);
        return std::nullopt;
    }
    return store.Load(file, key);
}

}  // namespace

std::string MapSaveModel::MapFileName(int mapId) { return "mapData_" + std::to_string(mapId) + ".es3"; }
std::string MapSaveModel::TempMapFileName(int mapId) { return "tempMapData_" + std::to_string(mapId) + ".es3"; }
std::string MapSaveModel::MapKey(int mapId) { return "mapData" + std::to_string(mapId); }

void MapSaveModel::Awake() {
    if (!Instance) {
        Instance = this;
        engine::GameObject::DontDestroyOnLoad(gameObject()->transform().root()->gameObject());
    } else {
        engine::GameObject::Destroy(this);
    }
}

void MapSaveModel::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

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
    if (SaveModel::Instance) SaveModel::Instance->SaveCall();
    --pendingWrites_;
    CloseOverlay();
}

bool MapSaveModel::WriteMapFile(const MapSaveData& data, int mapId) {
    engine::SaveStore& store = SaveModel::Store();
    const std::string temp = TempMapFileName(mapId);
    const std::string key = MapKey(mapId);
    const std::string text = data.ToJsonText();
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

MapSaveData& MapSaveModel::LoadMapData(int mapId) {
    _loadedData = MapSaveData{};
    if (mapId >= FIRST_UNSTORED_MAP) return _loadedData;
    if (mapId == 0 && SaveModel::Instance) {
        SaveSlot& slot = SaveModel::Instance->GetNowSaveSlot();
        if (slot.isMapReset) {
            slot.isMapReset = false;
            return _loadedData;
        }
    }
    engine::SaveStore& store = SaveModel::Store();
    const std::string key = MapKey(mapId);
    const std::string file = MapFileName(mapId);
    const std::string temp = TempMapFileName(mapId);
    // A whole temporary file is a write that stopped before its rename, newer than the
    // map file: it is read, and the rename finished.
    if (auto text = ReadKey(store, temp, key)) {
        MapSaveData d;
        if (d.ReadJsonText(*text)) {
            _loadedData = std::move(d);
            if (!store.RenameFile(temp, file)) spdlog::warn("map save: could not finish the rename of '{}'", temp);
            return _loadedData;
        }
    }
    std::optional<std::string> text = ReadKey(store, file, key);
    if (!text && store.FileExists(file)) text = store.Load(file, oldMapKey);
    if (text) {
        MapSaveData d;
        if (d.ReadJsonText(*text)) {
            _loadedData = std::move(d);
        } else {
            spdlog::error("map save: the stored field of map {} is damaged; generated anew", mapId);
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

void MapSaveModel::DeleteMapKey() {
    engine::SaveStore& store = SaveModel::Store();
    if (store.FileExists(oldMapFile)) store.DeleteFile(oldMapFile);
    if (store.FileExists(storeDefaultFile)) store.DeleteKey(storeDefaultFile, oldMapKey);
}

}  // namespace game
