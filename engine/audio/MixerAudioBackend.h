#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// SDL_mixer: each effect channel owns a group of mixer channels, so one-shots overlap;
// when all of a group are busy the oldest sound gives way.
class MixerAudioBackend : public AudioBackend {
public:
    static constexpr int kVoicesPerChannel = 8;
    // Null when no audio device opens. Paths are read below dataDir.
    static std::unique_ptr<MixerAudioBackend> Open(std::string dataDir);
    ~MixerAudioBackend() override;

    void PlayMusic(const std::string& path, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(int channel, const std::string& path, float volume) override;
    void SetEffectVolume(int channel, float volume) override;
    void StopEffects(int channel) override;

private:
    MixerAudioBackend() = default;
    Mix_Chunk* Chunk(const std::string& path);
    std::string dataDir_;
    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
    float effectVolume_[4] = {1, 1, 1, 1};
};

}  // namespace engine
