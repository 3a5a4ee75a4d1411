/*
 * Turns raw counts, rates and bonus kinds into the texts of the collection rows, reading no save
 * data, so callers pass in the current values.
 */
#include "progression/status/CollectionRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Math.h"
#include "field/stones/StoneRewards.h"

namespace game::collection {

// Works on whole hundredths and splits off the sign first: -1.25 becomes -125, then "-", 1 and 25.
// A value such as -0.004 rounds to 0 and prints "0.00" without a minus.
std::string FormatF2(float v) {
    const double scaled = std::round(static_cast<double>(v) * 100.0);  // halves away from zero
    const int64_t n = engine::math::TruncToInt<int64_t>(scaled);
    const int64_t whole = (n < 0 ? -n : n) / 100;
    const int64_t frac = (n < 0 ? -n : n) % 100;
    std::string s = n < 0 ? "-" : "";
    s += std::to_string(whole);
    s += '.';
    if (frac < 10) s += '0';
    s += std::to_string(frac);
    return s;
}

float CaptureChance(int fishingValue, int pet) {
    // The same single-precision value the capture test draws against.
    return std::min(100.0f, StoneRewards::PetThreshold(fishingValue, pet));
}

std::string CaptureRateText(int fishingValue, int pet) {
    // pet counts ten-thousandths of a percent, so 500 gives a base of 0.05%.
    const float base = static_cast<float>(pet) / 10000.0f;
    return Concat({FormatF2(base), "%\n( ", FormatF2(CaptureChance(fishingValue, pet)), "% )"});
}

std::string PetBonusText(int petKouka, int pets, const std::vector<std::string>& statusNames) {
    auto name = [&](int k) { return k >= 0 && static_cast<size_t>(k) < statusNames.size() ? statusNames[static_cast<size_t>(k)] : std::string(); };
    // Kinds 0 to 7 add 3 per pet, in 64 bits so that the product cannot overflow. Kinds 8 to 15
    // reuse the same eight names as percentages: kind 9 picks name 1. A name missing from the list
    // comes out empty.
    if (petKouka >= 0 && petKouka <= 7) return Concat({name(petKouka), " + ", std::to_string(3LL * pets)});
    if (petKouka >= 8 && petKouka <= 15) return Concat({name(petKouka - 8), " x ", std::to_string(pets), " %"});
    return {};
}

std::string BossAmountText(int getAmount) {
    return getAmount >= ResourcesMaster::MAX_BOSS_AMOUNT ? std::string("+ MAX") : Concat({"+ ", std::to_string(getAmount)});
}

std::string SozaiAmountText(int have, int limit) {
    return have >= limit ? std::string("MAX") : Concat({"x ", std::to_string(have)});
}

}  // namespace game::collection
