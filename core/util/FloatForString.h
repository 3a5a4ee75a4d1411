#pragma once
#include <cstdint>
#include <string>

namespace game {

// Times in seconds as texts ("00" pattern for each part).
class FloatForString {
public:
    // "HH:MM:SS", hours not wrapped at 24.
    static std::string ChangeFloatForString(float limit);
    // "MM:SS.mmm": whole hours dropped.
    static std::string ChangeFloatForMillString(float limit);
    // "HH:MM:SS.mmm".
    static std::string ChangeFloatForHourMillString(float limit);
    // Same as ChangeFloatForMillString.
    static std::string ChangeFloatForMinMillString(float limit);
    // The text of ChangeFloatForMinMillString from whole milliseconds, without the float
    // (through a float, 251 ms would read as .250). Negative times count as 0.
    static std::string ChangeMillisecondsForMinMillString(int64_t milliseconds);
};

}  // namespace game
