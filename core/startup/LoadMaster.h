#pragma once
// The load scene: waits for the master data, stops at the take-over panel for a device
// that handed its save away, runs the one-time migrations and enters the slot's map.
#include <string>

#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"

namespace game {

class SaveModel;

class LoadMaster : public engine::Component {
public:
    static constexpr int OLD_ENCHANT = 126;
    static constexpr int NEW_ENCHANT = 128;

    void Start() override;
    static void VersionCheck(SaveModel& save);
    // The one-time migrations of the save; each runs once, guarded by its flag.
    static void ApplyMigrations(SaveModel& save);
    void LoadSaveMap();

    bool finished() const { return finished_; }
    // The home table's keys of the load errors: the game data did not load, or no
    // player ID could be made (the device's random source failed).
    static constexpr const char* kLoadErrorKey = "データ読み込み失敗";
    static constexpr const char* kNoIdentityKey = "ID作成失敗";
    // The game cannot go on: the loading overlay shows the error message of the string
    // table (logged with the reason); the scene goes no further.
    bool loadError() const { return loadError_; }
    void ShowLoadError(const std::string& reason, const char* textKey = kLoadErrorKey);

private:
    static engine::Routine LoadData(engine::Ref<LoadMaster> self);
    bool finished_ = false;
    bool loadError_ = false;
};

}  // namespace game
