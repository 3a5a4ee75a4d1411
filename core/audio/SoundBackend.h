#pragma once
// What SoundManager needs from the audio device: one looping music channel and four
// effect channels. The engine's audio module provides the real one; RecordingSoundBackend
// keeps a log for tests and headless runs.
#include <string>
#include <vector>

namespace game {

enum class SoundChannel {
    Music = 0,
    System = 1,
    Long = 2,
    Battle = 3,
    Other = 4
};
constexpr int kSoundChannelCount = 5;

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Music: stop what plays, start clip from the beginning, looping.
    virtual void PlayMusic(const std::string& clip) = 0;
    virtual void StopMusic() = 0;
    // One shot over whatever the channel is playing.
    virtual void PlayOneShot(SoundChannel channel, const std::string& clip) = 0;
    virtual void SetVolume(SoundChannel channel, float volume) = 0;
    virtual void SetMute(SoundChannel channel, bool mute) = 0;
};

// Keeps every call, for tests.
class RecordingSoundBackend : public SoundBackend {
public:
    struct Play {
        SoundChannel channel;
        std::string clip;
        double time;  // engine unscaled time of the call
    };
    void PlayMusic(const std::string& clip) override;
    void StopMusic() override;
    void PlayOneShot(SoundChannel channel, const std::string& clip) override;
    void SetVolume(SoundChannel channel, float volume) override;
    void SetMute(SoundChannel channel, bool mute) override;

    std::vector<Play> plays;  // music starts and one shots, in order
    int musicStops = 0;
    float volume[kSoundChannelCount] = {1, 1, 1, 1, 1};
    bool mute[kSoundChannelCount] = {false, false, false, false, false};
    int CountOf(SoundChannel channel) const;
    int CountOf(SoundChannel channel, const std::string& clip) const;
};

}  // namespace game
