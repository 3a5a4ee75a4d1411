/*
 * Plays one clip at a time: SetTrigger looks up the clip and shows its first pose, Update advances
 * the normalized time, and Finish leaves the last pose, whether the clip ran out or its object was
 * disabled.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace engine {

void Animator::SetTrigger(const std::string& trigger) {
    ++counts_[trigger];
    auto t = triggers_.find(trigger);
    if (t == triggers_.end()) return;
    auto c = clips_.find(t->second);
    if (c == clips_.end()) return;
    playing_ = t->second;
    normalizedTime_ = 0.0f;
    if (c->second.sample) c->second.sample(0.0f);
}

int Animator::triggerCount(const std::string& trigger) const {
    auto it = counts_.find(trigger);
    return it == counts_.end() ? 0 : it->second;
}

void Animator::Update() {
    if (playing_.empty()) return;
    auto c = clips_.find(playing_);
    if (c == clips_.end()) {
        playing_.clear();
        return;
    }
    // The floor avoids dividing by zero for a clip of length 0. A length of 0.2 with a frame of
    // 0.05 advances the time by 0.25.
    const float length = std::max(1e-4f, c->second.length);
    normalizedTime_ = std::min(1.0f, normalizedTime_ + Time::deltaTime() / length);
    if (normalizedTime_ >= 1.0f) {
        Finish();
        return;
    }
    if (c->second.sample) c->second.sample(normalizedTime_);
}

void Animator::Finish() {
    auto c = clips_.find(playing_);
    // Cleared before the last sample, so a trigger set from inside that callback starts its clip
    // and is not wiped here.
    playing_.clear();
    normalizedTime_ = 1.0f;
    if (c != clips_.end() && c->second.sample) c->second.sample(1.0f);
}

// A clip cut off by hiding its object leaves its last pose, not a frame in between.
void Animator::OnDisable() {
    if (!playing_.empty()) Finish();
}

}  // namespace engine
