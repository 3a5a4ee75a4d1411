#pragma once
// SoundManager's channels on the engine's audio device: music on the music channel,
// system, long, battle and other effects on effect channels 0 to 3.
#include "core/audio/SoundBackend.h"

namespace game {

class EngineSoundBackend : public SoundBackend {
public:
    void PlayMusic(const std::string& clip) override;
    void StopMusic() override;
    void PlayOneShot(SoundChannel channel, const std::string& clip) override;
    void SetVolume(SoundChannel channel, float volume) override;
    void SetMute(SoundChannel channel, bool mute) override;

    static int EffectChannel(SoundChannel channel) { return static_cast<int>(channel) - 1; }
};

}  // namespace game
