#pragma once
// The numbers of fishing and of the collection lists: which fish bites and how often,
// its size, pay and experience, the attention mark of a bite, and the texts of sizes.
// Pure functions, so every rule can be tested alone.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

namespace game {

class FishSozaiData;

namespace fishing {

// The fish table's row n (nullptr outside the table or before it is loaded) and its
// picture.
const FishSozaiData* FishRow(int n);
engine::SpritePtr FishSprite(int n);

// A fish that may bite: its table row and the power it needs.
struct Candidate {
    int row = 0;
    int needPower = 0;
};

// One weight per candidate, in list order: (1 / max(1, P + NeedPower)) x 1000 in single
// precision (a sum of 0 or less would give an infinite or NaN weight).
std::vector<std::pair<int, float>> CalculateWeightedProbabilities(const std::vector<Candidate>& fish, int fishingPower);
// The fish whose running sum of weights first reaches r = total x u (u from [0, 1], taken
// as a float); the last one when rounding leaves none; -1 for an empty list.
int GetRandomFishByWeight(const std::vector<std::pair<int, float>>& weights, float u);

// What a bite brings: a float drawn from [0, 100] below kMaterialChance makes the catch a
// material of the spot, one time in five; else a fish.
inline constexpr float kMaterialChance = 20.0f;
bool IsMaterialDraw(float kind);
// Draws the kind from the engine's random source (one draw) and tells whether it is a
// material.
bool DrawMaterialBite();

// (factor x Size + P / 100) centimetres, in hundredths rounded half to even.
int FishSizeHundredths(float factor, int size, int fishingPower);
// Gold of a catch: truncation of (1 + rate) x whole centimetres, in single precision.
int64_t FishGold(int gotSize, float fishingGoldRate);
// Experience of a catch: one point per 10 cm, at least 1.
int FishExp(int gotSize);
// The attention mark of a bite: 1.5 for a species never caught, 2.5 above its record
// (which a species never caught, record 0, always is), else 1.
float Attention(bool everCaught, int maxSize, int biteSize);

// A size in hundredths as the collection row shows it: "32.5cm", "32cm", "123.45cm".
std::string SizeText(int hundredths);
// The detail's size: "MAX: 32.50cm".
std::string MaxSizeText(int hundredths);

}  // namespace fishing
}  // namespace game
