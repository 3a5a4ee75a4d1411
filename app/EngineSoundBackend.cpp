/*
 * Passes the game's sound calls on to engine::Audio, which is held by reference and so must
 * outlive this object. Music has its own calls there, so the methods that take a channel split it
 * off before EffectChannel shifts the rest down by one.
 */
#include "app/EngineSoundBackend.h"

#include "engine/audio/Audio.h"

namespace velmora {

namespace {
// System, long, battle and other sounds go to effect channels 0 to 3.
int EffectChannel(game::SoundChannel c) { return static_cast<int>(c) - 1; }
}  // namespace

void EngineSoundBackend::PlayMusic(const std::string& clip) { audio_.PlayMusic(clip); }
void EngineSoundBackend::StopMusic() { audio_.StopMusic(); }

// A one-shot on the music channel starts the clip as music, since music has no effect channel
// number.
void EngineSoundBackend::PlayOneShot(game::SoundChannel channel, const std::string& clip) {
    if (channel == game::SoundChannel::Music) {
        audio_.PlayMusic(clip);
        return;
    }
    audio_.PlayOneShot(EffectChannel(channel), clip);
}

void EngineSoundBackend::SetVolume(game::SoundChannel channel, float volume) {
    if (channel == game::SoundChannel::Music) audio_.SetMusicVolume(volume);
    else audio_.SetEffectVolume(EffectChannel(channel), volume);
}

void EngineSoundBackend::SetMute(game::SoundChannel channel, bool mute) {
    if (channel == game::SoundChannel::Music) audio_.SetMusicMute(mute);
    else audio_.SetEffectMute(EffectChannel(channel), mute);
}

}  // namespace velmora
