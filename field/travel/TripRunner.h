#pragma once
// Plays trips. One persistent runner on the hub: a trip belongs to no panel or map
// object, so closing the panel that started it (the back key stays live) or a map object
// going away cannot cut it short. One trip at a time; while one runs the hero takes no
// damage.
#include <functional>
#include <string>

#include "core/util/SingleInstance.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "field/travel/TripTable.h"

namespace game {

class TripRunner : public engine::Component, public SingleInstance<TripRunner> {
public:
    struct Steps {
        std::function<void()> start;   // right after the veil (sounds)
        std::function<void()> middle;  // after the first wait
        std::function<void()> final;   // after the second wait
        // After the last wait: closes the starter panel if it is still open.
        std::function<void()> closeStarter;
    };

    void Awake() override;
    void OnDestroy() override;

    // Starts the trip of the table row; false (nothing done) while another trip runs or
    // when the row is unknown.
    bool Run(const std::string& rowName, Steps steps);
    bool running() const { return running_; }
    // The row of the trip under way ("" when none).
    const std::string& current() const { return current_; }

private:
    static engine::Routine Play(engine::Ref<TripRunner> self, TripRow row, Steps steps);
    bool running_ = false;
    std::string current_;
};

}  // namespace game
