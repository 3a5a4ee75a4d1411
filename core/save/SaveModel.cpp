#include "core/save/SaveModel.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/masterdata/MasterSeams.h"
#include "core/save/MapSaveModel.h"
#include "core/save/SaveDocumentValidator.h"
#include "core/save/SaveJson.h"
#include "core/save/SaveLimits.h"
#include "core/save/StoneDataSaver.h"
#include "core/util/PlayerCode.h"
#include "engine/device/Device.h"
#include "engine/json/Json.h"
#include "engine/runtime/GameObject.h"
#include "engine/storage/SaveStore.h"

namespace game {

bool SaveModel::_isBackground = false;
engine::Seam<std::optional<int>()> SaveModel::heroHpProvider{"SaveModel.heroHpProvider"};
engine::Seam<bool()> SaveModel::tablesLoaded{"SaveModel.tablesLoaded", [] { return savelimits::TablesLoaded(); }};

namespace {

engine::SaveStore* g_store = nullptr;

// The whole document of a file, or none. A file that exists but is not a whole save
// document (unreadable store file, no save key, text that does not parse or is nested too
// deep, no account record or no slot) is set aside, never written over.
std::optional<SaveJsonValue> ReadDocument(engine::SaveStore& store, const std::string& file, const std::string& key) {
    if (!store.FileExists(file)) return std::nullopt;
    std::string why;
    std::optional<SaveJsonValue> doc;
    if (!store.IsReadable(file)) {
        why = "the store file does not read";
    } else if (auto text = store.Load(file, key); !text) {
        why = "the store file holds no key \"" + key + "\"";
    } else {
        doc = SaveModel::ParseDocument(*text, &why);
    }
    if (!doc) SaveModel::SetAside(store, file, why);
    return doc;
}

void Overlay(const SaveJsonValue& doc, CommonSaveData& common, std::vector<SaveSlot>& slots) {
    // ParseDocument has checked both parts.
    from_json(doc.at("commonSaveData"), common);
    const auto& list = doc.at("saveSlots");
    const size_t n = std::min(list.size(), savelimits::MAX_SLOTS);
    if (n < list.size()) {
        spdlog::warn("save: the document holds {} slots; only the first {} are read", list.size(), n);
    }
    std::vector<SaveSlot> read;
    read.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        SaveSlot s;
        from_json(list[i], s);
        read.push_back(std::move(s));
    }
    slots = std::move(read);
}

void InstallSlotSeams() {
    auto& seam = MasterSeams::slot;
    seam.kokuinLevel = [](int i) { return SaveModel::Instance() ? SaveModel::Instance()->GetNowSaveSlot().GetKokuinLevel(i) : 0; };
    seam.storedKokuinLevel = [](int i) {
        if (!SaveModel::Instance() || i < 0 || i >= SaveSlot::KOKUIN_COUNT) return 0;
        return SaveModel::Instance()->GetNowSaveSlot().kokuinLevelList[static_cast<size_t>(i)];
    };
    seam.rareItemAmount = [](int i) {
        if (!SaveModel::Instance() || i < 0) return 0;
        return SaveModel::Instance()->GetNowSaveSlot().GetRareItemData(i).haveAmount;
    };
    seam.sozaiFirstGot = [](int i) {
        if (!SaveModel::Instance() || i < 0) return false;
        const auto& list = SaveModel::Instance()->GetNowSaveSlot().sozaiSaveList;
        return static_cast<size_t>(i) < list.size() && list[static_cast<size_t>(i)].isFirstGot;
    };
    seam.setBackVelmoraCavePos = [](engine::Vector2Int p) {
        if (SaveModel::Instance()) SaveModel::Instance()->GetNowSaveSlot().backVelmoraCavePos = p;
    };
    seam.deleteSaveData = [] {
        if (SaveModel::Instance()) SaveModel::Instance()->DeleteSaveData(SaveModel::Instance()->commonSaveData.loginSlotNum);
    };
}

}  // namespace

void SaveModel::SetStore(engine::SaveStore* store) { g_store = store; }

void SaveModel::SetAside(engine::SaveStore& store, const std::string& file, const std::string& why) {
    if (auto aside = store.SetAside(file)) {
        spdlog::error("save: '{}' is damaged ({}); kept as '{}'", file, why, *aside);
    } else {
        spdlog::error("save: '{}' is damaged ({}) and could not be moved aside", file, why);
    }
}

engine::SaveStore& SaveModel::Store() { return g_store ? *g_store : engine::SaveStore::Default(); }

void SaveModel::Awake() {
    // A later copy removes only itself (and still reads the save, as every copy does).
    if (ClaimInstance(this, Keep::AcrossScenes, Later::DestroysItself)) {
        InstallSlotSeams();
        pauseListenerId_ = engine::Device::AddPauseListener([](bool paused) {
            if (SaveModel* m = Instance()) m->ChangeBackgroundStatus(paused);
        });
    }
    LoadCall();
}

void SaveModel::Update() {
    if (tablesChecked_ || !tablesLoaded || !tablesLoaded()) return;
    tablesChecked_ = true;
    SaveDocumentValidator::RepairRows(saveSlots, SaveDocumentValidator::LoadedTableSizes());
}

void SaveModel::OnDestroy() {
    if (!IsInstance(this)) return;
    ReleaseInstance(this);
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
    // The document is read over the current values: fields it lacks keep theirs.
    if (temp) {
        Overlay(*temp, commonSaveData, saveSlots);
        spdlog::info("save: read the document of an unfinished save");
        if (!store.RenameFile(tempFileName, _saveFileName)) {
            spdlog::warn("save: could not finish the unfinished save's rename");
        }
    } else if (main) {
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
    try {
        return WriteDocument();
    } catch (const std::exception& e) {
        spdlog::error("save: the save failed ({}); the previous file is unchanged", e.what());
        return false;
    }
}

bool SaveModel::WriteDocument() {
    if (heroHpProvider && tablesLoaded && tablesLoaded()) {
        if (auto hp = heroHpProvider()) GetNowSaveSlot().heroData.currentHp = *hp;
    }
    const std::string text = ToJsonText();
    if (text.empty()) {
        spdlog::error("save: the document could not be written as text; the previous file is unchanged");
        return false;
    }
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
    // The stored fields belong to the play that is reset: the new game generates its maps
    // anew. They go first, so a stop between the two steps cannot pair the fresh document
    // with the old home field.
    MapSaveModel::DeleteAllMapData();
    SaveCall();
}

void SaveModel::DeleteSaveData(int slotNum) {
    if (slotNum < 0 || slotNum >= static_cast<int>(saveSlots.size())) {
        spdlog::error("save: DeleteSaveData of slot {} (of {}) ignored", slotNum, saveSlots.size());
        return;
    }
    SaveSlot fresh;
    // Once the switch-on migration has run it never runs again: a slot made afterwards
    // starts with its artifacts switched on, as the migrated ones are.
    if (commonSaveData.isPatch97) fresh.KokuinToggleBool.fill(true);
    saveSlots[static_cast<size_t>(slotNum)] = std::move(fresh);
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
    // Text that is not valid UTF-8 (a name, a preset, a warp point) is written with the
    // bad bytes replaced.
    return engine::json::Dump(j).value_or(std::string());
}

std::optional<SaveJsonValue> SaveModel::ParseDocument(const std::string& text, std::string* why) {
    auto fail = [&](std::string w) -> std::optional<SaveJsonValue> {
        if (why) *why = std::move(w);
        return std::nullopt;
    };
    // Bytes that are not UTF-8 (a name written by an older build, a downloaded save) are
    // read as U+FFFD instead of refusing the whole document.
    std::string repaired;
    const bool valid = engine::json::IsValidUtf8(text);
    if (!valid) {
        spdlog::warn("save: the document holds bytes that are not UTF-8; they are replaced");
        repaired = engine::json::ReplaceInvalidUtf8(text);
    }
    engine::json::ParseError err = engine::json::ParseError::None;
    SaveJsonValue j = engine::json::ParseOrdered(valid ? text : repaired, &err);
    if (j.is_discarded()) return fail(std::string("the text is ") + engine::json::ToString(err));
    if (!j.is_object()) return fail("the text is not a JSON object");
    auto common = j.find("commonSaveData");
    if (common == j.end()) return fail("no account record (commonSaveData)");
    if (!common->is_object()) return fail("the account record (commonSaveData) is not an object");
    auto slots = j.find("saveSlots");
    if (slots == j.end()) return fail("no slots (saveSlots)");
    if (!slots->is_array()) return fail("the slots (saveSlots) are not a list");
    if (slots->empty()) return fail("the slot list (saveSlots) is empty");
    return j;
}

bool SaveModel::OverlayJsonText(const std::string& text) {
    std::string why;
    auto doc = ParseDocument(text, &why);
    if (!doc) {
        spdlog::warn("save: a document to overlay was refused ({}); nothing changed", why);
        return false;
    }
    OverlayDocument(*doc);
    return true;
}

void SaveModel::OverlayDocument(const SaveJsonValue& doc) {
    Overlay(doc, commonSaveData, saveSlots);
    SaveDocumentValidator::Repair(commonSaveData, saveSlots);
    if (tablesLoaded && tablesLoaded()) {
        SaveDocumentValidator::RepairRows(saveSlots, SaveDocumentValidator::LoadedTableSizes());
    }
}

void SaveModel::ChangeBackgroundStatus(bool isBackground) {
    if (isBackground != _isBackground && isBackground && StoneDataSaver::Instance()) {
        StoneDataSaver::Instance()->SaveStoneData();
    }
    _isBackground = isBackground;
}

}  // namespace game
