/*
 * Plays music and effects through SDL_mixer. Open divides the mixer channels into one group per
 * effect channel, and the effect methods rely on that layout, finding a voice by group number or
 * by index. Decoded effects stay cached by path until destruction, while just one music track is
 * held at a time.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include "engine/runtime/Math.h"

namespace engine {
namespace {
// Maps 0..1 to SDL_mixer's 0..128, so 0.5 becomes 64; values outside the range are clamped first.
int ToMix(float v) { return math::RoundHalfEven<int>(math::Clamp01(v) * MIX_MAX_VOLUME); }
bool Valid(int c) { return c >= 0 && c < 4; }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string dataDir) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::info("no audio device: {}", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        spdlog::info("audio not opened: {}", Mix_GetError());
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
    b->dataDir_ = std::move(dataDir);
    Mix_AllocateChannels(4 * kVoicesPerChannel);
    // Channel 1, for example, owns voices 8 to 15 under group tag 1. SetEffectVolume computes the
    // same ranges, so both must change together.
    for (int c = 0; c < 4; ++c) Mix_GroupChannels(c * kVoicesPerChannel, (c + 1) * kVoicesPerChannel - 1, c);
    return b;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops before the sounds it reads are freed, and the device closes last.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [p, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
}

Mix_Chunk* MixerAudioBackend::Chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV((dataDir_ + "/" + path).c_str());
    if (!c) {
        spdlog::warn("sound {} not loaded: {}", path, Mix_GetError());
        return nullptr;  // looked for again next time
    }
    chunks_[path] = c;
    return c;
}

void MixerAudioBackend::PlayMusic(const std::string& path, float volume) {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    // The old track was freed above, so a failed load leaves music_ null and nothing playing, and
    // the next call has nothing stale to free.
    music_ = Mix_LoadMUS((dataDir_ + "/" + path).c_str());
    if (!music_) {
        spdlog::warn("music {} not loaded: {}", path, Mix_GetError());
        return;
    }
    Mix_VolumeMusic(ToMix(volume));
    Mix_PlayMusic(music_, -1);
}

void MixerAudioBackend::StopMusic() { Mix_HaltMusic(); }
void MixerAudioBackend::SetMusicVolume(float v) { Mix_VolumeMusic(ToMix(v)); }

void MixerAudioBackend::PlayEffect(int channel, const std::string& path, float volume) {
    if (!Valid(channel)) return;
    Mix_Chunk* c = Chunk(path);
    if (!c) return;
    int voice = Mix_GroupAvailable(channel);
    // A negative voice means the whole group is busy, so its longest-playing sound is halted and
    // its voice reused.
    if (voice < 0) {
        voice = Mix_GroupOldest(channel);
        if (voice >= 0) Mix_HaltChannel(voice);
    }
    if (voice < 0) return;
    // Set for every shot because a mixer channel keeps its volume from the previous sound.
    Mix_Volume(voice, ToMix(volume));
    Mix_PlayChannel(voice, c, 0);
}

void MixerAudioBackend::SetEffectVolume(int channel, float volume) {
    if (!Valid(channel)) return;
    effectVolume_[channel] = volume;
    // Covers the whole group, so sounds already playing change as well.
    for (int v = channel * kVoicesPerChannel; v < (channel + 1) * kVoicesPerChannel; ++v) Mix_Volume(v, ToMix(volume));
}

void MixerAudioBackend::StopEffects(int channel) {
    if (Valid(channel)) Mix_HaltGroup(channel);
}

}  // namespace engine
