// Sound reaches a real audio device: the game runs with SDL's disk audio driver, which
// writes every mixed sample to a file in real time, and the file must hold the click of a
// button on the title and the home map's music.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "tests/scenario/Scenario.h"

namespace scenario {
namespace {

class SoundOutput : public Scenario {
protected:
    std::string file;

    void SetUp() override {
        Scenario::SetUp();
        file = (dir / "audio.raw").string();
        // The device opens with the game; these choose it (the test's own process).
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    void TearDown() override {
        Scenario::TearDown();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::unsetenv("SDL_DISKAUDIOFILE");
    }

    // Signed 16-bit samples written so far (the mixer's format).
    std::vector<int16_t> Samples() const {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int16_t> out(bytes.size() / 2);
        std::memcpy(out.data(), bytes.data(), out.size() * 2);
        return out;
    }
    // Samples louder than a faint hiss between from and the end.
    static size_t Loud(const std::vector<int16_t>& s, size_t from) {
        size_t n = 0;
        for (size_t i = from; i < s.size(); ++i) n += std::abs(static_cast<int>(s[i])) > 300 ? 1 : 0;
        return n;
    }
    // Lets the device write for a while of real time, the game running meanwhile.
    void Play(double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            app->game().RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
};

TEST_F(SoundOutput, AClickAndTheHomeMapsMusicGiveSamples) {
    StartServer();
    WriteSave([](game::SaveModel& s) { s.commonSaveData.isKiyaku = true; });
    velmora::GameApp::Options o;
    o.realAudio = true;  // the mixer on the audio device, as the window does
    Boot(o);
    ASSERT_TRUE(RunUntil([] { return ButtonOf("SlotButton")->interactable(); }, 5));
    Play(0.4);
    std::vector<int16_t> quiet = Samples();
    ASSERT_GT(quiet.size(), 44100u / 4) << "the disk device writes samples (SDL_AUDIODRIVER=disk)";
    EXPECT_EQ(Loud(quiet, 0), 0u) << "the title plays no music";

    // A button's click.
    ASSERT_TRUE(Press("SlotButton"));
    Play(0.4);
    EXPECT_GT(Loud(Samples(), quiet.size()), 200u) << "the click is heard";
    ASSERT_TRUE(Press("SlotCloseButton"));
    Play(0.6);

    // The home map's music, long after the clicks have ended.
    ASSERT_TRUE(Press("StartButton"));
    ASSERT_TRUE(RunUntil([] { return InMap(0); }, 20));
    Play(1.0);
    const size_t before = Samples().size();
    Play(0.6);
    std::vector<int16_t> music = Samples();
    ASSERT_GT(music.size(), before + 44100u / 2);
    EXPECT_GT(Loud(music, before), (music.size() - before) / 20) << "the music is heard";
}

}  // namespace
}  // namespace scenario
