#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Keeps what was played, when (game time, seconds) and at which volume. Tests read it.
class RecordingAudioBackend : public AudioBackend {
public:
    enum class Kind {
        Music,
        StopMusic,
        MusicVolume,
        Effect,
        EffectVolume,
        StopEffects
    };
    struct Event {
        Kind kind;
        int channel;  // -1 for music
        std::string clip;
        float volume;
        double time;
    };

    void PlayMusic(const std::string& path, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(int channel, const std::string& path, float volume) override;
    void SetEffectVolume(int channel, float volume) override;
    void StopEffects(int channel) override;

    const std::vector<Event>& events() const { return events_; }
    // One-shots played on a channel (all channels for -1).
    std::vector<Event> effects(int channel = -1) const;
    void Clear() { events_.clear(); }

private:
    void Add(Kind k, int ch, const std::string& clip, float v);
    std::vector<Event> events_;
};

}  // namespace engine
