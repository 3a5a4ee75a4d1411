/*
 * Turns product types into text names and back; parsing compares against the same names, so both
 * directions agree.
 */
#include "engine/store/StoreService.h"

namespace engine {

const char* StoreService::TypeName(ProductType t) {
    switch (t) {
        case ProductType::Consumable: return "Consumable";
        case ProductType::NonConsumable: return "NonConsumable";
        case ProductType::Subscription: return "Subscription";
    }
    return "Consumable";
}

// The match is exact and case-sensitive; on false, out keeps its old value.
bool StoreService::ParseType(const std::string& name, ProductType* out) {
    for (ProductType t : {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription}) {
        if (name == TypeName(t)) {
            *out = t;
            return true;
        }
    }
    return false;
}

}  // namespace engine
