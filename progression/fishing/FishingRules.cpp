/*
 * Computes fishing's draws, sizes, pay and texts, mostly from the values passed in; the table
 * lookups and DrawMaterialBite read shared state. The weights from CalculateWeightedProbabilities
 * have the form GetRandomFishByWeight takes, and sizes are whole hundredths of a centimetre
 * throughout, from FishSizeHundredths to the gold, experience, attention and text functions.
 */
#include "progression/fishing/FishingRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/masterdata/FishTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/TextFormat.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Random.h"
#include "progression/status/CollectionRules.h"

namespace game::fishing {

const FishSozaiData* FishRow(int n) {
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    if (!rm || !rm->fishTable || n < 0 || static_cast<size_t>(n) >= rm->fishTable->All().size()) return nullptr;
    return &rm->fishTable->All()[static_cast<size_t>(n)];
}

engine::SpritePtr FishSprite(int n) {
    const FishSozaiData* row = FishRow(n);
    if (!row || row->ImagePass.empty()) return nullptr;
    return engine::SpriteLibrary::Load(std::string(FishSozaiData::kSpriteFolder) + row->ImagePass);
}

std::vector<std::pair<int, float>> CalculateWeightedProbabilities(const std::vector<Candidate>& fish, int fishingPower) {
    std::vector<std::pair<int, float>> out;
    out.reserve(fish.size());
    for (const Candidate& c : fish) {
        // Adding in 64 bits keeps two large powers from overflowing int. At power 100, needs of
        // 100 and 400 give 1000 / 200 = 5 and 1000 / 500 = 2, so a lower need means a more
        // frequent bite. Nothing is filtered by power here; that is up to whoever fills the list.
        const int64_t sum = std::max<int64_t>(1, static_cast<int64_t>(fishingPower) + c.needPower);
        const float w = (1.0f / static_cast<float>(sum)) * 1000.0f;
        out.emplace_back(c.row, w);
    }
    return out;
}

int GetRandomFishByWeight(const std::vector<std::pair<int, float>>& weights, float u) {
    if (weights.empty()) return -1;
    float total = 0.0f;
    for (const auto& w : weights) total += w.second;
    const float r = total * u;
    float running = 0.0f;
    for (const auto& w : weights) {
        running += w.second;
        // With weights 5 and 2, u = 0.5 gives r = 3.5 and the first fish, while u = 0.8 gives 5.6
        // and the second.
        if (r <= running) return w.first;
    }
    return weights.back().first;
}

bool IsMaterialDraw(float kind) { return kind < kMaterialChance; }

bool DrawMaterialBite() { return IsMaterialDraw(engine::Random::Range(0.0f, 100.0f)); }

int FishSizeHundredths(float factor, int size, int fishingPower) {
    // Factor 1.5, size 20 and power 250 give 30 + 2.5 = 32.5 cm, returned as 3250.
    const float s = factor * static_cast<float>(size) + static_cast<float>(fishingPower) / 100.0f;
    const float hundredths = s * 100.0f;
    return engine::math::RoundHalfEven<int>(hundredths);
}

int64_t FishGold(int gotSize, float fishingGoldRate) {
    // The fraction of a centimetre is dropped before the rate applies: 3250 at rate 0.5 pays 1.5 x
    // 32 = 48.
    const int cm = gotSize / 100;
    const float gold = (1.0f + fishingGoldRate) * static_cast<float>(cm);
    return engine::math::TruncToInt<int64_t>(gold);
}

int FishExp(int gotSize) { return std::max(1, gotSize / 1000); }

float Attention(bool everCaught, int maxSize, int biteSize) {
    float a = 1.0f;
    if (!everCaught) a = 1.5f;
    if (biteSize > maxSize) a = 2.5f;
    return a;
}

std::string SizeText(int hundredths) {
    const float cm = static_cast<float>(hundredths) / 100.0f;
    char buf[32];
    // Without a format, to_chars writes the shortest digits that read back as the same float, so
    // 3250 gives 32.5 with no trailing zeros. It adds no terminator, which is why the string is
    // built from buf up to end.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, cm);
    if (ec != std::errc{}) return "cm";
    return std::string(buf, end) + "cm";
}

std::string MaxSizeText(int hundredths) {
    return Concat({"MAX: ", collection::FormatF2(static_cast<float>(hundredths) / 100.0f), "cm"});
}

}  // namespace game::fishing
