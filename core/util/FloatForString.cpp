/*
 * Splits a time into hours, minutes, seconds and milliseconds, each taken separately from the full
 * value by division and remainder, and joins the parts as text. Parts are floored, not rounded, so
 * 59.9 s shows 59 seconds.
 */
#include "core/util/FloatForString.h"

#include <cmath>
#include <cstdio>

#include "engine/runtime/Math.h"

namespace game {
namespace {

// All arithmetic in single precision, as the times are floats.
long long FloorPart(float v) { return engine::math::TruncToInt<long long>(std::floor(static_cast<double>(v))); }

// Pads to at least two digits and does not cut longer numbers: 5 becomes "05", 250 stays "250".
std::string Two(long long v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", v);
    return buf;
}

long long Hours(float limit) { return FloorPart(limit / 3600.0f); }
// For 3725 s the remainder by 3600 is 125, and 125 / 60 floors to 2 minutes.
long long Minutes(float limit) { return FloorPart(std::fmod(limit, 3600.0f) / 60.0f); }
long long Seconds(float limit) { return FloorPart(std::fmod(limit, 60.0f)); }
long long Millis(float limit) {
    const float scaled = limit * 1000.0f;
    return FloorPart(std::fmod(scaled, 1000.0f));
}

}  // namespace

std::string FloatForString::ChangeFloatForString(float limit) {
    return Two(Hours(limit)) + ":" + Two(Minutes(limit)) + ":" + Two(Seconds(limit));
}

std::string FloatForString::ChangeFloatForMillString(float limit) {
    return Two(Minutes(limit)) + ":" + Two(Seconds(limit)) + "." + Two(Millis(limit));
}

std::string FloatForString::ChangeFloatForHourMillString(float limit) {
    return Two(Hours(limit)) + ":" + Two(Minutes(limit)) + ":" + Two(Seconds(limit)) + "." + Two(Millis(limit));
}

std::string FloatForString::ChangeFloatForMinMillString(float limit) { return ChangeFloatForMillString(limit); }

std::string FloatForString::ChangeMillisecondsForMinMillString(int64_t milliseconds) {
    const long long ms = milliseconds < 0 ? 0 : static_cast<long long>(milliseconds);
    const long long seconds = ms / 1000;
    // For 3725250 ms, seconds is 3725, which gives "02:05.250" with the whole hour dropped.
    return Two((seconds % 3600) / 60) + ":" + Two(seconds % 60) + "." + Two(ms % 1000);
}

}  // namespace game
