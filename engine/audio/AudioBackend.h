#pragma once
#include <string>

namespace engine {

// Where sounds go. Volumes are 0..1, already combined with mute.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void PlayMusic(const std::string& path, float volume) = 0;  // loops
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PlayEffect(int channel, const std::string& path, float volume) = 0;  // one shot
    virtual void SetEffectVolume(int channel, float volume) = 0;
    virtual void StopEffects(int channel) = 0;
};

}  // namespace engine
