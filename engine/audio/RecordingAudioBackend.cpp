/*
 * Plays nothing and appends each call to one list, stamped with the game time, so the events stand
 * in call order and can be compared with what was expected.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/runtime/Time.h"

namespace engine {

void RecordingAudioBackend::Add(Kind k, int ch, const std::string& clip, float v) {
    events_.push_back({k, ch, clip, v, Time::time()});
}
void RecordingAudioBackend::PlayMusic(const std::string& p, float v) { Add(Kind::Music, -1, p, v); }
// Calls that carry no clip or volume record an empty name and 0.
void RecordingAudioBackend::StopMusic() { Add(Kind::StopMusic, -1, "", 0); }
void RecordingAudioBackend::SetMusicVolume(float v) { Add(Kind::MusicVolume, -1, "", v); }
void RecordingAudioBackend::PlayEffect(int c, const std::string& p, float v) { Add(Kind::Effect, c, p, v); }
void RecordingAudioBackend::SetEffectVolume(int c, float v) { Add(Kind::EffectVolume, c, "", v); }
void RecordingAudioBackend::StopEffects(int c) { Add(Kind::StopEffects, c, "", 0); }

std::vector<RecordingAudioBackend::Event> RecordingAudioBackend::effects(int channel) const {
    std::vector<Event> out;
    // Volume changes and stops are skipped. The result holds copies, so it outlives a later Clear.
    for (auto& e : events_)
        if (e.kind == Kind::Effect && (channel < 0 || e.channel == channel)) out.push_back(e);
    return out;
}

}  // namespace engine
