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
#include "engine/crypto/Crypto.h"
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

void Overlay(const SaveJsonValue& doc, CommonSaveData& common, std::vector<SaveSlot>& slots);

bool HasFields(const SaveJsonValue& record, const std::vector<const char*>& fields, const char* what,
               std::string* why) {
    for (const char* f : fields) {
        if (!record.contains(f)) {
            if (why) *why = std::string("the ") + what + " lacks the field '" + f + "', which every one the game writes has";
            return false;
        }
    }
    return true;
}

// The whole document of a file read over `common` and `slots`; false when there is none.
// A file that exists but is not a whole save document (unreadable store file, no save
// key, text that does not parse, is too long, holds too many values or is nested too
// deep, no account record or no slot, a record that is not whole) is set aside, never
// written over.
bool ReadDocument(engine::SaveStore& store, const std::string& file, const std::string& key, CommonSaveData& common,
                  std::vector<SaveSlot>& slots) {
    if (!store.FileExists(file)) return false;
    std::string why;
    bool whole = false;
    // The document is unpacked no further than the text a save may hold: a small file
    // that would inflate to hundreds of MB stops there and is set aside.
    constexpr size_t limit = savelimits::MAX_DOCUMENT_BYTES;
    if (!store.IsReadable(file, limit)) {
        why = "the store file does not read, or a value in it unpacks past the " + std::to_string(limit) +
              " bytes a save can hold";
    } else if (auto text = store.Load(file, key, limit); !text) {
        why = "the store file holds no key \"" + key + "\"";
    } else if (auto doc = SaveModel::ParseDocument(*text, &why)) {
        whole = SaveModel::ReadWholeDocument(*doc, common, slots, &why);
    }
    if (!whole) SaveModel::SetAside(store, file, why);
    return whole;
}

// Counts a JSON text's values and list entries as the parse goes and stops it at the
// limits; nothing of the text is built.
class CountingSax {
public:
    std::string refused;  // why the count stopped the parse; empty when it did not

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(SaveJsonValue::number_integer_t) { return Value(); }
    bool number_unsigned(SaveJsonValue::number_unsigned_t) { return Value(); }
    bool number_float(SaveJsonValue::number_float_t, const SaveJsonValue::string_t&) { return Value(); }
    bool string(SaveJsonValue::string_t&) { return Value(); }
    bool binary(SaveJsonValue::binary_t&) { return Value(); }
    bool start_object(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(true); }
    bool end_array() { return Close(); }
    bool key(SaveJsonValue::string_t&) { return true; }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&) {
        return false;  // the parse proper says what is wrong
    }

private:
    struct Level {
        bool isList;
        size_t entries;
    };
    bool Value() {
        if (++values_ > savelimits::MAX_DOCUMENT_VALUES) {
            return Refuse("the text holds more than " + std::to_string(savelimits::MAX_DOCUMENT_VALUES) + " values");
        }
        if (!open_.empty() && open_.back().isList && ++open_.back().entries > savelimits::MAX_LIST_ENTRIES) {
            return Refuse("a list holds more than " + std::to_string(savelimits::MAX_LIST_ENTRIES) + " entries");
        }
        return true;
    }
    bool Open(bool isList) {
        if (!Value()) return false;
        if (open_.size() >= static_cast<size_t>(engine::json::kMaxDepth)) {
            return Refuse(std::string("the text is ") + engine::json::ToString(engine::json::ParseError::TooDeep));
        }
        open_.push_back({isList, 0});
        return true;
    }
    bool Close() {
        if (!open_.empty()) open_.pop_back();
        return true;
    }
    bool Refuse(std::string why) {
        refused = std::move(why);
        return false;
    }
    std::vector<Level> open_;
    size_t values_ = 0;
};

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
    identityError_.clear();
    engine::SaveStore& store = Store();
    // Each file is read into copies of the current values (fields a document lacks keep
    // theirs); a file that is not whole is set aside before anything is written.
    CommonSaveData mainCommon = commonSaveData, tempCommon = commonSaveData;
    std::vector<SaveSlot> mainSlots = saveSlots, tempSlots = saveSlots;
    const bool main = ReadDocument(store, _saveFileName, _saveKey, mainCommon, mainSlots);
    // A whole temporary file is a save that stopped before its rename: it is newer than
    // the save file, so it is read and the rename is finished now.
    const bool temp = ReadDocument(store, tempFileName, _saveKey, tempCommon, tempSlots);
    tablesChecked_ = false;
    if (temp) {
        commonSaveData = std::move(tempCommon);
        saveSlots = std::move(tempSlots);
        spdlog::info("save: read the document of an unfinished save");
        if (!store.RenameFile(tempFileName, _saveFileName)) {
            spdlog::warn("save: could not finish the unfinished save's rename");
        }
    } else if (main) {
        commonSaveData = std::move(mainCommon);
        saveSlots = std::move(mainSlots);
    } else {
        DataInit();
        return;
    }
    try {
        SaveDocumentValidator::Repair(commonSaveData, saveSlots);
    } catch (const engine::crypto::RandomSourceError& e) {
        NoIdentity(e.what());  // a malformed player ID needed a new one
    }
}

void SaveModel::DataInit() {
    identityError_.clear();
    commonSaveData = CommonSaveData{};
    SaveSlot slot;
    slot.slotName = "no name" + std::to_string(0);
    slot.warpSaveDataList.clear();
    saveSlots.clear();
    saveSlots.push_back(std::move(slot));
    if (commonSaveData.userID.empty()) {
        try {
            commonSaveData.userID = PlayerCode::NewUserId();
        } catch (const engine::crypto::RandomSourceError& e) {
            NoIdentity(e.what());
        }
    }
    tablesChecked_ = false;
}

void SaveModel::NoIdentity(const std::string& reason) {
    identityError_ = "no player ID could be made (" + reason + ")";
    spdlog::error("save: {}; the save is left as it is and nothing is written", identityError_);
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
    // Without a player ID the document is not one the game may write.
    if (!identityError_.empty()) {
        spdlog::error("save: {}; the previous file is unchanged", identityError_);
        return false;
    }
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
    if (!identityError_.empty()) return;  // nothing of the old play is deleted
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
    if (text.size() > savelimits::MAX_DOCUMENT_BYTES) {
        return fail("the text is " + std::to_string(text.size()) + " bytes, more than the " +
                    std::to_string(savelimits::MAX_DOCUMENT_BYTES) + " a save can hold");
    }
    std::string repaired;
    const bool valid = engine::json::IsValidUtf8(text);
    if (!valid) {
        spdlog::warn("save: the document holds bytes that are not UTF-8; they are replaced");
        repaired = engine::json::ReplaceInvalidUtf8(text);
    }
    const std::string& readable = valid ? text : repaired;
    // Counted first, with nothing built: a text of a million tiny records costs a scan,
    // not a million records.
    CountingSax counter;
    SaveJsonValue::sax_parse(readable.begin(), readable.end(), &counter);
    if (!counter.refused.empty()) return fail(counter.refused);
    engine::json::ParseError err = engine::json::ParseError::None;
    SaveJsonValue j = engine::json::ParseOrdered(readable, &err);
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

const std::vector<const char*>& SaveModel::AccountFields() {
    static const std::vector<const char*> fields = {"isKiyaku", "userID", "userName", "crystal", "freeCrystal",
                                                    "loginSlotNum"};
    return fields;
}

const std::vector<const char*>& SaveModel::SlotFields() {
    static const std::vector<const char*> fields = {"storyRank", "slotName", "totalExp", "gold", "heroData",
                                                    "drillSaveList"};
    return fields;
}

bool SaveModel::ReadWholeDocument(const SaveJsonValue& doc, CommonSaveData& common, std::vector<SaveSlot>& slots,
                                  std::string* why) {
    auto fail = [&](std::string w) {
        if (why) *why = std::move(w);
        return false;
    };
    // ParseDocument has checked both parts' forms.
    const auto& account = doc.at("commonSaveData");
    if (!HasFields(account, AccountFields(), "account record", why)) return false;
    const auto& list = doc.at("saveSlots");
    const size_t n = std::min(list.size(), savelimits::MAX_SLOTS);
    for (size_t i = 0; i < n; ++i) {
        if (!list[i].is_object()) return fail("slot " + std::to_string(i) + " is not an object");
        if (!HasFields(list[i], SlotFields(), ("slot " + std::to_string(i)).c_str(), why)) return false;
    }
    CommonSaveData readCommon = common;
    std::vector<SaveSlot> readSlots = slots;
    SaveReadNotes notes;
    Overlay(doc, readCommon, readSlots);
    if (!notes.empty()) return fail("a record is damaged: " + notes.notes().front());
    common = std::move(readCommon);
    slots = std::move(readSlots);
    return true;
}

bool SaveModel::OverlayWholeDocument(const SaveJsonValue& doc, std::string* why) {
    CommonSaveData common = commonSaveData;
    std::vector<SaveSlot> slots = saveSlots;
    if (!ReadWholeDocument(doc, common, slots, why)) return false;
    commonSaveData = std::move(common);
    saveSlots = std::move(slots);
    SaveDocumentValidator::Repair(commonSaveData, saveSlots);
    if (tablesLoaded && tablesLoaded()) {
        SaveDocumentValidator::RepairRows(saveSlots, SaveDocumentValidator::LoadedTableSizes());
    }
    return true;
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
