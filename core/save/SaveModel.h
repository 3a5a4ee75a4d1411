#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/save/CommonSaveData.h"
#include "core/save/SaveJson.h"
#include "core/save/SaveSlot.h"
#include "core/util/SingleInstance.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Seam.h"
#include "engine/storage/SaveStore.h"


namespace game {

// The player's save document and its file. A scene component, single instance, kept
// across scene loads.
//
// Writing: the document goes to "tempData.es3", is read back and compared, and the
// temporary file is then renamed over "dorvaneSaveDataFile.es3" in one step, so a kill at
// any moment leaves a whole document in one of the two files. Reading prefers a whole
// temporary file (a save that did not reach its rename) over the save file; a file that is
// not a whole document (see ParseDocument and ReadWholeDocument) is moved aside as
// "<name>.corrupt" before anything is written, never written over.
class SaveModel : public engine::Component, public SingleInstance<SaveModel> {
public:
    static inline const std::string _saveFileName = "dorvaneSaveDataFile.es3";
    static inline const std::string tempFileName = "tempData.es3";
    static inline const std::string _saveKey = "dorvaneSaveData";
    static inline const std::string corruptSuffix{engine::SaveStore::corruptSuffix};

    static bool _isBackground;

    // The store all save files go through: the game's default store unless a test gives
    // its own (nullptr returns to the default).
    static void SetStore(engine::SaveStore* store);
    static engine::SaveStore& Store();
    // Moves a file that cannot be taken aside as "<name>.corrupt" (numbered when one is
    // there already) with a log line saying why; it is never written over.
    static void SetAside(engine::SaveStore& store, const std::string& file, const std::string& why);

    // The hero's current hit points, when the hero exists (set by the hero; none by default).
    static engine::Seam<std::optional<int>()> heroHpProvider;
    // Whether the master tables are loaded (set by the resources manager; by default it
    // asks ResourcesMaster).
    static engine::Seam<bool()> tablesLoaded;

    CommonSaveData commonSaveData;
    std::vector<SaveSlot> saveSlots = std::vector<SaveSlot>(3);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Reads the save document, or builds fresh data.
    void LoadCall();
    // Fresh data; writes nothing. When the system random source fails no player ID can
    // be made: identityError() then says why, and no save is written until a restart.
    void DataInit();
    // Why the save has no player ID (the random source failed); empty when it has one.
    const std::string& identityError() const { return identityError_; }
    // Writes the whole document; true once it is safely in the save file. Never throws:
    // a failure is logged and reported by the result, the previous file stays.
    bool SaveCall();
    // Fresh data, the stored fields of the maps deleted, then written.
    void ResetCall();
    // Slot slotNum becomes a new slot (a slot number past the end is logged and ignored);
    // after the artifact switch-on migration (isPatch97) its artifacts start switched on.
    void DeleteSaveData(int slotNum);
    // The slot in play (loginSlotNum is kept in range by every read).
    SaveSlot& GetNowSaveSlot();

    // The document as JSON text (what SaveCall writes).
    std::string ToJsonText() const;
    // Lays a document over this model (values present replace, values missing keep
    // theirs), then repairs what it says. False, and nothing changed, for text that
    // ParseDocument refuses.
    bool OverlayJsonText(const std::string& text);
    // The same with a document ParseDocument gave.
    void OverlayDocument(const SaveJsonValue& doc);
    // A save document: a JSON object (nested at most engine::json::kMaxDepth deep) with an
    // account record (commonSaveData, an object) and at least one slot (saveSlots, a list).
    // The work is bounded before it is done: a text over savelimits::MAX_DOCUMENT_BYTES
    // is refused unparsed, and the parse counts as it goes, stopping at
    // MAX_DOCUMENT_VALUES values or a list of more than MAX_LIST_ENTRIES entries. None
    // otherwise, with the reason in `why`. Local files and downloaded saves pass this same
    // check, then ReadWholeDocument.
    static std::optional<SaveJsonValue> ParseDocument(const std::string& text, std::string* why = nullptr);
    // The fields every account record and every slot the game writes has had since the
    // first release: a record without one of them is not a save the game wrote.
    static const std::vector<const char*>& AccountFields();
    static const std::vector<const char*>& SlotFields();
    // Reads a document ParseDocument gave into `common` and `slots` (over their values)
    // when it is whole: the account record holds AccountFields(), every slot read (the
    // first MAX_SLOTS) is an object holding SlotFields(), and no field read, in them or in
    // their records, has the wrong type. False, with the reason in `why`, and nothing
    // changed otherwise: a damaged document is set aside or refused, never read as a
    // default that gives or takes something (a one-time flag read as false grants its
    // present again; a counter read as 0 loses the player's progress).
    static bool ReadWholeDocument(const SaveJsonValue& doc, CommonSaveData& common, std::vector<SaveSlot>& slots,
                                  std::string* why = nullptr);
    // OverlayDocument for a whole document only: false, and nothing changed, otherwise.
    bool OverlayWholeDocument(const SaveJsonValue& doc, std::string* why = nullptr);

    // Going to or coming back from the background; only a change counts, and going to
    // the background runs the save now once.
    void ChangeBackgroundStatus(bool isBackground);

private:
    bool WriteDocument();
    void NoIdentity(const std::string& reason);
    std::string identityError_;
    int pauseListenerId_ = -1;
    bool tablesChecked_ = false;
};

}  // namespace game
