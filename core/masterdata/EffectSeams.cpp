/*
 * Defines the replaceable functions through which effect code reaches the save slot, the hero's
 * values and random numbers, with the engine's random source as fallback.
 */
#include "core/masterdata/EffectSeams.h"

#include "engine/runtime/Random.h"

namespace game {

namespace {
// The two wrappers give the integer and float forms of Range distinct names that a seam can hold.
int EngineRange(int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); }
float EngineRangeF(float min, float maxInclusive) { return engine::Random::Range(min, maxInclusive); }
}  // namespace

engine::Seam<SaveSlot*()> EffectSeams::slot{"EffectSeams.slot"};
engine::Seam<HeroStatusValues*()> EffectSeams::heroStatus{"EffectSeams.heroStatus"};
engine::Seam<int(int, int)> EffectSeams::randomRange{"EffectSeams.randomRange", EngineRange};
engine::Seam<float(float, float)> EffectSeams::randomRangeF{"EffectSeams.randomRangeF", EngineRangeF};

int EffectSeams::RandomRange(int min, int maxExclusive) {
    // Clearing the seam does not stop the draws; they go straight to the engine.
    return randomRange ? randomRange(min, maxExclusive) : EngineRange(min, maxExclusive);
}

float EffectSeams::RandomRangeF(float min, float maxInclusive) {
    return randomRangeF ? randomRangeF(min, maxInclusive) : EngineRangeF(min, maxInclusive);
}

void EffectSeams::ResetForTests() {
    slot = nullptr;
    heroStatus = nullptr;
    randomRange = EngineRange;
    randomRangeF = EngineRangeF;
}

}  // namespace game
