// The save store file and the save document, read as the game reads them at start-up.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/save/SaveLimits.h"
#include "core/util/PlayerCode.h"
#include "engine/json/Json.h"
#include "fuzz/FuzzEnv.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/GameObjects.h"

namespace velmora::fuzz {

namespace {

bool SomethingSetAside() {
    for (const auto& e : std::filesystem::directory_iterator(FuzzEnv::Get().folder())) {
        if (e.path().filename().string().find(game::SaveModel::corruptSuffix) != std::string::npos) return true;
    }
    return false;
}

// An integer of the document that a 64-bit counter holds as it is.
std::optional<int64_t> Integer(const game::SaveJsonValue& slot, const char* key) {
    auto it = slot.find(key);
    if (it == slot.end() || !it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return it->get<int64_t>();
}

// The oracle against a silent reset: a document that was not set aside keeps, after the
// load and the save, its player ID (when it is a well-formed one) and every slot as it
// was (its experience, story rank, name and drills, where the load has nothing to repair
// in them). A slot at 0, a new player ID or a slot list cut short fails the target.
void CheckNothingWasResetSilently(const std::optional<std::string>& input, const game::SaveModel& model) {
    if (SomethingSetAside()) return;
    if (!input) return;  // no document: a fresh start is right
    auto doc = game::SaveModel::ParseDocument(*input);
    if (!doc) Broken("a document the game refuses was neither set aside nor refused");
    const auto& common = doc->at("commonSaveData");
    if (auto id = common.find("userID"); id != common.end() && id->is_string() &&
                                         game::PlayerCode::IsUserId(id->get_ref<const std::string&>()) &&
                                         model.commonSaveData.userID != id->get_ref<const std::string&>()) {
        Broken("a whole account record got a new player ID");
    }
    const auto& slots = doc->at("saveSlots");
    const size_t n = std::min(slots.size(), game::savelimits::MAX_SLOTS);
    if (model.saveSlots.size() != n) Broken("the slots read are not the slots of the document");
    for (size_t i = 0; i < n; ++i) {
        const auto& in = slots[i];
        const game::SaveSlot& out = model.saveSlots[i];
        if (!in.is_object()) Broken("a slot that is not an object was read");
        if (auto exp = Integer(in, "totalExp"); exp && *exp >= 0 && out.totalExp != *exp) {
            Broken("a whole slot lost its experience");
        }
        if (auto rank = Integer(in, "storyRank"); rank && *rank >= INT32_MIN && *rank <= INT32_MAX &&
                                                  out.storyRank != static_cast<int>(*rank)) {
            Broken("a whole slot lost its story rank");
        }
        if (auto name = in.find("slotName"); name != in.end() && name->is_string() &&
                                             engine::json::IsValidUtf8(name->get_ref<const std::string&>()) &&
                                             out.slotName != name->get_ref<const std::string&>()) {
            Broken("a whole slot lost its name");
        }
        // Up to the holding limit without a drill rack every drill is kept.
        if (auto drills = in.find("drillSaveList"); drills != in.end() && drills->is_array() &&
                                                    drills->size() <= game::savelimits::MaxStoredDrills(0) &&
                                                    out.drillSaveList.size() != drills->size()) {
            Broken("a whole slot lost its drills");
        }
    }
}

// Start-up's read, then a save, then the next start's read: whatever the input was, the
// save written after it reads back as the same document, and nothing was reset without
// the input being set aside.
void LoadSaveAndReadBack() {
    game::SaveModel& model = TheSaveModel();
    // The document as the store gives it, read before the game's own load (which may set
    // the file aside), by a store of its own.
    std::optional<std::string> input;
    {
        engine::SaveStore look(FuzzEnv::Get().folder().string());
        if (look.IsReadable(game::SaveModel::_saveFileName)) {
            input = look.Load(game::SaveModel::_saveFileName, game::SaveModel::_saveKey);
        }
    }
    model.DataInit();
    model.LoadCall();
    if (model.saveSlots.empty()) Broken("the save model has no slot after a load");
    model.GetNowSaveSlot();  // the slot in play must exist
    const bool saved = model.SaveCall();
    CheckNothingWasResetSilently(input, model);
    if (!saved) return;
    const std::string written = model.ToJsonText();
    auto again = game::SaveModel::ParseDocument(written);
    if (!again) Broken("the game wrote a document it refuses");
    game::CommonSaveData common;
    std::vector<game::SaveSlot> slots;
    if (!game::SaveModel::ReadWholeDocument(*again, common, slots)) Broken("the game wrote a document that is not whole");
    ScratchStore next(true);  // a new store over the same files: read from the disk, not a cache
    model.DataInit();
    model.LoadCall();
    if (model.ToJsonText() != written) Broken("a saved document does not read back as written");
}

}  // namespace

int SaveStoreFile(const uint8_t* data, size_t size) {
    MakeComponents();
    ScratchStore scratch;
    FuzzEnv::Get().WriteFile(game::SaveModel::_saveFileName,
                             std::string_view(reinterpret_cast<const char*>(data), size));
    LoadSaveAndReadBack();
    return 0;
}

int SaveDocument(const uint8_t* data, size_t size) {
    MakeComponents();
    ScratchStore scratch;
    scratch.store().Save(game::SaveModel::_saveFileName, game::SaveModel::_saveKey,
                         std::string(reinterpret_cast<const char*>(data), size));
    LoadSaveAndReadBack();
    return 0;
}

}  // namespace velmora::fuzz
