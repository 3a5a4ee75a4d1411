#pragma once
// The arithmetic of the effect rules and the drill values: sums and products are taken wide
// and stored in 32 bits through the saturating conversion.
#include <cstdint>

#include "engine/runtime/Math.h"

namespace game::effectmath {

// A 64-bit value stored in 32 bits, saturated (exact: such sums lie well inside a double's
// 53-bit range).
inline int Store(int64_t v) { return engine::math::TruncToInt<int>(static_cast<double>(v)); }

inline int Add(int v, int64_t k) { return Store(static_cast<int64_t>(v) + k); }

// The value as a float times f in single precision, truncated toward zero (saturated).
inline int Multiply(int v, float f) {
    const float product = static_cast<float>(v) * f;
    return engine::math::TruncToInt<int>(static_cast<double>(product));
}

}  // namespace game::effectmath
