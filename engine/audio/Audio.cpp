/*
 * Keeps the volume and mute settings and passes the backend one effective volume, 0 when muted.
 * The set volume survives a mute, so unmuting restores it without the caller storing anything. Bad
 * channels and empty clip names are stopped here and do not reach the backend.
 */
#include "engine/audio/Audio.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/runtime/Math.h"

namespace engine {
namespace {
// The newest instance is the current one; each remembers its predecessor, which becomes current
// again when the newest is destroyed.
Audio* g_current = nullptr;
// NaN is handled apart because comparisons with it are false, so a plain clamp could let it
// through.
float ClampVol(float v) { return std::isnan(v) ? 0.0f : math::Clamp01(v); }
}  // namespace

// A null backend is replaced by a recording one, so backend_ can be used everywhere without a
// check.
Audio::Audio(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>()), previous_(g_current) {
    g_current = this;
}
Audio::~Audio() {
    if (g_current == this) g_current = previous_;
}
Audio* Audio::Current() { return g_current; }

bool Audio::ValidChannel(int c) {
    if (c >= 0 && c < kEffectChannels) return true;
    spdlog::warn("sound effect channel {} does not exist", c);
    return false;
}

float Audio::EffectiveEffect(int c) const {
    return effectMuted_[static_cast<size_t>(c)] ? 0.0f : effectVolume_[static_cast<size_t>(c)];
}

void Audio::PlayMusic(const std::string& clip) {
    if (clip.empty()) return;
    if (clip == music_) return;
    music_ = clip;
    // Muted music is still started, at volume 0, so unmuting later lets it be heard without
    // another PlayMusic.
    backend_->PlayMusic(clip, musicMuted_ ? 0.0f : musicVolume_);
}

void Audio::StopMusic() {
    if (music_.empty()) return;
    // Clearing the name also lets the same clip start again, which PlayMusic would otherwise
    // ignore as already playing.
    music_.clear();
    backend_->StopMusic();
}

void Audio::PlayOneShot(int channel, const std::string& clip) {
    if (!ValidChannel(channel) || clip.empty()) return;
    float v = EffectiveEffect(channel);
    if (v <= 0.0f) return;  // a muted channel plays nothing
    backend_->PlayEffect(channel, clip, v);
}

void Audio::StopEffects(int channel) {
    if (ValidChannel(channel)) backend_->StopEffects(channel);
}

void Audio::SetMusicVolume(float v) {
    musicVolume_ = ClampVol(v);
    backend_->SetMusicVolume(musicMuted_ ? 0.0f : musicVolume_);
}

void Audio::SetMusicMute(bool m) {
    musicMuted_ = m;
    backend_->SetMusicVolume(musicMuted_ ? 0.0f : musicVolume_);
}

void Audio::SetEffectVolume(int channel, float v) {
    if (!ValidChannel(channel)) return;
    effectVolume_[static_cast<size_t>(channel)] = ClampVol(v);
    backend_->SetEffectVolume(channel, EffectiveEffect(channel));
}

// Returns the set volume even while the channel is muted; a bad channel gives 0 without a log
// line.
float Audio::effectVolume(int channel) const {
    return channel >= 0 && channel < kEffectChannels ? effectVolume_[static_cast<size_t>(channel)] : 0.0f;
}

void Audio::SetEffectMute(int channel, bool m) {
    if (!ValidChannel(channel)) return;
    effectMuted_[static_cast<size_t>(channel)] = m;
    backend_->SetEffectVolume(channel, EffectiveEffect(channel));
}

bool Audio::effectMuted(int channel) const {
    return channel >= 0 && channel < kEffectChannels && effectMuted_[static_cast<size_t>(channel)];
}

}  // namespace engine
