/*
 * Provides plain vector, colour and rectangle values, plus numeric helpers that give defined
 * results for out-of-range input. The value types hold only numbers and do no range checks of
 * their own; vectors start at zero, Color as opaque white. The floating-point rounding helpers
 * apply their own rule first and then go through TruncToInt, which handles NaN and saturation. The
 * integer helpers likewise stop at the type's limits instead of wrapping.
 */
#pragma once
// Small value types shared by the engine and the game, and the one place that turns
// floats into integers.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact comparison per component: values that differ only by rounding are unequal, and a NaN
    // component makes a vector unequal to itself.
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Lets a Vector2 be passed where a Vector3 is expected, with z = 0. The way back drops z and
    // so has to be spelled out with xy().
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the engine's
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 xy() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Maps 0..255 onto 0..1, so 255 gives exactly 1 and 128 about 0.502.
    static Color FromRGBA32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Hue, saturation and value in [0, 1].
    static Color HSVToRGB(float h, float s, float v);
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // The left and top-of-range edges differ: x and y themselves are inside, x + width and y +
    // height are not. A point on the border shared by two adjoining rectangles thus belongs to one
    // of them, and a rectangle of zero width or height contains nothing.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
};

namespace math {

constexpr float kPi = 3.14159265358979323846f;

// Expects lo <= hi. A NaN v fails both comparisons and comes back unchanged.
template <class T>
constexpr T Clamp(T v, T lo, T hi) { return v < lo ? lo : (hi < v ? hi : v); }

inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Float to integer, truncating toward zero and saturating at the type's range.
// NaN gives 0. Every float-to-int conversion of the game goes through here.
template <class Int = int>
Int TruncToInt(double v) {
    static_assert(std::is_integral_v<Int>);
    // NaN would fail both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    // For int64_t the maximum isn't representable as a double and rounds up to 2^63. That is why
    // the test below uses >=: a v of exactly 2^63 must saturate, not be cast.
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (v <= lo) return std::numeric_limits<Int>::min();
    if (v >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

// Rounds half to even, then saturates like TruncToInt.
template <class Int = int>
Int RoundHalfEven(double v) {
    // nearbyint follows the current rounding mode, which is half to even by default: 2.5 gives 2
    // and 3.5 gives 4.
    return TruncToInt<Int>(std::nearbyint(v));
}

// Differs from plain truncation below zero: -1.5 gives -2 here, but -1 from TruncToInt.
inline int FloorToInt(double v) { return TruncToInt<int>(std::floor(v)); }
inline int CeilToInt(double v) { return TruncToInt<int>(std::ceil(v)); }

// 64-bit sums that saturate instead of overflowing.
inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r;
    // A sum can overflow only when both operands have the same sign, so the sign of b alone tells
    // which limit was passed.
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return r;
}
inline int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t r;
    // An overflowing product has no zero factor, so comparing the signs is enough: unlike signs
    // give the minimum, like signs the maximum.
    if (__builtin_mul_overflow(a, b, &r)) return ((a < 0) != (b < 0)) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return r;
}

// A 64-bit value brought into int's range: below the range gives int's minimum, above its maximum.
inline int SaturatingToInt(int64_t v) {
    // The int limits are widened to 64 bits for the comparison, so v is narrowed only once it is
    // known to fit.
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

}  // namespace math
}  // namespace engine
