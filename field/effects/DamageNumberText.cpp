/*
 * Turns a damage amount into popup text: first the number in one of three styles, then its lines,
 * one per hit. The functions keep no state and can be called in any order.
 */
#include "field/effects/DamageNumberText.h"

#include "core/ui/TextFormat.h"

namespace game {

std::string DamageNumberText::MakeDamageTextString(int64_t amount, int syurui) {
    if (syurui == 0) return FormatN0(amount);
    if (syurui == 1) return DamageTextChanger(std::to_string(amount));
    return FormatNumber(amount);
}

std::string DamageNumberText::DamageTextChanger(const std::string& d) {
    const size_t len = d.size();
    if (len <= 4) return d;
    // Zeros in the lower group stay: "10000" becomes "1万0000".
    if (len <= 8) return d.substr(0, len - 4) + kazuList[0] + d.substr(len - 4);
    size_t h = len % 4;
    // The first group has one to four digits, and a remainder of 0 means a full four:
    // "123456789012" becomes "1234億5678万".
    if (h == 0) h = 4;
    const size_t k = (len - 9) / 4;
    // Past the last unit word (more digits than a 64-bit number has) the text stays plain.
    if (k + 1 >= std::size(kazuList)) return d;
    return d.substr(0, h) + kazuList[k + 1] + d.substr(h, 4) + kazuList[k];
}

std::string DamageNumberText::FormatNumber(int64_t n) {
    static constexpr const char* kSuffix[] = {"", "K", "M", "G", "T", "?", "??"};
    int index = 0;
    // The limit of 6 keeps the index inside the suffix table.
    while (n >= 1000 && index < 6) {
        n /= 1000;
        ++index;
    }
    return std::to_string(n) + kSuffix[index];
}

std::string DamageNumberText::RepeatStringWithNewLine(const std::string& input, int repeatCount) {
    std::string out;
    for (int i = 0; i < repeatCount; ++i) {
        if (i > 0) out += '\n';
        out += input;
    }
    return out;
}

std::string DamageNumberText::NumberLines(const std::string& t, int damageCount) {
    if (damageCount > 9) return t + " x " + std::to_string(damageCount);
    return RepeatStringWithNewLine(t, damageCount);
}

}  // namespace game
