/*
 * Answers questions about an artifact by looking its number up in constant tables: whether it may
 * be unlocked, what its next level costs and how its effect reads. Unlocking compares one measured
 * value of the save slot or hero with a threshold. A price comes from the band its level falls in,
 * with saturating arithmetic. Nothing here changes the slot's gold, levels or unlock flags, which
 * is left to the caller.
 */
#include "progression/status/ArtifactRules.h"

#include <array>
#include <vector>

#include "core/save/SaveSlot.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Math.h"

namespace game::artifact {

namespace {

using M = Measure;

// The index is the artifact number, so the order must not change. Since the comparison is strict,
// each threshold is one below the amount needed: 9,999 asks for 10,000 gold, and 0 asks for at
// least one.
const std::array<UnlockRule, COUNT> kUnlock{{
    {M::Gold, 0, 9'999},
    {M::FishingCount, 0, 99},
    {M::MadeDrills, 0, 29},
    {M::StoryRank, 0, 0},
    {M::FishingCount, 0, 0},
    {M::Stone150Or102, 0, 0},
    {M::GateTrips, 0, 0},
    {M::LargestFish, 0, 11'999},
    {M::DestroyedInCategory, 2, 999},
    {M::DestroyedInCategory, 0, 9'999},
    {M::HealItemsUsed, 0, 999},
    {M::DestroyedInCategory, 0, 19'999},
    {M::DestroyedInCategory, 10, 999},
    {M::DestroyedInCategory, 11, 4'999},
    {M::BankGold, 0, 9'999'999'999},
    {M::BankGold, 0, 9'999'999'999},
    {M::AccessoryPlusTotal, 0, 19'999},
    {M::HeldMaterials, 0, 999'999},
    {M::HeroLevel, 0, 149},  // level 150 or more
    {M::CapturedBosses, 0, 1'999},
}};

using B = PriceBand;
// With k = 1,000, level 29 costs 1,000 + 100 × 29 = 3,900, level 30 costs 1,000 + 1,000 × 30 =
// 31,000, and level 100 costs 1,000 + 10,000 × 100 = 1,001,000.
const std::vector<PriceBand> kCommonBands{{B::Tenth, 0, 0, 0}, {B::Times, 30, 1, 0}, {B::Times, 100, 10, 0}};

// Bands per artifact, in ascending level order; artifacts not listed use kCommonBands.
const std::vector<PriceBand>& Bands(int n) {
    // Built once on first use: every artifact first gets the common bands, then the exceptions
    // replace theirs whole.
    static const std::array<std::vector<PriceBand>, COUNT> table = [] {
        std::array<std::vector<PriceBand>, COUNT> t;
        for (auto& b : t) b = kCommonBands;
        t[0] = {{B::Tenth, 0, 0, 0}, {B::Times, 30, 1, 0}, {B::Times, 100, 500, 0}};
        t[2] = {{B::Tenth, 0, 0, 0}, {B::Times, 30, 1, 0}, {B::Times, 50, 1000, 0}};
        // The last band drops k: level 200 costs (200 − 199) × 10,000,000,000 and level 201 twice
        // that.
        t[3] = {{B::Tenth, 0, 0, 0}, {B::Times, 30, 1, 0}, {B::Times, 100, 10, 0}, {B::Fixed, 200, 10'000'000'000, 199}};
        t[5] = {{B::Tenth, 0, 0, 0}, {B::Times, 30, 1, 0}, {B::Times, 200, 500, 0}, {B::Times, 1000, 3000, 0}};
        t[9] = {{B::Tenth, 0, 0, 0}, {B::Times, 30, 1, 0}, {B::Times, 100, 10, 0}, {B::Times, 300, 10'000, 0}};
        // A single band from level 0, so the gentle tenth step applies at every level.
        t[14] = {{B::Tenth, 0, 0, 0}};
        t[15] = {{B::Tenth, 0, 0, 0}};
        t[19] = {{B::Flat, 0, 0, 0}};
        return t;
    }();
    return table[static_cast<size_t>(n)];
}

using E = EffectRule;
// Indexed by artifact number like kUnlock. Bomb and Heal compute their value without the factor,
// hence the 0 in those rows.
const std::array<EffectRule, COUNT> kEffects{{
    {E::Level, " x ", 1, "%"},
    {E::Level, " + ", 1, ""},
    {E::Level, " + ", 1, ""},
    {E::Bomb, " + ", 0, ""},
    {E::Level, " + ", 20, ""},
    {E::Level, " + ", 1, ""},
    {E::Level, " + ", 1, ""},
    {E::Level, " + ", 1, ""},
    {E::Level, " + ", 1, ""},
    {E::Level, " + ", 100, ""},
    {E::Heal, " + ", 0, ""},
    {E::Level, " + ", 3, "%"},
    {E::Level, " + ", 1, ""},
    {E::Level, " + ", 30, ""},
    {E::Level, " + ", 1, "%"},
    {E::Level, " + ", 1, "%"},
    {E::Level, " + ", 1, "%"},
    {E::Level, " + ", 10, "%"},
    {E::Level, " Lv.", 1, ""},
    {E::Level, " + ", 10, ""},
}};

bool InRange(int n) { return n >= 0 && n < COUNT; }

}  // namespace

// A number out of range falls back to row 0 so that the reference is valid; CanUnlock rejects such
// numbers before it gets here.
const UnlockRule& Unlock(int n) { return kUnlock[static_cast<size_t>(InRange(n) ? n : 0)]; }

int64_t Measured(const UnlockRule& rule, SaveSlot& s, int heroLevel) {
    switch (rule.measure) {
        case M::Gold: return s.gold;
        case M::FishingCount: return s.totalFishingCount;
        case M::MadeDrills: return s.makeDrillAmount;
        case M::StoryRank: return s.storyRank;
        case M::Stone150Or102:
            // A yes or no condition becomes 1 or 0, so it fits the same test against a threshold
            // of 0.
            return (s.GetStoneData(150).destroyAmount > 0 || s.GetStoneData(102).destroyAmount > 0) ? 1 : 0;
        case M::GateTrips: return s.useGateAmount;
        case M::LargestFish: {
            auto [fish, row] = s.GetLargestFishWithIndex();
            return fish && row >= 0 ? fish->maxSize : -1;  // no fish: below every threshold
        }
        case M::DestroyedInCategory: return s.GetCategoryDestroyAmount(rule.argument);
        case M::HealItemsUsed: return s.GetItemData(0).useAmount;
        case M::BankGold: return s.bankGold;
        case M::AccessoryPlusTotal: return s.GetAcceTotalPlusAmount();
        case M::HeldMaterials: return s.GetTotalSozaiAmount();
        case M::HeroLevel: return heroLevel;
        case M::CapturedBosses: return s.GetBossAmount();
    }
    return 0;
}

bool CanUnlock(int n, SaveSlot& slot, int heroLevel) {
    if (!InRange(n)) return false;
    const UnlockRule& r = Unlock(n);
    return Measured(r, slot, heroLevel) > r.threshold;
}

int64_t Price(int n, int64_t k, int level) {
    if (!InRange(n)) return PRICE_OVERFLOW;
    using engine::math::SaturatingAdd;
    using engine::math::SaturatingMul;
    const std::vector<PriceBand>& bands = Bands(n);
    const PriceBand* band = &bands.front();
    // The last band whose fromLevel is reached wins, which is why bands must ascend. A level below
    // them all keeps the first band.
    for (const PriceBand& b : bands) {
        if (level >= b.fromLevel) band = &b;
    }
    const int64_t L = level;
    switch (band->kind) {
        // The division is in integers and comes first: k = 25 at level 3 gives 25 + 2 × 3 = 31,
        // and a k below 10 never rises in this band.
        case B::Tenth: return SaturatingAdd(k, SaturatingMul(k / 10, L));
        // Both products and the sum saturate, so an overflow at any step ends at PRICE_OVERFLOW
        // for positive inputs.
        case B::Times: return SaturatingAdd(k, SaturatingMul(SaturatingMul(band->factor, k), L));
        case B::Flat: return k;
        case B::Fixed: return SaturatingMul(L - band->base, band->factor);
    }
    return PRICE_OVERFLOW;
}

std::string EffectText(int n, const std::string& name, int level) {
    if (!InRange(n)) return name;
    const EffectRule& e = kEffects[static_cast<size_t>(n)];
    const int64_t L = level;
    int64_t value = 0;
    switch (e.kind) {
        // Artifact 11 at level 5 has factor 3, so its name is followed by " + 15%".
        case E::Level: value = engine::math::SaturatingMul(e.factor, L); break;
        // The two pieces meet at level 200, where both give 6,000; beyond it each level adds 1,000
        // instead of 30, so level 201 gives 7,000.
        case E::Bomb: value = L <= 200 ? 30 * L : 1000 * L - 194'000; break;
        case E::Heal: value = HeaderPanel::GetHeelAddAmount(level); break;
    }
    return Concat({name, e.joiner, std::to_string(value), e.suffix});
}

std::string PriceText(int n, int64_t k, int level, int maxLevel) {
    if (level >= maxLevel) return "---";
    return Concat({"x", FormatN0(Price(n, k, level))});
}

std::string LevelText(int level, int maxLevel) {
    return level >= maxLevel ? std::string("Lv.MAX") : Concat({"Lv.", std::to_string(level)});
}

}  // namespace game::artifact
