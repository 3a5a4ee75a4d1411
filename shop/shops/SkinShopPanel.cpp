/*
 * Both hooks walk a copy of skinContentList, so the list itself may change during the calls, and
 * skip references that yield null.
 */
#include "shop/shops/SkinShopPanel.h"

#include "shop/shops/SkinContent.h"

namespace game {

void SkinShopPanel::InitRows() {
    for (const auto& ref : std::vector<engine::Ref<SkinContent>>(skinContentList)) {
        if (SkinContent* s = ref.Get()) s->ContentInit();
    }
}

void SkinShopPanel::RefreshRows() {
    for (const auto& ref : std::vector<engine::Ref<SkinContent>>(skinContentList)) {
        if (SkinContent* s = ref.Get()) s->CheckBGColor();
    }
}

}  // namespace game
