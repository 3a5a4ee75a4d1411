/*
 * The tests play sounds by number through SoundManager and check what reaches a recording backend:
 * clips, volumes and mutes. The fixture gives the manager generated tables, so results don't
 * depend on the shipped data, and it sets the default backend before the manager exists. The table
 * parser is tested without an engine, and the last test sends the same calls through
 * engine::Audio. The default backend and the savedLevels function are static, so TearDown has to
 * restore them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/audio/SoundManager.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"

using namespace game;

namespace {

// Each clip name holds its group and index, so a recorded name shows which table entry was used.
// The sizes set the limits used below: music 12 and battle sound 15 are the first numbers out of
// range.
SoundTables Tables() {
    SoundTables t;
    for (int i = 0; i < 12; ++i) t.BGM.push_back("bgm" + std::to_string(i));
    for (int i = 0; i < 20; ++i) t.SystemSE.push_back("sys" + std::to_string(i));
    for (int i = 0; i < 19; ++i) t.LongSE.push_back("long" + std::to_string(i));
    for (int i = 0; i < 15; ++i) t.BattleSE.push_back("battle" + std::to_string(i));
    t.OtherSE = {"other0"};
    return t;
}

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept because one test replaces this static function; without the restore its levels
        // would leak into later tests.
        savedLevels = SoundManager::savedLevels;
        rec = std::make_shared<RecordingSoundBackend>();
        SoundManager::SetDefaultBackend(rec);
        auto* go = engine::GameObject::Create("SoundManager");
        go->SetTag("SoundManager");
        sm = go->AddComponent<SoundManager>();
        // Filled in after the component is added but before the first frame runs.
        sm->tables = Tables();
        game.RunFrames(1);
    }
    void TearDown() override {
        SoundManager::SetDefaultBackend(nullptr);
        SoundManager::savedLevels = savedLevels;
    }
    engine::Game game;
    std::shared_ptr<RecordingSoundBackend> rec;
    SoundManager* sm = nullptr;
    std::function<SoundManager::Levels()> savedLevels;
};

// Each step: at a frame, play a number in a group; the table says whether it sounded.
TEST_F(SoundManagerTest, ReplayGuardPerGroup) {
    struct Step {
        int frame;  // 60 fps frames after the start
        char group;
        int index;
        bool plays;
    };
    // At 60 fps, frame 3 is 0.05 s and frame 6 is 0.1 s. Long sound 4 plays at frame 3 and is
    // refused at frame 5, yet plays at frame 6, only 0.05 s after its own start: the routine begun
    // by long sound 0 at frame 0 clears the guard of the whole group.
    const Step steps[] = {
        {0, 's', 0, true},
        {0, 's', 0, false},  // same number, same frame: once
        {0, 's', 1, true},   // another number in the group
        {0, 'l', 0, true},
        {0, 'b', 0, true},   // groups don't hold each other back
        {3, 'l', 4, true},   // long: 4 at 0.05 s
        {5, 'l', 4, false},  // still guarded
        {6, 's', 1, true},   // 0.1 s after the first plays
        {6, 'l', 4, true},   // the 0 s routine cleared long's guard
        {7, 'b', -1, false},
        {7, 'b', 15, false},  // out of range
        {7, 'b', 14, true},
    };
    int frame = 0;
    for (const Step& s : steps) {
        // Step frames are absolute, so only the difference is run. Steps with the same frame
        // follow each other with no frame between them, which is what the same-frame guard needs.
        if (s.frame > frame) {
            game.RunFrames(s.frame - frame);
            frame = s.frame;
        }
        // A refused call adds no entry, so growth of the list tells whether the sound played.
        const size_t before = rec->plays.size();
        if (s.group == 's') sm->PlaySystemSE(s.index);
        if (s.group == 'l') sm->PlayLongSE(s.index);
        if (s.group == 'b') sm->PlayBattleSE(s.index);
        EXPECT_EQ(rec->plays.size() > before, s.plays)
            << "frame " << s.frame << " group " << s.group << " index " << s.index;
    }
}

TEST_F(SoundManagerTest, MusicKeepsPlayingUntilStopped) {
    sm->PlayBGM(3);
    // Asking for the music that is already playing must not restart it, hence one recorded play.
    sm->PlayBGM(3);
    EXPECT_EQ(rec->CountOf(SoundChannel::Music, "bgm3"), 1);
    sm->PlayBGM(12);  // past the table: ignored
    EXPECT_EQ(sm->currentMusicClip(), "bgm3");
    sm->StopBGM();
    EXPECT_EQ(sm->currentMusicClip(), "");
    // Stopping also forgets the current clip, so the same number starts again and the count
    // becomes 2.
    sm->PlayBGM(3);
    EXPECT_EQ(rec->CountOf(SoundChannel::Music, "bgm3"), 2);
}

TEST_F(SoundManagerTest, LevelZeroMutesAndKeepsTheVolume) {
    // Levels are tenths, music first and effects second: 7 gives 0.7 and 4 gives 0.4 on the effect
    // channels.
    sm->SetVolume(7, 4);
    EXPECT_FLOAT_EQ(rec->volume[0], 0.7f);
    EXPECT_FLOAT_EQ(rec->volume[static_cast<int>(SoundChannel::Other)], 0.4f);
    sm->SetVolume(0, 0);
    for (int ch = 0; ch < kSoundChannelCount; ++ch) EXPECT_TRUE(rec->mute[ch]) << ch;
    // Level 0 only mutes; the last volume above zero stays stored.
    EXPECT_FLOAT_EQ(sm->musicVolume(), 0.7f);
    sm->SetVolume(3, 10);
    EXPECT_FALSE(rec->mute[0]);
    EXPECT_FLOAT_EQ(rec->volume[0], 0.3f);
    EXPECT_FLOAT_EQ(rec->volume[static_cast<int>(SoundChannel::Battle)], 1.0f);
}

TEST_F(SoundManagerTest, StartAppliesSavedLevelsAndSecondCopyRemovesItself) {
    // The fixture's manager has already started with the former levels, so only a manager started
    // later can show 2 and 0.
    SoundManager::savedLevels = [] { return SoundManager::Levels{2, 0}; };
    auto* go = engine::GameObject::Create("SoundManager2");
    go->SetTag("SoundManager");
    go->AddComponent<SoundManager>();
    game.RunFrames(2);
    EXPECT_EQ(SoundManager::Instance(), sm);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("SoundManager").size(), 1u);

    auto* fresh = engine::GameObject::Create("SoundManager3");
    engine::GameObject::Destroy(sm->gameObject());
    // The old manager must be gone before the new one is tagged and added, or the new one would
    // count as a second copy and remove itself.
    game.RunFrames(1);
    fresh->SetTag("SoundManager");
    auto* s = fresh->AddComponent<SoundManager>();
    game.RunFrames(1);
    EXPECT_EQ(SoundManager::Instance(), s);
    EXPECT_TRUE(s->musicMuted() == false);
    EXPECT_FLOAT_EQ(s->musicVolume(), 0.2f);
    EXPECT_TRUE(s->effectMuted());
}

TEST(SoundTablesTest, ParseRejectsWrongShapes) {
    // A top-level array, a clip that is not text and broken JSON each give no tables at all, not
    // partly filled ones.
    EXPECT_FALSE(SoundTables::Parse("[1]").has_value());
    EXPECT_FALSE(SoundTables::Parse(R"({"BGM": [1]})").has_value());
    EXPECT_FALSE(SoundTables::Parse("{").has_value());
    // The empty name keeps its place, because a clip's position is its number; a group the text
    // leaves out is simply empty.
    auto t = SoundTables::Parse(R"({"BGM": ["a", ""], "OtherSE": ["b"]})");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->BGM.size(), 2u);
    EXPECT_TRUE(t->SystemSE.empty());
}

}  // namespace

namespace {
// The numbers the game plays must exist in the shipped tables.
TEST(SoundTablesTest, ShippedTablesCoverEveryNumberTheGamePlays) {
    auto t = SoundTables::LoadFile(std::string(VELMORA_SOURCE_DIR) + "/data/scenes/sounds.json");
    ASSERT_TRUE(t.has_value());
    // These are lower bounds: 78 entries cover music numbers 0 to 77, and the tables may grow
    // without breaking the test.
    EXPECT_GE(t->BGM.size(), 78u);  // every map's own music number
    EXPECT_GE(t->SystemSE.size(), 20u);
    EXPECT_GE(t->LongSE.size(), 19u);
    EXPECT_GE(t->BattleSE.size(), 15u);
}
}  // namespace

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace {
// On the engine's audio device each group has its own effect channel and the levels
// reach the device.
TEST(SoundManagerEngineTest, GroupsPlayOnTheirOwnChannels) {
    engine::Game game;
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // Taken before the move, because Audio owns the backend from then on; the pointer is valid as
    // long as audio lives.
    engine::RecordingAudioBackend* rec = backend.get();
    engine::Audio audio(std::move(backend));
    auto* go = engine::GameObject::Create("SoundManager");
    go->SetTag("SoundManager");
    auto* sm = go->AddComponent<SoundManager>();
    sm->tables = Tables();
    game.RunFrames(1);
    sm->PlaySystemSE(1);
    sm->PlayLongSE(2);
    sm->PlayBattleSE(3);
    sm->PlayOtherSEClip("fish.wav");
    // The effect channels are 0 for system, 1 for long, 2 for battle and 3 for other sounds.
    ASSERT_EQ(rec->effects(0).size(), 1u);
    EXPECT_EQ(rec->effects(0)[0].clip, "sys1");
    EXPECT_EQ(rec->effects(1)[0].clip, "long2");
    EXPECT_EQ(rec->effects(2)[0].clip, "battle3");
    EXPECT_EQ(rec->effects(3)[0].clip, "fish.wav");
    sm->SetVolume(4, 0);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.4f);
    EXPECT_TRUE(audio.effectMuted(2));
}
}  // namespace
