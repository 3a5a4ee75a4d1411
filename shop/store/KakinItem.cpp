/*
 * Settles which id a product has at the store, ignoring blanks around it.
 */
#include "shop/store/KakinItem.h"

namespace game {

std::string KakinItem::Trim(const std::string& s) {
    const char* blanks = " \t\r\n\f\v";
    const size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return {};
    // For " ab " b is 1 and the last non-blank is 2, so the length is 2.
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

std::string KakinItem::ResolveStoreId() const {
    std::string g = Trim(googleId);
    return g.empty() ? Trim(catalogId) : g;
}

}  // namespace game
