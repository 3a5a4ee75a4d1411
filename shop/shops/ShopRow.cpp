/*
 * Gives the row kinds access to their picture and their shop; without an image SetPicture does
 * nothing, and Shop may return null.
 */
#include "shop/shops/ShopRow.h"

#include "core/ui/SpriteHandles.h"
#include "engine/ui/Image.h"
#include "shop/shops/ShopPanel.h"

namespace game {

void ShopRow::SetPicture(SpriteHandle sprite) {
    if (engine::Image* img = image.Get()) img->sprite = SpriteOfHandle(sprite);
}

ShopPanel* ShopRow::Shop() const { return shop.Get(); }

}  // namespace game
