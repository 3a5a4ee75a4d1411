#pragma once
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
};

}  // namespace game
