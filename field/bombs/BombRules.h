#pragma once
// The numbers of bombs: blast damage, reach, the hero's own damage, the fuse and how many
// a confirmation makes. Pure functions, so that the tables can be checked directly.
#include <cstdint>
#include <vector>

#include "engine/runtime/Math.h"

namespace game::bombrules {

constexpr int BOMB_MAX_AMOUNT = 10000;
constexpr int BASE_SIZE = 3;
constexpr float INITIAL_BLINK_SPEED = 0.5f;
constexpr float MIN_BLINK_SPEED = 0.02f;
constexpr float DURATION = 9.0f;

// The blast's fixed damage from artifact 3's level: 50 + 30 x L up to level 200, then
// 1,000 x L - 194,000 (saturated to an int).
int KoteiDamage(int level3);
// The blast radius in cells: 3 + the accessories' added range.
int BombSize(int addRange);
// What the hero takes before his defence: trunc((1 - decRate) x max(0, kotei - 30 x L13)),
// the product in single precision.
int SelfDamage(int koteiDamage, int level13, float bombDamageDecRate);
// Whether the hero is hurt: his distance to the bomb is below size - 0.2.
bool HeroInReach(engine::Vector2 hero, engine::Vector2 bomb, int bombSize);

// The blink cycle lengths of one fuse, in order, and the speed left after the last
// step (all in single precision, as the fuse computes them).
struct Fuse {
    std::vector<float> cycles;
    float endSpeed = 0.0f;
};
Fuse FuseCycles(float initial = INITIAL_BLINK_SPEED, float minimum = MIN_BLINK_SPEED, float duration = DURATION);
// The speed step of one cycle: (initial - minimum) / duration.
float FuseStep(float initial, float minimum, float duration);

// Bombs one confirmation makes: max(0, min(max - held, m)); a loaded count above the
// maximum makes none.
int MakeAmount(int held, int maxAmount, int64_t m);

}  // namespace game::bombrules
