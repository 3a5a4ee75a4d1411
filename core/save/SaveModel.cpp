#include "core/save/SaveModel.h"

#include <spdlog/spdlog.h>

#include "core/masterdata/MasterSeams.h"
#include "core/save/SaveDocumentValidator.h"
#include "core/save/SaveJson.h"
#include "core/save/SaveLimits.h"
#include "core/save/StoneDataSaver.h"
#include "core/util/PlayerCode.h"
#include "engine/device/Device.h"
#include "engine/runtime/GameObject.h"
#include "engine/storage/SaveStore.h"

namespace game {

SaveModel* SaveModel::Instance = nullptr;
bool SaveModel::_isBackground = false;
std::function<std::optional<int>()> SaveModel::heroHpProvider;
std::function<bool()> SaveModel::tablesLoaded = [] { return savelimits::TablesLoaded(); };

namespace {

engine::SaveStore* g_store = nullptr;

// The document of a file, or none. A file that exists but cannot be read or parsed is
// moved aside, never written over.
std::optional<SaveJsonValue> ReadDocument(engine::SaveStore& store, const std::string& file, const std::string& key) {
    if (!store.FileExists(file)) return std::nullopt;
    bool corrupt = !store.IsReadable(file);
    std::optional<SaveJsonValue> doc;
    if (!corrupt) {
        auto text = store.Load(file, key);
        if (!text) return std::nullopt;  // a whole file without the key
        SaveJsonValue j = SaveJsonValue::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            corrupt = true;
        } else {
            doc = std::move(j);
        }
    }
    if (corrupt) {
        std::string aside = file + SaveModel::corruptSuffix;
        for (int n = 1; store.FileExists(aside); ++n) aside = file + SaveModel::corruptSuffix + std::to_string(n);
        if (store.MoveAside(file, aside)) {
            spdlog::error("save: '{}' is corrupt; kept as '{}'", file, aside);
        } else {
            spdlog::error("save: '{}' is corrupt and could not be moved aside", file);
        }
    }
    return doc;
}

void Overlay(const SaveJsonValue& doc, CommonSaveData& common, std::vector<SaveSlot>& slots) {
    if (auto it = doc.find("commonSaveData"); it != doc.end()) from_json(*it, common);
    if (auto it = doc.find("saveSlots"); it != doc.end()) {
        if (it->is_array()) {
            std::vector<SaveSlot> read;
            read.reserve(it->size());
            for (const auto& e : *it) {
                SaveSlot s;
                from_json(e, s);
                read.push_back(std::move(s));
            }
            slots = std::move(read);
        } else {
            spdlog::warn("save: saveSlots is not an array; kept");
        }
    }
}

void InstallSlotSeams() {
    auto& seam = MasterSeams::slot;
    seam.kokuinLevel = [](int i) { return SaveModel::Instance ? SaveModel::Instance->GetNowSaveSlot().GetKokuinLevel(i) : 0; };
    seam.storedKokuinLevel = [](int i) {
        if (!SaveModel::Instance || i < 0 || i >= SaveSlot::KOKUIN_COUNT) return 0;
        return SaveModel::Instance->GetNowSaveSlot().kokuinLevelList[static_cast<size_t>(i)];
    };
    seam.rareItemAmount = [](int i) {
        if (!SaveModel::Instance || i < 0) return 0;
        return SaveModel::Instance->GetNowSaveSlot().GetRareItemData(i).haveAmount;
    };
    seam.sozaiFirstGot = [](int i) {
        if (!SaveModel::Instance || i < 0) return false;
        const auto& list = SaveModel::Instance->GetNowSaveSlot().sozaiSaveList;
        return static_cast<size_t>(i) < list.size() && list[static_cast<size_t>(i)].isFirstGot;
    };
    seam.setBackVelmoraCavePos = [](engine::Vector2Int p) {
        if (SaveModel::Instance) SaveModel::Instance->GetNowSaveSlot().backVelmoraCavePos = p;
    };
    seam.deleteSaveData = [] {
        if (SaveModel::Instance) SaveModel::Instance->DeleteSaveData(SaveModel::Instance->commonSaveData.loginSlotNum);
    };
}

}  // namespace

void SaveModel::SetStore(engine::SaveStore* store) { g_store = store; }

engine::SaveStore& SaveModel::Store() { return g_store ? *g_store : engine::SaveStore::Default(); }

void SaveModel::Awake() {
    if (!Instance) {
        Instance = this;
        engine::GameObject::DontDestroyOnLoad(gameObject()->transform().root()->gameObject());
        InstallSlotSeams();
        pauseListenerId_ = engine::Device::AddPauseListener([](bool paused) {
            if (SaveModel::Instance) SaveModel::Instance->ChangeBackgroundStatus(paused);
        });
    } else {
        engine::GameObject::Destroy(this);
    }
    LoadCall();
}

void SaveModel::Update() {
    if (tablesChecked_ || !tablesLoaded || !tablesLoaded()) return;
    tablesChecked_ = true;
    SaveDocumentValidator::RepairRows(saveSlots, SaveDocumentValidator::LoadedTableSizes());
}

void SaveModel::OnDestroy() {
    if (Instance != this) return;
    Instance = nullptr;
    if (pauseListenerId_ >= 0) engine::Device::RemovePauseListener(pauseListenerId_);
    pauseListenerId_ = -1;
}

void SaveModel::LoadCall() {
    engine::SaveStore& store = Store();
    auto main = ReadDocument(store, _saveFileName, _saveKey);
    // A whole temporary file is a save that stopped before its rename: it is newer than
    // the save file, so it is read and the rename is finished now.
    auto temp = ReadDocument(store, tempFileName, _saveKey);
    tablesChecked_ = false;
    if (temp) {
        commonSaveData = CommonSaveData{};
        saveSlots = std::vector<SaveSlot>(3);
        Overlay(*temp, commonSaveData, saveSlots);
        spdlog::info("save: read the document of an unfinished save");
        if (!store.RenameFile(tempFileName, _saveFileName)) {
            spdlog::warn("save: could not finish the unfinished save's rename");
        }
    } else if (main) {
        commonSaveData = CommonSaveData{};
        saveSlots = std::vector<SaveSlot>(3);
        Overlay(*main, commonSaveData, saveSlots);
    } else {
        DataInit();
        return;
    }
    SaveDocumentValidator::Repair(commonSaveData, saveSlots);
}

void SaveModel::DataInit() {
    commonSaveData = CommonSaveData{};
    SaveSlot slot;
    slot.slotName = "no name" + std::to_string(0);
    slot.warpSaveDataList.clear();
    saveSlots.clear();
    saveSlots.push_back(std::move(slot));
    if (commonSaveData.userID.empty()) commonSaveData.userID = PlayerCode::NewUserId();
    tablesChecked_ = false;
}

bool SaveModel::SaveCall() {
    if (heroHpProvider && tablesLoaded && tablesLoaded()) {
        if (auto hp = heroHpProvider()) GetNowSaveSlot().heroData.currentHp = *hp;
    }
    const std::string text = ToJsonText();
    engine::SaveStore& store = Store();
    const bool wrote = store.Save(tempFileName, _saveKey, text);
    // The read-back comes from the disk: it also tells whether a write reported as failed
    // (a folder sync after its rename) left the whole text in place.
    auto back = store.Load(tempFileName, _saveKey);
    if (!back || *back != text) {
        if (wrote) {
            spdlog::warn("save: '{}' does not read back as written; the previous file is unchanged", tempFileName);
            store.DeleteFile(tempFileName);
        } else {
            // A temporary file left by an earlier unfinished save stays: it is whole.
            spdlog::warn("save: writing '{}' failed; the previous file is unchanged", tempFileName);
        }
        return false;
    }
    if (!wrote) spdlog::warn("save: '{}' reported a failure but holds the whole text; going on", tempFileName);
    if (!store.RenameFile(tempFileName, _saveFileName)) {
        spdlog::warn("save: renaming '{}' failed; it is read at the next start", tempFileName);
        return false;
    }
    return true;
}

void SaveModel::ResetCall() {
    DataInit();
    SaveCall();
}

void SaveModel::DeleteSaveData(int slotNum) {
    if (slotNum < 0 || slotNum >= static_cast<int>(saveSlots.size())) {
        spdlog::error("save: DeleteSaveData of slot {} (of {}) ignored", slotNum, saveSlots.size());
        return;
    }
    saveSlots[static_cast<size_t>(slotNum)] = SaveSlot{};
    SaveCall();
}

SaveSlot& SaveModel::GetNowSaveSlot() {
    if (saveSlots.empty() || commonSaveData.loginSlotNum < 0 ||
        commonSaveData.loginSlotNum >= static_cast<int>(saveSlots.size())) {
        SaveDocumentValidator::Repair(commonSaveData, saveSlots);
    }
    return saveSlots[static_cast<size_t>(commonSaveData.loginSlotNum)];
}

std::string SaveModel::ToJsonText() const {
    SaveJsonValue j = SaveJsonValue::object();
    j["commonSaveData"] = commonSaveData;
    j["saveSlots"] = saveSlots;
    return j.dump();
}

bool SaveModel::OverlayJsonText(const std::string& text) {
    SaveJsonValue j = SaveJsonValue::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        spdlog::warn("save: a document to overlay is not a JSON object; nothing changed");
        return false;
    }
    Overlay(j, commonSaveData, saveSlots);
    SaveDocumentValidator::Repair(commonSaveData, saveSlots);
    if (tablesLoaded && tablesLoaded()) {
        SaveDocumentValidator::RepairRows(saveSlots, SaveDocumentValidator::LoadedTableSizes());
    }
    return true;
}

void SaveModel::ChangeBackgroundStatus(bool isBackground) {
    if (isBackground != _isBackground && isBackground && StoneDataSaver::Instance) {
        StoneDataSaver::Instance->SaveStoneData();
    }
    _isBackground = isBackground;
}

}  // namespace game
