#pragma once
// The texts of the collection lists: capture chances, pet bonuses and counts, and the
// two-decimal form they share with the fish sizes. Pure functions.
#include <string>
#include <vector>

namespace game::collection {

// Two decimals, halves away from zero (2.125 -> "2.13").
std::string FormatF2(float v);

// The capture chance in percent as the capture test computes it, at most 100.
float CaptureChance(int fishingValue, int pet);
// "0.05%\n( 0.10% )": the base chance and the one used for the hero's fishing value.
std::string CaptureRateText(int fishingValue, int pet);
// The pet bonus of n pets: "体力 + 6" for kinds 0 to 7, "採掘力 x 5 %" for 8 to 15, an
// empty text for any other kind; statusNames are the eight status names in order.
std::string PetBonusText(int petKouka, int pets, const std::vector<std::string>& statusNames);
// "+ MAX" from 100 captures, else "+ " and the count.
std::string BossAmountText(int getAmount);
// "MAX" at or above the material limit, else "x " and the count.
std::string SozaiAmountText(int have, int limit);

}  // namespace game::collection
