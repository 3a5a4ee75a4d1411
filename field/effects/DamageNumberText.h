#pragma once
// The texts of damage numbers in the player's chosen style.
#include <cstdint>
#include <string>

namespace game {

struct DamageNumberText {
    // The unit words of the myriad style: 10^4, 10^8, 10^12, ...
    static constexpr const char* kazuList[12] = {"万", "億", "兆", "京", "垓", "a", "b", "c", "d", "e", "f", "g"};

    // Style 0: thousands separators ("#,0"); 1: myriad units; any other: K, M, G, T.
    static std::string MakeDamageTextString(int64_t amount, int syurui);
    // The myriad style of a plain digit string: "123456" -> "12万3456"; from nine digits on
    // only the first eight are shown ("123456789" -> "1億2345万").
    static std::string DamageTextChanger(const std::string& dText);
    // 999 -> "999", 1999 -> "1K", 1000000 -> "1M" (truncating divisions by 1000).
    static std::string FormatNumber(int64_t number);
    // input repeatCount times, one per line; empty for a count of 0 or less.
    static std::string RepeatStringWithNewLine(const std::string& input, int repeatCount);
    // The lines of a popup: the number once per hit, or "t x N" on one line past 9 hits.
    static std::string NumberLines(const std::string& t, int damageCount);
};

}  // namespace game
