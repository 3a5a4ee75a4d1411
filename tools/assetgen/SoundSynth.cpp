/*
 * Builds short game sounds by adding enveloped tones and noise bursts into a float buffer, then
 * converting it to 16-bit samples. A clip function sizes the buffer, derives pitch, length and
 * waveform from its number, layers voices that may overlap, and passes the sum to ToPcm. Where a
 * clip makes random choices, its generator is seeded from the number, so adding or moving a draw
 * changes the later ones. EncodeWav puts a header before the samples and SaveWav writes the bytes
 * to disk.
 */
#include "tools/assetgen/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x2545F4914F6CDD1Dull + 0x9E3779B97F4A7C15ull) {}
    uint64_t Next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Both ends are included, so hi must not be below lo: hi == lo - 1 would divide by zero.
    int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
    double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

private:
    uint64_t s_;
};

// Mixes a voice into a float buffer: wave 0 square, 1 triangle, 2 sine, 3 saw.
void Tone(std::vector<float>& buf, double start, double length, double freq, double freqEnd, int wave,
          double volume, double attack = 0.005) {
    // Start and length are in seconds and must not be negative, as they are cast to an unsigned
    // count. A voice that runs past the buffer is cut off there.
    size_t s0 = static_cast<size_t>(start * SoundSynth::kRate);
    size_t n = static_cast<size_t>(length * SoundSynth::kRate);
    double phase = 0;
    for (size_t i = 0; i < n && s0 + i < buf.size(); ++i) {
        double t = static_cast<double>(i) / static_cast<double>(n);
        double f = freq + (freqEnd - freq) * t;
        // Phase is summed sample by sample so a glide from freq to freqEnd stays continuous; only
        // its fraction p picks the place in the wave.
        phase += f / SoundSynth::kRate;
        double p = phase - std::floor(phase);
        double v;
        switch (wave) {
            case 0: v = p < 0.5 ? 0.6 : -0.6; break;
            case 1: v = 4.0 * std::fabs(p - 0.5) - 1.0; break;
            case 2: v = std::sin(2 * kPi * p); break;
            default: v = (2.0 * p - 1.0) * 0.7; break;
        }
        double sec = static_cast<double>(i) / SoundSynth::kRate;
        // A short ramp up, then a fall that nears zero at the voice's end, which avoids clicks.
        // Halfway through, past the attack, the level is 0.5 * 0.85 = 0.425.
        double env = std::min(1.0, sec / attack) * (1.0 - t) * (1.0 - t * 0.3);
        buf[s0 + i] += static_cast<float>(v * env * volume);
    }
}

// A simple low-pass: each output blends a random value with the previous output. A smooth of 0
// leaves raw hiss, while values near 1 sound duller and quieter.
void Noise(std::vector<float>& buf, Rng& rng, double start, double length, double volume, double smooth) {
    size_t s0 = static_cast<size_t>(start * SoundSynth::kRate);
    size_t n = static_cast<size_t>(length * SoundSynth::kRate);
    double last = 0;
    for (size_t i = 0; i < n && s0 + i < buf.size(); ++i) {
        double t = static_cast<double>(i) / static_cast<double>(n);
        double x = rng.Unit() * 2.0 - 1.0;
        last = last * smooth + x * (1.0 - smooth);
        buf[s0 + i] += static_cast<float>(last * (1.0 - t) * (1.0 - t) * volume);
    }
}

// Overlapping voices can add up past 1, so the sum is clamped before scaling: 1.3 becomes 1.0 and
// then 30000, inside the 16-bit range.
std::vector<int16_t> ToPcm(const std::vector<float>& buf) {
    std::vector<int16_t> out(buf.size());
    for (size_t i = 0; i < buf.size(); ++i) {
        double v = std::clamp(static_cast<double>(buf[i]), -1.0, 1.0);
        out[i] = static_cast<int16_t>(std::lround(v * 30000.0));
    }
    return out;
}

// Semitone 0 is 220 Hz and twelve steps double it, so 12 gives 440 and -12 gives 110.
double Note(int semitone) { return 220.0 * std::pow(2.0, semitone / 12.0); }

}  // namespace

std::vector<int16_t> SoundSynth::Music(int number) {
    Rng rng(static_cast<uint64_t>(number) + 1000);
    static const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
    // For number 11 the || skips this draw, and the fixed beats of 10 and 11 skip another, which
    // shifts the random values used by the choices below.
    bool minor = number == 11 || rng.Int(0, 2) == 0;
    const int* scale = minor ? kMinor : kMajor;
    int key = rng.Int(-5, 6);
    double beat = number == 11 ? 0.16 : number == 10 ? 0.32
                                                     : 0.2 + 0.02 * rng.Int(0, 4);
    int steps = 16;
    double length = beat * steps * 1.0;
    std::vector<float> buf(static_cast<size_t>(length * kRate) + 1, 0.0f);
    int leadWave = rng.Int(0, 3);
    int degree = rng.Int(0, 6);
    int chordRoots[4] = {0, rng.Int(3, 5), rng.Int(1, 5), 4};
    for (int s = 0; s < steps; ++s) {
        double t = s * beat;
        if (s % 4 == 0) {  // bass on each bar of four steps
            int root = chordRoots[(s / 4) % 4];
            Tone(buf, t, beat * 3.8, Note(key + scale[root % 7] - 12), Note(key + scale[root % 7] - 12), 1, 0.32);
        }
        if (rng.Int(0, 5) != 0) {  // melody with a few rests
            degree = std::clamp(degree + rng.Int(-2, 2), 0, 13);
            // Degrees 0 to 13 span two octaves: in major, degree 9 is scale[2] + 12, or 16
            // semitones above the key.
            int semi = key + scale[degree % 7] + 12 * (degree / 7);
            double len = beat * (rng.Int(0, 3) == 0 ? 2.0 : 0.95);
            Tone(buf, t, len, Note(semi), Note(semi), leadWave, 0.22);
        }
        if (number == 11 || s % 2 == 0) {  // a soft tick keeps the beat
            // The tick has its own generator, so changing it leaves the melody's draws alone.
            Rng hat(static_cast<uint64_t>(number * 100 + s));
            Noise(buf, hat, t, 0.03, 0.12, 0.2);
        }
    }
    return ToPcm(buf);
}

std::vector<int16_t> SoundSynth::SystemEffect(int number) {
    double len = 0.08 + 0.01 * (number % 5);
    // Twice len leaves room for the longest voices, which end at 1.5 * len. Number 2 has len 0.1
    // and f 590, so it plays 590 Hz for 0.05 s, then 885 Hz for 0.1 s.
    std::vector<float> buf(static_cast<size_t>(len * 2 * kRate), 0.0f);
    double f = 500.0 + 45.0 * number;
    switch (number % 4) {
        case 0: Tone(buf, 0, len, f, f, 0, 0.4); break;        // blip
        case 1: Tone(buf, 0, len, f * 1.5, f, 1, 0.5); break;  // down
        case 2:
            Tone(buf, 0, len / 2, f, f, 0, 0.4);
            Tone(buf, len / 2, len, f * 1.5, f * 1.5, 0, 0.4);
            break;
        default: Tone(buf, 0, len * 1.5, f, f * 2, 2, 0.6); break;  // rising
    }
    return ToPcm(buf);
}

std::vector<int16_t> SoundSynth::LongEffect(int number) {
    double len = 0.4 + 0.05 * (number % 8);
    std::vector<float> buf(static_cast<size_t>((len + 0.2) * kRate), 0.0f);
    Rng rng(static_cast<uint64_t>(number) + 2000);
    double base = 300.0 + 30.0 * number;
    int kind = number % 3;
    if (kind == 0) {  // arpeggio
        int notes = 3 + number % 3;
        for (int i = 0; i < notes; ++i)
            Tone(buf, i * len / notes, len / notes * 1.6, base * std::pow(2.0, (i * 4 % 12) / 12.0),
                 base * std::pow(2.0, (i * 4 % 12) / 12.0), rng.Int(0, 2), 0.35);
    } else if (kind == 1) {  // sweep
        // Odd numbers fall and even ones rise: 1 goes from 330 to 132 Hz, 4 from 420 to 1050 Hz.
        Tone(buf, 0, len, base, base * (number % 2 ? 0.4 : 2.5), 3, 0.45);
    } else {  // whoosh with a tone under it
        Noise(buf, rng, 0, len, 0.5, 0.85);
        Tone(buf, 0, len, base * 0.5, base * 0.8, 2, 0.35);
    }
    return ToPcm(buf);
}

std::vector<int16_t> SoundSynth::BattleEffect(int number) {
    double len = 0.1 + 0.02 * (number % 6);
    std::vector<float> buf(static_cast<size_t>((len + 0.05) * kRate), 0.0f);
    Rng rng(static_cast<uint64_t>(number) + 3000);
    double smooth = 0.1 + 0.06 * number;  // higher numbers sound duller
    // The cap matters from number 15, where smooth reaches 1.0 and the filter would let no noise
    // through.
    Noise(buf, rng, 0, len, 0.7, std::min(0.95, smooth));
    Tone(buf, 0, len * 0.7, 180.0 + 40.0 * number, 60.0 + 10.0 * number, number % 2 ? 0 : 1, 0.4);
    return ToPcm(buf);
}

std::vector<int16_t> SoundSynth::FishingEffect(int number) {
    std::vector<float> buf(static_cast<size_t>(0.6 * kRate), 0.0f);
    Rng rng(static_cast<uint64_t>(number) + 4000);
    switch (number) {
        case 0:
            Noise(buf, rng, 0.0, 0.18, 0.35, 0.5);
            Noise(buf, rng, 0.22, 0.25, 0.6, 0.85);
            break;
        case 1:
            Noise(buf, rng, 0.0, 0.2, 0.6, 0.8);
            Tone(buf, 0.12, 0.14, Note(12), Note(12), 2, 0.35);
            Tone(buf, 0.24, 0.3, Note(19), Note(19), 2, 0.35);
            break;
        default:
            Tone(buf, 0.0, 0.35, Note(7), Note(-5), 1, 0.35);
            break;
    }
    return ToPcm(buf);
}

std::vector<uint8_t> SoundSynth::EncodeWav(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { out.push_back(static_cast<uint8_t>(v)); out.push_back(static_cast<uint8_t>(v >> 8)); };
    auto tag = [&](const char* text) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(text[i])); };
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    // The RIFF size counts the bytes after itself: 36 of header plus the data. For 100 samples
    // that is 236, in a file of 244 bytes.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    return out;
}

bool SoundSynth::SaveWav(const std::string& path, const std::vector<int16_t>& samples) {
    std::vector<uint8_t> bytes = EncodeWav(samples);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first in the test so the file is closed even after a short write, and a failed
    // flush counts as failure. A failed save can leave a partial file at path.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

}  // namespace assetgen
