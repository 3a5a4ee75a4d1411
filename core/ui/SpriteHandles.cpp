/*
 * Turns an untyped sprite handle into the sprite the library gives for its path.
 */
#include "core/ui/SpriteHandles.h"

#include "engine/render/SpriteLibrary.h"

namespace game {

engine::SpritePtr SpriteOfHandle(const void* handle) {
    if (!handle) return nullptr;
    // The cast is unchecked, so the handle must really point to an engine::Sprite that is still
    // alive.
    const auto* sprite = static_cast<const engine::Sprite*>(handle);
    return engine::SpriteLibrary::Load(sprite->path());
}

}  // namespace game
