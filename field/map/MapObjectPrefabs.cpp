#include "field/map/MapObjectPrefabs.h"

#include <cstdlib>
#include <memory>

#include "engine/physics/BoxCollider2D.h"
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

// The house over the shaft: walls, a roof, two windows and an open door above the shaft's
// middle column. Eight pixels a cell; drawn once and kept by the sprite library.
engine::SpritePtr House(const std::string& path) {
    if (engine::SpritePtr s = engine::SpriteLibrary::Load(path)) return s;
    constexpr int ppc = 8;
    const int w = MapObjectPrefabs::HOUSE_WIDTH * ppc;
    const int h = MapObjectPrefabs::HOUSE_HEIGHT * ppc;
    auto img = std::make_shared<engine::PixelImage>(w, h);
    const engine::Color wall(0.86f, 0.76f, 0.58f, 1), beam(0.45f, 0.30f, 0.18f, 1), roof(0.68f, 0.22f, 0.16f, 1),
        roofEdge(0.45f, 0.12f, 0.10f, 1), glass(0.55f, 0.80f, 0.95f, 1), door(0.16f, 0.10f, 0.07f, 1);
    const int roofRows = 2 * ppc;  // the top two cells (row 0 of the image is the top)
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (y < roofRows) {
                // A roof that widens downwards, one pixel each side per row.
                int half = w / 2 - (roofRows - 1 - y) * (w / 2) / roofRows;
                int dx = std::abs(2 * x - (w - 1)) / 2;
                if (dx <= half) img->SetPixel(x, y, (dx >= half - 1 || y == roofRows - 1) ? roofEdge : roof);
                continue;
            }
            bool edge = x < 2 || x >= w - 2 || y >= h - 2;
            img->SetPixel(x, y, edge ? beam : wall);
        }
    }
    // The door: the middle cell, two cells tall, down to the ground.
    for (int y = h - 2 * ppc; y < h; ++y)
        for (int x = 3 * ppc + 1; x < 4 * ppc - 1; ++x) img->SetPixel(x, y, door);
    // Windows left and right of the door.
    for (int cx : {1, 5}) {
        for (int y = roofRows + 3; y < roofRows + ppc + 1; ++y)
            for (int x = cx * ppc + 1; x < (cx + 1) * ppc - 1; ++x) img->SetPixel(x, y, glass);
    }
    img->nearestFilter = true;
    auto s = engine::Sprite::FromImage(path, img);
    s->pixelsPerUnit = static_cast<float>(ppc);
    engine::SpriteLibrary::Register(path, s);
    return s;
}

}  // namespace

void MapObjectPrefabs::RegisterDefaults() {
    if (!engine::Prefabs::Has(HOME_HOUSE)) {
        // The object stands at the surface's top edge above the shaft's middle (the map
        // controller puts it at (W / 2 + 0.5, H + G)); the picture rises from there.
        engine::Prefabs::Register(HOME_HOUSE, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create(HOME_HOUSE, parent);
            engine::GameObject* img = engine::GameObject::Create("Image", go);
            img->transform().SetLocalPosition({0.0f, HOUSE_HEIGHT * 0.5f, 0.0f});
            auto* r = img->AddComponent<engine::SpriteRenderer>();
            r->sprite = House("Field/home_house");
            r->sortingOrder = 1;
            return go;
        });
    }
    if (!engine::Prefabs::Has(FISHING_POINT)) {
        engine::Prefabs::Register(FISHING_POINT, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create("FishingPoint", parent);
            go->AddComponent<FishingPoint>();
            // The picture is the 5 x 5 solid core; the trigger also covers the open ring
            // around it (7 x 7), the only cells the hero can stand on next to the spot.
            auto* c = go->AddComponent<engine::BoxCollider2D>();
            c->isTrigger = true;
            c->size = {FISHING_TRIGGER_SIDE, FISHING_TRIGGER_SIDE};
            c->offset = {0.5f, 0.5f};
            AddPicture(go, Square("Field/fishing_point", engine::Color(0.2f, 0.45f, 0.9f, 1), engine::Color(0.1f, 0.2f, 0.5f, 1)), 5);
            return go;
        });
    }
    if (!engine::Prefabs::Has(GATE_POINT)) {
        engine::Prefabs::Register(GATE_POINT, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create("GatePoint", parent);
            // The 3 x 3 solid core and the open ring around it (5 x 5).
            auto* c = go->AddComponent<engine::BoxCollider2D>();
            c->isTrigger = true;
            c->size = {GATE_TRIGGER_SIDE, GATE_TRIGGER_SIDE};
            c->offset = {0.5f, 0.5f};
            AddPicture(go, Square("Field/gate_point", engine::Color(0.75f, 0.3f, 0.85f, 1), engine::Color(0.95f, 0.85f, 0.3f, 1)), 3);
            if (gatePointBehaviour) gatePointBehaviour(*go);
            return go;
        });
    }
}

}  // namespace game
