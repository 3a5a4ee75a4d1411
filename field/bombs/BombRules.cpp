/*
 * Computes the bomb figures from the arguments alone, without shared state. The integer formulas
 * run in 64 bits so that extreme levels or counts cannot wrap.
 */
#include "field/bombs/BombRules.h"

#include "engine/runtime/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::bombrules {

namespace {

using engine::math::SaturatingToInt;

}  // namespace

int KoteiDamage(int level3) {
    const int64_t l = level3;
    // Level 200 gives 6,050 and level 201 already 7,000, as the second formula is far steeper.
    return SaturatingToInt(l <= 200 ? 50 + 30 * l : 1000 * l - 194000);
}

int BombSize(int addRange) { return SaturatingToInt(static_cast<int64_t>(BASE_SIZE) + addRange); }

int SelfDamage(int koteiDamage, int level13, float bombDamageDecRate) {
    // The floor of 0 keeps a high level from turning the damage negative.
    const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(koteiDamage) - 30 * static_cast<int64_t>(level13));
    const float factor = 1.0f - bombDamageDecRate;
    const float taken = factor * static_cast<float>(left);
    return engine::math::TruncToInt<int>(taken);
}

bool HeroInReach(engine::Vector2 hero, engine::Vector2 bomb, int bombSize) {
    const float dx = hero.x - bomb.x;
    const float dy = hero.y - bomb.y;
    const float reach = static_cast<float>(bombSize) - 0.2f;
    return std::sqrt(dx * dx + dy * dy) < reach;
}

float FuseStep(float initial, float minimum, float duration) {
    const float span = initial - minimum;
    return span / duration;
}

Fuse FuseCycles(float initial, float minimum, float duration) {
    Fuse f;
    const float step = FuseStep(initial, minimum, duration);
    // A step of 0 or less would never end; such a fuse blinks once.
    float speed = initial;
    // Has to follow the same steps as Bomb::Fuse for the list to match the real blinking, down to
    // the rounding of each subtraction.
    while (speed > minimum) {
        f.cycles.push_back(speed);
        if (!(step > 0.0f)) {
            speed = minimum;
            break;
        }
        speed -= step;
    }
    f.endSpeed = speed;
    return f;
}

int MakeAmount(int held, int maxAmount, int64_t m) {
    // Holding 9,995 of 10,000 and asking for 20 makes 5; holding 10,005 leaves a room of -5, hence
    // 0.
    const int64_t room = static_cast<int64_t>(maxAmount) - held;
    return SaturatingToInt(std::max<int64_t>(0, std::min(room, m)));
}

}  // namespace game::bombrules
