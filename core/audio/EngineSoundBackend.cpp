/*
 * Passes sound calls on to the engine's current audio object, sending music and effect channels to
 * separate functions. It keeps no pointer or setting of its own: each call looks the object up
 * again and does nothing if there is none, so a volume or mute set too early is lost here.
 */
#include "core/audio/EngineSoundBackend.h"

#include "engine/audio/Audio.h"

namespace game {

void EngineSoundBackend::PlayMusic(const std::string& clip) {
    if (engine::Audio* a = engine::Audio::Current()) a->PlayMusic(clip);
}

void EngineSoundBackend::StopMusic() {
    if (engine::Audio* a = engine::Audio::Current()) a->StopMusic();
}

void EngineSoundBackend::PlayOneShot(SoundChannel channel, const std::string& clip) {
    engine::Audio* a = engine::Audio::Current();
    // Music is started through PlayMusic only, so a one-shot on that channel is ignored.
    if (!a || channel == SoundChannel::Music) return;
    a->PlayOneShot(EffectChannel(channel), clip);
}

void EngineSoundBackend::SetVolume(SoundChannel channel, float volume) {
    engine::Audio* a = engine::Audio::Current();
    if (!a) return;
    if (channel == SoundChannel::Music) {
        a->SetMusicVolume(volume);
    } else {
        a->SetEffectVolume(EffectChannel(channel), volume);
    }
}

void EngineSoundBackend::SetMute(SoundChannel channel, bool mute) {
    engine::Audio* a = engine::Audio::Current();
    if (!a) return;
    if (channel == SoundChannel::Music) {
        a->SetMusicMute(mute);
    } else {
        a->SetEffectMute(EffectChannel(channel), mute);
    }
}

}  // namespace game
