#pragma once
// The game's persistent components the targets drive, made once per process.
#include "core/save/MapSaveModel.h"
#include "core/save/SaveModel.h"
#include "core/server/BackendMaster.h"
#include "engine/storage/SaveStore.h"

namespace velmora::fuzz {

game::SaveModel& TheSaveModel();
game::MapSaveModel& TheMapSaveModel();
game::BackendMaster& TheBackend();

// Makes the three components when they are missing (before any ScratchStore).
void MakeComponents();

// A store over the scratch folder (emptied first unless keepFiles), installed as the save
// model's store for its lifetime: a new store per input, nothing cached from before.
class ScratchStore {
public:
    explicit ScratchStore(bool keepFiles = false);
    ~ScratchStore();
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;
    engine::SaveStore& store() { return store_; }

private:
    engine::SaveStore store_;
};

// Stops the process with a message: a fuzz target found a broken rule.
[[noreturn]] void Broken(const char* what);

}  // namespace velmora::fuzz
