#pragma once
// One crystal product as the game offers it: its own id, the store's ids and what a paid
// order of it grants.
#include <string>

#include "engine/store/StoreService.h"

namespace game {

struct KakinItem {
    std::string catalogId;  // the game's own id; a blank one is not offered
    std::string appleId;    // the other platform's store id (unused here)
    std::string googleId;   // this platform's store id; blank: catalogId stands in
    int amount = 0;         // paid crystals
    int freeAmount = 0;     // free crystals
    engine::ProductType productType = engine::ProductType::Consumable;

    // googleId when it holds more than blanks, else catalogId; trimmed either way.
    std::string ResolveStoreId() const;
    static std::string Trim(const std::string& s);
};

}  // namespace game
