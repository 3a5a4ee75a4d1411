#pragma once
// The load scene: waits for the master data, stops at the take-over panel for a device
// that handed its save away, runs the one-time migrations and enters the slot's map.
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

private:
    static engine::Routine LoadData(engine::Ref<LoadMaster> self);
    bool finished_ = false;
};

}  // namespace game
