/*
 * Registers, by name, the factories that build the travel objects of a map. The three touchable
 * ones share one recipe: a root with its behaviour component, a one-cell trigger and a child
 * holding the picture. The sweeper is a bare component, and the marker has a picture but no
 * trigger, since WarpPoint measures the hero's distance itself. Nothing is created here; each
 * factory runs when its template is instantiated.
 */
#include "field/travel/TravelPrefabs.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "field/stones/StoneSprites.h"
#include "field/travel/BackHomeKaidan.h"
#include "field/travel/BackHomeYazirushi.h"
#include "field/travel/CampObject.h"
#include "field/travel/WarpPoint.h"
#include "field/travel/WarpSweeper.h"

namespace game {

namespace {

// A picture of side cells centred on the object's cell; a plain square of the colour
// when the picture is missing.
engine::SpriteRenderer* Picture(engine::GameObject* go, const std::string& art, float side, engine::Color fallback, int order) {
    // The picture sits on a child, so it can be scaled or turned without touching the root's
    // transform or its trigger.
    engine::GameObject* img = engine::GameObject::Create("Image", go);
    img->transform().SetLocalPosition({0.5f, 0.5f, 0.0f});
    auto* r = img->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load("Travel/" + art);
    if (!r->sprite) {
        r->sprite = StoneSprites::White();
        r->color = fallback;
    }
    // Measured after the fallback is chosen, so the scale fits whichever sprite is used. Each axis
    // is scaled on its own: a 2 x 1 sprite with side 1 gets 0.5 x 1 and fills the square. A zero
    // size takes side as the scale instead of dividing by zero.
    engine::Vector2 size = r->sprite->worldSize();
    img->transform().SetLocalScale({size.x > 0 ? side / size.x : side, size.y > 0 ? side / size.y : side, 1.0f});
    r->sortingOrder = order;
    return r;
}

// A trigger over the object's cell.
void Trigger(engine::GameObject* go, float side) {
    auto* c = go->AddComponent<engine::BoxCollider2D>();
    c->isTrigger = true;
    c->size = {side, side};
    c->offset = {0.5f, 0.5f};
}

template <class T>
void RegisterTouchable(const std::string& name, const std::string& art, engine::Color fallback) {
    if (engine::Prefabs::Has(name)) return;
    // The strings are captured by value because the factory outlives this call and its reference
    // parameters.
    engine::Prefabs::Register(name, [name, art, fallback](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<T>();
        Trigger(go, 1.0f);
        Picture(go, art, 1.0f, fallback, 3);
        return go;
    });
}

}  // namespace

void TravelPrefabs::Register() {
    RegisterTouchable<BackHomeKaidan>(STAIRS, "stairs", engine::Color(0.55f, 0.45f, 0.3f, 1));
    RegisterTouchable<BackHomeYazirushi>(ARROW, "arrow", engine::Color(0.95f, 0.8f, 0.2f, 1));
    RegisterTouchable<CampObject>(CAMP, "camp", engine::Color(0.9f, 0.4f, 0.15f, 1));
    if (!engine::Prefabs::Has(SWEEPER)) {
        engine::Prefabs::Register(SWEEPER, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create(SWEEPER, parent);
            go->AddComponent<WarpSweeper>();
            return go;
        });
    }
    if (!engine::Prefabs::Has(MARKER)) {
        engine::Prefabs::Register(MARKER, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create(MARKER, parent);
            auto* wp = go->AddComponent<WarpPoint>();
            // The marker keeps its renderer so that WarpPoint can spin the picture; order 4 sorts
            // it above the touchables' 3.
            wp->warpImage = Picture(go, "warp_marker", 1.0f, engine::Color(0.3f, 0.9f, 1.0f, 1), 4);
            return go;
        });
    }
}

}  // namespace game
