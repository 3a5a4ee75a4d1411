#pragma once
// A small animator: named clips that sample a pose from their normalized time, and
// triggers that start a clip from its beginning. A trigger set while its clip plays
// restarts it. The clip runs on scaled time in the frame's Update; when it ends it is
// sampled once at 1, so the pose it leaves is its last frame.
#include <functional>
#include <map>
#include <string>

#include "engine/runtime/Component.h"

namespace engine {

class Animator : public Component {
public:
    struct Clip {
        float length = 0.2f;
        // Called with the normalized time 0..1 on every advance.
        std::function<void(float)> sample;
    };

    void AddClip(const std::string& name, Clip clip) { clips_[name] = std::move(clip); }
    // A trigger starts the named clip.
    void AddTrigger(const std::string& trigger, const std::string& clip) { triggers_[trigger] = clip; }
    // Starts the clip of the trigger; unknown triggers are counted and do nothing else.
    void SetTrigger(const std::string& trigger);

    // How often a trigger was set, the clip playing (empty when none) and its time.
    int triggerCount(const std::string& trigger) const;
    const std::string& playing() const { return playing_; }
    float normalizedTime() const { return normalizedTime_; }

    void Update() override;
    void OnDisable() override;

private:
    void Finish();
    std::map<std::string, Clip> clips_;
    std::map<std::string, std::string> triggers_;
    std::map<std::string, int> counts_;
    std::string playing_;
    float normalizedTime_ = 0.0f;
};

}  // namespace engine
