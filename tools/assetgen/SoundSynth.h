#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Synthesises the game's music loops and effects as 16-bit mono WAV at 22,050 Hz.
// Every clip depends only on its group and number.
class SoundSynth {
public:
    static constexpr int kRate = 22050;

    static std::vector<int16_t> Music(int number);
    static std::vector<int16_t> SystemEffect(int number);
    static std::vector<int16_t> LongEffect(int number);
    static std::vector<int16_t> BattleEffect(int number);
    // The fishing clips: 0 the cast (a swish and a splash), 1 the catch (a splash and
    // a rising chime), 2 the stop (a falling reel-in).
    static std::vector<int16_t> FishingEffect(int number);

    static std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples);
    static bool SaveWav(const std::string& path, const std::vector<int16_t>& samples);
};

}  // namespace assetgen
