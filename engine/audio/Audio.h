#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One looping music channel and four sound-effect channels. Each effect channel plays
// any number of overlapping one-shots; each channel has its own volume and mute.
// Clips are paths below the data folder (WAV or OGG).
class Audio {
public:
    static constexpr int kEffectChannels = 4;

    explicit Audio(std::unique_ptr<AudioBackend> backend);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    static Audio* Current();

    // Starts the music; the clip already playing goes on without a restart.
    void PlayMusic(const std::string& clip);
    void StopMusic();
    const std::string& currentMusic() const { return music_; }
    // Channel 0..3; other channels are refused with a log line.
    void PlayOneShot(int channel, const std::string& clip);
    void StopEffects(int channel);

    // Volumes are clamped to 0..1.
    void SetMusicVolume(float v);
    float musicVolume() const { return musicVolume_; }
    void SetMusicMute(bool m);
    bool musicMuted() const { return musicMuted_; }
    void SetEffectVolume(int channel, float v);
    float effectVolume(int channel) const;
    void SetEffectMute(int channel, bool m);
    bool effectMuted(int channel) const;

    AudioBackend& backend() { return *backend_; }

private:
    static bool ValidChannel(int c);
    float EffectiveEffect(int c) const;

    std::unique_ptr<AudioBackend> backend_;
    std::string music_;
    float musicVolume_ = 1.0f;
    bool musicMuted_ = false;
    std::array<float, kEffectChannels> effectVolume_{1, 1, 1, 1};
    std::array<bool, kEffectChannels> effectMuted_{false, false, false, false};
    Audio* previous_ = nullptr;
};

}  // namespace engine
