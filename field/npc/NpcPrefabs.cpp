/*
 * Registers the map templates of the NPCs, the gift, the review point and the plain event objects.
 * Each template is a function that builds its object under a given parent when it is instantiated,
 * so scene data and pictures are read then and not at registration. NPCs get a picture child, a
 * body, the NPC look and one behaviour, and stay inactive until their fields are filled; plain
 * objects get one component and, for some, a painted picture. Names already registered are left as
 * they are.
 */
#include "field/npc/NpcPrefabs.h"

#include <memory>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "field/npc/KinenEvent.h"
#include "field/npc/MagicKinokoNPC.h"
#include "field/npc/Map201NPC.h"
#include "field/npc/Map5NPC.h"
#include "field/npc/Map9999_BankNPC.h"
#include "field/npc/Map9999_Buki.h"
#include "field/npc/Map9999_Buki1000.h"
#include "field/npc/Map9999_CrystalPresent.h"
#include "field/npc/NPC.h"
#include "field/npc/NormalNPC.h"
#include "field/npc/NpcSceneData.h"
#include "field/npc/Patch54_Map5.h"
#include "field/npc/ReviewPoint.h"

namespace game {

namespace {

constexpr float kPixelsPerUnit = 32.0f;
constexpr int kOrder = 3;

// A 16 x 16 picture drawn once: a box with a cross band (the gift) or a diamond (the
// review point's sign).
engine::SpritePtr Painted(const std::string& path, engine::Color face, engine::Color band, bool diamond) {
    // A picture already in the library under this path wins; otherwise the drawn one is registered
    // below, so later calls find it here.
    if (engine::SpritePtr s = engine::SpriteLibrary::Load(path)) return s;
    auto img = std::make_shared<engine::PixelImage>(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (diamond) {
                // Doubling the coordinates puts the centre between pixels 7 and 8. Down column 7,
                // y 7 gives d = 1 + 1 = 2 (face), y 2 gives 1 + 11 = 12 and y 1 gives 14 (band),
                // and y 0 gives 16, which stays unpainted.
                const int d = std::abs(2 * x - 15) + std::abs(2 * y - 15);
                if (d <= 15) img->SetPixel(x, y, d >= 12 ? band : face);
            } else if (x >= 2 && x < 14 && y >= 4 && y < 15) {
                img->SetPixel(x, y, (x == 7 || x == 8 || y == 8) ? band : face);
            } else if (y >= 1 && y < 4 && (x == 5 || x == 6 || x == 9 || x == 10)) {
                img->SetPixel(x, y, band);  // the bow
            }
        }
    }
    img->nearestFilter = true;
    auto s = engine::Sprite::FromImage(path, img);
    // 16 pixels at 16 per unit make the picture one unit wide.
    s->pixelsPerUnit = 16.0f;
    engine::SpriteLibrary::Register(path, s);
    return s;
}

void AddPicture(engine::GameObject* go, engine::SpritePtr sprite) {
    engine::GameObject* img = engine::GameObject::Create("Image", go);
    img->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto* r = img->AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = kOrder;
}

// An NPC: its picture in the child "NPCImage" standing on the object's point, a body
// the hero bumps into from the cells beside and below it, the look component (set up
// from the scene data before it wakes) and the behaviour T.
template <class T>
T* BuildNpc(const std::string& name, engine::GameObject* parent, engine::GameObject*& out) {
    // A template without scene data gets an empty sheet name and facing 0; NPC::Awake then falls
    // back to its default sheet.
    const NpcSceneData::Look look = NpcSceneData::Get().LookOf(name);
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // NPC::Awake reads the sheet name and the facing and looks up the child "NPCImage", so the
    // object stays off until all of these are in place. The caller has to switch it on.
    go->SetActive(false);
    engine::GameObject* img = engine::GameObject::Create("NPCImage", go);
    img->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    img->AddComponent<engine::SpriteRenderer>()->sortingOrder = kOrder;
    auto* body = go->AddComponent<engine::BoxCollider2D>();
    body->size = {2.0f, 1.6f};
    // The body reaches 1 to either side of the point, and from -1.1 to 0.5 in height (-0.3 plus or
    // minus 0.8).
    body->offset = {0.0f, -0.3f};
    auto* look_ = go->AddComponent<NPC>();
    look_->npcImageName = look.npcImageName;
    look_->defaultStateNumber = look.defaultStateNumber;
    T* behaviour = go->AddComponent<T>();
    // The caller needs both results: the behaviour to fill its fields, the object to activate it
    // afterwards.
    out = go;
    return behaviour;
}

template <class T>
void RegisterNpc(const std::string& name) {
    if (engine::Prefabs::Has(name)) return;
    // The name is captured by value because the function runs long after this call, for each
    // instance.
    engine::Prefabs::Register(name, [name](engine::GameObject* parent) {
        engine::GameObject* go = nullptr;
        BuildNpc<T>(name, parent, go);
        go->SetActive(true);
        return go;
    });
}

template <class T>
void RegisterPlain(const std::string& name, engine::SpritePtr (*picture)()) {
    if (engine::Prefabs::Has(name)) return;
    engine::Prefabs::Register(name, [name, picture](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<T>();
        if (picture) AddPicture(go, picture());
        return go;
    });
}

engine::SpritePtr PresentPicture() {
    return Painted("NPC/present", engine::Color(0.85f, 0.15f, 0.2f, 1), engine::Color(1.0f, 0.85f, 0.2f, 1), false);
}
engine::SpritePtr ReviewPicture() {
    return Painted("NPC/review_point", engine::Color(1.0f, 0.85f, 0.25f, 1), engine::Color(0.9f, 0.45f, 0.1f, 1), true);
}

}  // namespace

void NpcPrefabs::Register() {
    RegisterNpc<MagicKinokoNPC>(MUSHROOM);
    RegisterNpc<Map201NPC>(GIANT);
    RegisterNpc<Map5NPC>(MOON_ROCK);
    RegisterNpc<Map9999_BankNPC>(BANK);
    RegisterNpc<Map9999_Buki>(SWORD);
    RegisterNpc<Map9999_Buki1000>(SWORD_1000);
    // The talker is registered by hand because its place and pages must be set between building
    // and activation, which RegisterNpc leaves no room for.
    if (!engine::Prefabs::Has(TALK)) {
        engine::Prefabs::Register(TALK, [](engine::GameObject* parent) {
            engine::GameObject* go = nullptr;
            NormalNPC* talker = BuildNpc<NormalNPC>(TALK, parent, go);
            const NpcSceneData::Look look = NpcSceneData::Get().LookOf(TALK);
            // Without a place in the data, NormalNPC keeps its own default of (-3.5, 0.4).
            if (look.setPos) talker->setPos = *look.setPos;
            talker->talkList = look.talkList;
            talker->talkList_en = look.talkList_en;
            go->SetActive(true);
            return go;
        });
    }
    RegisterPlain<Map9999_CrystalPresent>(PRESENT, PresentPicture);
    RegisterPlain<ReviewPoint>(REVIEW, ReviewPicture);
    RegisterPlain<Patch54_Map5>(MOON_ROCK_PATCH, nullptr);
    RegisterPlain<KinenEvent>(KINEN, nullptr);
}

}  // namespace game
