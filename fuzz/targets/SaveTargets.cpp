// The save store file and the save document, read as the game reads them at start-up.
#include <string>

#include "fuzz/FuzzEnv.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/GameObjects.h"

namespace velmora::fuzz {

namespace {

// Start-up's read, then a save, then the next start's read: whatever the input was, the
// save written after it reads back as the same document.
void LoadSaveAndReadBack() {
    game::SaveModel& model = TheSaveModel();
    model.DataInit();
    model.LoadCall();
    if (model.saveSlots.empty()) Broken("the save model has no slot after a load");
    model.GetNowSaveSlot();  // the slot in play must exist
    if (!model.SaveCall()) return;
    const std::string written = model.ToJsonText();
    if (!game::SaveModel::ParseDocument(written)) Broken("the game wrote a document it refuses");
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
