/*
 * Drives Audio through a recording backend and checks the events it leaves, so no sound is needed.
 * The fixture hands the backend to Audio and keeps a raw pointer to it, through which the tests
 * read back kinds, volumes and times.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/runtime/Game.h"

using namespace engine;
using Kind = RecordingAudioBackend::Kind;

namespace {

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        auto b = std::make_unique<RecordingAudioBackend>();
        // Taken before the move, which leaves b empty. Ownership passes to Audio, so rec must not
        // be used after audio is gone.
        rec = b.get();
        audio = std::make_unique<Audio>(std::move(b));
    }
    Game game;
    RecordingAudioBackend* rec;
    std::unique_ptr<Audio> audio;
};

TEST_F(AudioTest, EffectChannelsOverlapWithTheirOwnVolumeAndMute) {
    audio->SetEffectVolume(1, 0.4f);
    audio->SetEffectVolume(2, 7.0f);  // clamped
    audio->PlayOneShot(1, "se/hit.wav");
    game.Advance(0.1);
    audio->PlayOneShot(1, "se/hit.wav");  // overlaps the first, no restart
    audio->PlayOneShot(2, "se/coin.ogg");
    audio->SetEffectMute(3, true);
    audio->PlayOneShot(3, "se/muted.wav");
    audio->PlayOneShot(4, "se/nochannel.wav");
    audio->PlayOneShot(-1, "se/nochannel.wav");

    auto ch1 = rec->effects(1);
    ASSERT_EQ(ch1.size(), 2u);
    EXPECT_FLOAT_EQ(ch1[0].volume, 0.4f);
    EXPECT_LT(ch1[0].time, ch1[1].time);
    ASSERT_EQ(rec->effects(2).size(), 1u);
    EXPECT_FLOAT_EQ(rec->effects(2)[0].volume, 1.0f);
    EXPECT_TRUE(rec->effects(3).empty());
    // Two on channel 1 and one on channel 2; muted channel 3 and the channels 4 and -1 leave
    // nothing.
    EXPECT_EQ(rec->effects().size(), 3u);

    audio->SetEffectMute(3, false);  // unmuting gives back the volume it had
    EXPECT_FLOAT_EQ(rec->events().back().volume, 1.0f);
}

TEST_F(AudioTest, MusicLoopsOnOneChannelAndKeepsPlayingTheSameClip) {
    audio->PlayMusic("bgm/title.ogg");
    audio->PlayMusic("bgm/title.ogg");  // same clip: no restart
    audio->SetMusicVolume(0.5f);
    audio->SetMusicMute(true);
    audio->PlayMusic("bgm/field.ogg");  // switches, silent while muted
    audio->SetMusicMute(false);
    audio->StopMusic();
    std::vector<std::pair<Kind, float>> got;
    for (auto& e : rec->events()) got.push_back({e.kind, e.volume});
    // The repeated title clip adds no event. Muting shows up as volume 0, the field clip starts at
    // 0, and unmuting brings back 0.5.
    std::vector<std::pair<Kind, float>> want = {{Kind::Music, 1.0f}, {Kind::MusicVolume, 0.5f}, {Kind::MusicVolume, 0.0f}, {Kind::Music, 0.0f}, {Kind::MusicVolume, 0.5f}, {Kind::StopMusic, 0.0f}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(audio->currentMusic(), "");
}

}  // namespace
