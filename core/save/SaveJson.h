#pragma once
// JSON form of the save records: each field under its own name, in declaration order.
// Reading fills an existing record: a field the document lacks keeps its current value
// (the constructor's, for a new record), a field present replaces it. A field of the
// wrong type is logged and keeps its value (and is noted in a live SaveReadNotes: a save
// read at start-up or downloaded is refused for it); a fixed-length array of the wrong
// length is logged and only the entries that fit are taken.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/save/CommonSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/save/StoneParentSaveData.h"

namespace game {

using SaveJsonValue = nlohmann::ordered_json;

// While one is alive (on this thread), every field the readers below find of the wrong
// type, and every record that is not an object, is noted in it besides the log line: the
// whole-document check (SaveModel::ReadWholeDocument) refuses a document with any. They
// nest: the innermost one gets the notes.
class SaveReadNotes {
public:
    SaveReadNotes();
    ~SaveReadNotes();
    SaveReadNotes(const SaveReadNotes&) = delete;
    SaveReadNotes& operator=(const SaveReadNotes&) = delete;

    const std::vector<std::string>& notes() const { return notes_; }
    bool empty() const { return notes_.empty(); }
    // Adds to the innermost live collector; nothing when there is none.
    static void Note(std::string what);

private:
    std::vector<std::string> notes_;
    SaveReadNotes* outer_ = nullptr;
};

void to_json(SaveJsonValue& j, const StoneSaveData& v);
void from_json(const SaveJsonValue& j, StoneSaveData& v);
void to_json(SaveJsonValue& j, const SozaiSaveData& v);
void from_json(const SaveJsonValue& j, SozaiSaveData& v);
void to_json(SaveJsonValue& j, const FishSaveData& v);
void from_json(const SaveJsonValue& j, FishSaveData& v);
void to_json(SaveJsonValue& j, const EnchantSaveData& v);
void from_json(const SaveJsonValue& j, EnchantSaveData& v);
void to_json(SaveJsonValue& j, const ItemSaveData& v);
void from_json(const SaveJsonValue& j, ItemSaveData& v);
void to_json(SaveJsonValue& j, const RareItemSaveData& v);
void from_json(const SaveJsonValue& j, RareItemSaveData& v);
void to_json(SaveJsonValue& j, const AccessorySaveData& v);
void from_json(const SaveJsonValue& j, AccessorySaveData& v);
void to_json(SaveJsonValue& j, const AccessoryPresetData& v);
void from_json(const SaveJsonValue& j, AccessoryPresetData& v);
void to_json(SaveJsonValue& j, const TimeAtkSaveData& v);
void from_json(const SaveJsonValue& j, TimeAtkSaveData& v);
void to_json(SaveJsonValue& j, const WarpSaveData& v);
void from_json(const SaveJsonValue& j, WarpSaveData& v);
void to_json(SaveJsonValue& j, const HeroStatusSaveData& v);
void from_json(const SaveJsonValue& j, HeroStatusSaveData& v);
void to_json(SaveJsonValue& j, const DrillSaveData& v);
void from_json(const SaveJsonValue& j, DrillSaveData& v);
void to_json(SaveJsonValue& j, const SaveSlot& v);
void from_json(const SaveJsonValue& j, SaveSlot& v);
void to_json(SaveJsonValue& j, const StoneParentSaveData& v);
void from_json(const SaveJsonValue& j, StoneParentSaveData& v);
// A list of cells (boss positions) read with the same checks.
void ReadCellList(const SaveJsonValue& j, std::vector<engine::Vector2Int>& out);
void to_json(SaveJsonValue& j, const CommonSaveData& v);
void from_json(const SaveJsonValue& j, CommonSaveData& v);

}  // namespace game

namespace engine {
// Cells as {"x": .., "y": ..}.
void to_json(nlohmann::ordered_json& j, const Vector2Int& v);
void from_json(const nlohmann::ordered_json& j, Vector2Int& v);
}  // namespace engine
