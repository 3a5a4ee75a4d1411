#pragma once
#include <chrono>
#include <functional>
#include <optional>

#include "core/save/StoneGridView.h"
#include "core/util/SingleInstance.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Seam.h"

namespace game {

// The game's save now: adds the play time since the last call, stores the current map's
// field when it changed (maps below 50 and the vault), else writes the save document at
// once; then the loading overlay closes. The screen hub carries this component and calls
// SaveStoneData(); the background save calls it too.
class StoneDataSaver : public engine::Component, public SingleInstance<StoneDataSaver> {
public:
    // The field in play: its map number and a view of its grid (the app reads it from the
    // field manager; none when there is no field manager or no current map).
    struct Field {
        int mapNumber = 0;
        StoneGridView stoneParents;
    };
    static engine::Seam<std::optional<Field>()> fieldProvider;

    void Awake() override;
    void OnDestroy() override;

    // Starts the play-time clock (the hub's init).
    void StartClock();
    void SaveStoneData();

    std::chrono::system_clock::time_point startTime{};

private:
    bool clockStarted_ = false;
};

}  // namespace game
