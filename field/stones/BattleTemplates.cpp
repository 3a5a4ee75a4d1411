/*
 * Registers a factory for each projectile and for the hammer thrower, then builds objects from
 * them by name. Spawn in the header goes through MakeAt, which registers any missing defaults
 * first, so callers need no setup call. A factory makes the root object, adds the projectile's
 * component and hangs its picture on a child. Aiming is left to the caller's BulletInit, after the
 * object has been placed.
 */
#include "field/stones/BattleTemplates.h"

#include <spdlog/spdlog.h>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "field/stones/BrewBullet.h"
#include "field/stones/Bullet.h"
#include "field/stones/Bullet10.h"
#include "field/stones/HanmerBullet.h"
#include "field/stones/HanmerParent.h"
#include "field/stones/StoneSprites.h"

namespace game {

namespace {

// A picture of `cells` cells on a child, centred on the object.
engine::SpriteRenderer* Picture(engine::GameObject* root, const std::string& path, float cells) {
    engine::GameObject* img = engine::GameObject::Create("Image", root);
    auto* sr = img->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Load(path);
    // A picture that fails to load is replaced by the white sprite, so the projectile still shows.
    if (!sr->sprite) sr->sprite = StoneSprites::White();
    // Pixels per unit set the drawn width: a 64 pixel picture over 0.4 cells gets 160, so it spans
    // 0.4 units. The width check avoids a scale of zero.
    if (sr->sprite->width() > 0) sr->sprite->pixelsPerUnit = static_cast<float>(sr->sprite->width()) / cells;
    sr->sortingOrder = BattleTemplates::ORDER;
    return sr;
}

template <class T>
void RegisterBullet(const std::string& name, const std::string& sprite, float cells) {
    // A template already registered under this name wins over the built-in one.
    if (engine::Prefabs::Has(name)) return;
    // The captures are copies because the factory runs long after this call has returned.
    engine::Prefabs::Register(name, [name, sprite, cells](engine::GameObject* parent) {
        engine::GameObject* root = engine::GameObject::Create(name, parent);
        T* b = root->AddComponent<T>();
        b->bulletImage = Picture(root, sprite, cells);
        return root;
    });
}

}  // namespace

void BattleTemplates::RegisterDefaults() {
    RegisterBullet<Bullet>(RED_BULLET, "Effect/red_bullet", 0.4f);
    RegisterBullet<BrewBullet>(BREW_BULLET, "Effect/brew_bullet", 0.4f);
    RegisterBullet<Bullet10>(BULLET10, "Effect/bullet10", 0.8f);
    RegisterBullet<HanmerBullet>(HANMER_BULLET, "Effect/hanmer", 1.5f);
    if (!engine::Prefabs::Has(HanmerParent::TEMPLATE)) {
        engine::Prefabs::Register(HanmerParent::TEMPLATE, [](engine::GameObject* parent) {
            engine::GameObject* root = engine::GameObject::Create(HanmerParent::TEMPLATE, parent);
            root->AddComponent<HanmerParent>()->bulletPrefab = HANMER_BULLET;
            return root;
        });
    }
}

engine::GameObject* BattleTemplates::MakeAt(const std::string& prefab, engine::Vector3 pos) {
    RegisterDefaults();
    if (!engine::Prefabs::Has(prefab)) {
        spdlog::warn("no projectile template \"{}\"; nothing fired", prefab);
        return nullptr;
    }
    engine::GameObject* g = engine::Prefabs::Instantiate(prefab, nullptr);
    // The position is set before the object is handed out, since BulletInit measures its aim from
    // there.
    if (g) g->transform().SetPosition(pos);
    return g;
}

}  // namespace game
