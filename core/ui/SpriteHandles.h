#pragma once
// The master data's sprite handles (MasterSeams::SpriteHandle) are the engine's sprites
// as the sprite library keeps them; the screen's images take them back as sprites.
#include "engine/render/Sprite.h"

namespace game {

// The kept sprite of a handle; null for a null handle.
engine::SpritePtr SpriteOfHandle(const void* handle);

}  // namespace game
