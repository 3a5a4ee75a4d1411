#pragma once
// The part of the hero's status that the accessory effects write: the eight status values
// and the effect rates, with the function that sets the current hit points. A plain record:
// the hero's status manager owns one, resets it at the start of every status computation
// (ResetRates, and currentStatus from the base points, the drill in hand and the artifact
// additions) and reads it back after the accessories.
#include <array>
#include <functional>

#include "engine/runtime/Seam.h"

namespace game {

struct HeroStatusValues {
    std::array<int, 8> currentStatus{};  // status order: Health, Mining, ..., Fishing
    float expRate = 1.0f;                // experience gain factor
    float duraRate = 0.0f;               // share of the drill wear saved per attack (at most 0.99)
    float stoneKillRate = 0.0f;
    float enemyKillRate = 0.0f;
    float bossKillRate = 0.0f;
    float lastAtkBombRate = 0.0f;
    float fishingGoldRate = 0.0f;
    float bombDamageDecRate = 0.0f;
    int bombAddRange = 0;  // added to the bomb size 3
    // HeroStatusManager::SetCurrentHP (sets the hit points and refreshes their display);
    // nothing while unset.
    engine::Seam<void(int amount)> setCurrentHP{"HeroStatusValues.setCurrentHP"};

    // Adds element by element, each sum saturated to 32 bits.
    void AddCurrentStatus(const std::array<int, 8>& addStatusList);
    void SetCurrentHP(int amount) const {
        if (setCurrentHP) setCurrentHP(amount);
    }
    // The start values of a computation: expRate 1, every other rate 0, bombAddRange 0.
    void ResetRates();
};

}  // namespace game
