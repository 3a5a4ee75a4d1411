#pragma once
// The rules of the twenty artifacts as tables of rows: when each may be unlocked, the
// price bands of its next level, and the effect line of its row. The panel and its rows
// only read these; the effects themselves are applied where they act.
#include <cstdint>
#include <string>

namespace game {

class SaveSlot;

namespace artifact {

constexpr int COUNT = 20;

// What an unlock condition measures in the slot (or the hero).
enum class Measure {
    Gold,
    FishingCount,
    MadeDrills,
    StoryRank,
    Stone150Or102,
    GateTrips,
    LargestFish,
    DestroyedInCategory,
    HealItemsUsed,
    BankGold,
    AccessoryPlusTotal,
    HeldMaterials,
    HeroLevel,
    CapturedBosses
};

// Shown when the measure is strictly above the threshold.
struct UnlockRule {
    Measure measure;
    int argument;  // the stone category, where it applies
    int64_t threshold;
};
const UnlockRule& Unlock(int n);
int64_t Measured(const UnlockRule& rule, SaveSlot& slot, int heroLevel);
bool CanUnlock(int n, SaveSlot& slot, int heroLevel);

// A price band from a level on: k + (k/10)·L, k + m·k·L, a flat k, or a fixed
// (L − base) · step that no longer counts k.
struct PriceBand {
    enum Kind {
        Tenth,
        Times,
        Flat,
        Fixed
    } kind;
    int fromLevel;
    int64_t factor;  // m of Times, the step of Fixed
    int base;        // the base level of Fixed
};
// Price of the next level at stored level L; saturates at INT64_MAX instead of wrapping.
int64_t Price(int n, int64_t k, int level);
// The largest price: one that overflowed, never buyable.
constexpr int64_t PRICE_OVERFLOW = INT64_MAX;

// The effect line: name, a joiner, the value of the level, a suffix.
struct EffectRule {
    enum Kind {
        Level,
        Bomb,
        Heal
    } kind;
    const char* joiner;
    int64_t factor;
    const char* suffix;
};
std::string EffectText(int n, const std::string& name, int level);

// "x" + N0 price below the maximum, else "---"; "Lv." + L, else "Lv.MAX".
std::string PriceText(int n, int64_t k, int level, int maxLevel);
std::string LevelText(int level, int maxLevel);

}  // namespace artifact
}  // namespace game
