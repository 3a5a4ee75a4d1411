#include "field/map/MapObjectPrefabs.h"

#include <memory>

#include "engine/physics/Physics2D.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "field/map/FishingPoint.h"

namespace game {

namespace {

engine::SpritePtr Square(const std::string& path, engine::Color fill, engine::Color edge) {
    if (engine::SpritePtr s = engine::SpriteLibrary::Load(path)) return s;
    auto img = std::make_shared<engine::PixelImage>(16, 16);
    img->Fill(fill);
    for (int i = 0; i < 16; ++i) {
        img->SetPixel(i, 0, edge);
        img->SetPixel(i, 15, edge);
        img->SetPixel(0, i, edge);
        img->SetPixel(15, i, edge);
    }
    img->nearestFilter = true;
    auto s = engine::Sprite::FromImage(path, img);
    s->pixelsPerUnit = 16.0f;
    engine::SpriteLibrary::Register(path, s);
    return s;
}

// A picture of side cells centred on the object's cell.
void AddPicture(engine::GameObject* go, engine::SpritePtr sprite, float side) {
    engine::GameObject* img = engine::GameObject::Create("Image", go);
    img->transform().SetLocalPosition({0.5f, 0.5f, 0.0f});
    img->transform().SetLocalScale({side, side, 1.0f});
    auto* r = img->AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = 2;
}

}  // namespace

void MapObjectPrefabs::RegisterDefaults() {
    if (!engine::Prefabs::Has(FISHING_POINT)) {
        engine::Prefabs::Register(FISHING_POINT, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create("FishingPoint", parent);
            go->AddComponent<FishingPoint>();
            auto* c = go->AddComponent<engine::BoxCollider2D>();
            c->isTrigger = true;
            c->size = {5, 5};
            c->offset = {0.5f, 0.5f};
            AddPicture(go, Square("Field/fishing_point", engine::Color(0.2f, 0.45f, 0.9f, 1), engine::Color(0.1f, 0.2f, 0.5f, 1)), 5);
            return go;
        });
    }
    if (!engine::Prefabs::Has(GATE_POINT)) {
        engine::Prefabs::Register(GATE_POINT, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create("GatePoint", parent);
            auto* c = go->AddComponent<engine::BoxCollider2D>();
            c->isTrigger = true;
            c->size = {3, 3};
            c->offset = {0.5f, 0.5f};
            AddPicture(go, Square("Field/gate_point", engine::Color(0.75f, 0.3f, 0.85f, 1), engine::Color(0.95f, 0.85f, 0.3f, 1)), 3);
            return go;
        });
    }
}

}  // namespace game
