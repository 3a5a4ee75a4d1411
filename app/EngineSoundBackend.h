#pragma once
// The sound manager's device: the engine's audio channels (music, and the four effect
// channels system, long, battle and other).
#include "core/audio/SoundBackend.h"

namespace engine {
class Audio;
}

namespace velmora {

class EngineSoundBackend : public game::SoundBackend {
public:
    explicit EngineSoundBackend(engine::Audio& audio) : audio_(audio) {}
    void PlayMusic(const std::string& clip) override;
    void StopMusic() override;
    void PlayOneShot(game::SoundChannel channel, const std::string& clip) override;
    void SetVolume(game::SoundChannel channel, float volume) override;
    void SetMute(game::SoundChannel channel, bool mute) override;

private:
    engine::Audio& audio_;
};

}  // namespace velmora
