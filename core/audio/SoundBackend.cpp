/*
 * Logs sound calls in memory instead of playing them. Music starts and one shots share one list in
 * call order, stamped with unscaled engine time, and the counting methods scan that list; volume
 * and mute keep just the last value set for a channel, in arrays indexed by the channel's enum
 * value.
 */
#include "core/audio/SoundBackend.h"

#include "engine/runtime/Time.h"

namespace game {

void RecordingSoundBackend::PlayMusic(const std::string& clip) {
    plays.push_back({SoundChannel::Music, clip, engine::Time::unscaledTime()});
}
void RecordingSoundBackend::StopMusic() { ++musicStops; }
void RecordingSoundBackend::PlayOneShot(SoundChannel channel, const std::string& clip) {
    plays.push_back({channel, clip, engine::Time::unscaledTime()});
}
void RecordingSoundBackend::SetVolume(SoundChannel channel, float v) { volume[static_cast<int>(channel)] = v; }
void RecordingSoundBackend::SetMute(SoundChannel channel, bool m) { mute[static_cast<int>(channel)] = m; }

int RecordingSoundBackend::CountOf(SoundChannel channel) const {
    int n = 0;
    for (const auto& p : plays) n += p.channel == channel ? 1 : 0;
    return n;
}
int RecordingSoundBackend::CountOf(SoundChannel channel, const std::string& clip) const {
    int n = 0;
    for (const auto& p : plays) n += (p.channel == channel && p.clip == clip) ? 1 : 0;
    return n;
}

}  // namespace game
