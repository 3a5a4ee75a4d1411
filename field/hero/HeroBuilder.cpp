/*
 * Assembles the hero and the movement stick in code from the values in HeroSceneData. Build
 * creates one persistent object with the managers, then hangs pictures, marker points, spirit and
 * shuriken levels and dust on it, and wires the results into the managers' fields. Bars and
 * caption live on a separate canvas and follow marker points on the hero through WorldAnchor. The
 * stick is built separately for the map scenes, and Hero::Joystick finds it there. Build does not
 * call HeroInit, which has to follow before the hero has his manager references and character
 * picture.
 */
#include "field/hero/HeroBuilder.h"

#include "engine/physics/BoxCollider2D.h"

#include "engine/render/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "field/hero/CircularMotion.h"
#include "field/hero/DoubleTapDetector.h"
#include "field/hero/FloatingJoystick.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroAtkManager.h"
#include "field/hero/HeroBar.h"
#include "field/hero/HeroDisplayText.h"
#include "field/hero/HeroImageChanger.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroSceneData.h"
#include "field/hero/HeroStatusManager.h"
#include "field/hero/HokoriPool.h"
#include "field/hero/SyurikenCreater.h"
#include "field/hero/WorldAnchor.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// An empty object marking a place relative to its parent, so it moves along with the hero.
GameObject* Point(const char* name, GameObject* parent, Vector2 p) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition({p.x, p.y, 0.0f});
    return g;
}

// The scale is written into the loaded sprite itself, not into the renderer, so all holders of
// this sprite pointer see it. A picture that fails to load is passed on as null.
engine::SpritePtr Picture(const std::string& path, float ppu) {
    engine::SpritePtr s = engine::SpriteLibrary::Load(path);
    if (s) s->pixelsPerUnit = ppu;
    return s;
}

engine::SpriteRenderer* Renderer(const char* name, GameObject* parent, engine::SpritePtr sprite, int order) {
    GameObject* g = GameObject::Create(name, parent);
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    return r;
}

// A screen rect that stands on a world point.
GameObject* Anchor(const char* name, GameObject* canvas, GameObject* point, Vector2 size) {
    GameObject* g = engine::UiBuilder::CreateRect(name, canvas, size);
    // The rect has no position of its own here; it takes it from the point, which is why bars and
    // captions are placed by moving points on the hero.
    g->AddComponent<WorldAnchor>()->target = point;
    return g;
}

}  // namespace

Hero* HeroBuilder::Build() { return Build(HeroSceneData::Get()); }

Hero* HeroBuilder::Build(const HeroSceneData& d) {
    // A second call returns the existing hero unchanged and ignores the scene data given.
    if (Hero::Instance()) return Hero::Instance();
    GameObject* root = GameObject::Create("Hero");
    root->SetTag("Hero");
    GameObject::DontDestroyOnLoad(root);
    Hero* hero = root->AddComponent<Hero>();
    auto* status = root->AddComponent<HeroStatusManager>();
    auto* move = root->AddComponent<HeroMoveManager>();
    auto* image = root->AddComponent<HeroImageChanger>();
    root->AddComponent<HeroAtkManager>();
    auto* caption = root->AddComponent<HeroDisplayText>();
    root->AddComponent<DoubleTapDetector>();
    // His body: one cell, so the map objects' triggers feel him walk in.
    auto* body = root->AddComponent<engine::BoxCollider2D>();
    body->size = {1, 1};
    // The offset puts the box's centre half a unit right of and above the root, so the body spans
    // from the root's position to one unit further on both axes. The root therefore marks the
    // lower left corner of his cell.
    body->offset = {0.5f, 0.5f};

    // Pictures: the character and the weapon under imageParent, the dead picture beside.
    GameObject* imageParent = Point("ImageParent", root, d.imageParentPos);
    hero->imageParent = imageParent;
    image->pixelsPerUnit = d.pixelsPerUnit;
    image->baseSortingOrder = d.sortingOrder;
    image->bukiPosList = d.bukiPosList;
    image->anim.length = d.walkClipLength;
    image->anim.events = d.walkEvents;
    // Starts without a sprite; HeroInit picks the picture from the skin number in the save slot.
    image->charaImage = Renderer("CharaImage", imageParent, nullptr, d.sortingOrder);
    // The weapon hangs from a pivot at the hero's centre that the attack animation turns.
    GameObject* swingPivot = Point("SwingPivot", imageParent, {0, 0});
    engine::SpriteRenderer* buki = Renderer("BukiImage", swingPivot, nullptr, d.sortingOrder - 1);
    buki->flipX = d.bukiFlipX;
    buki->gameObject()->transform().SetLocalScale({d.bukiScale, d.bukiScale, 1.0f});
    image->bukiImage = buki;
    // The image changer and the status manager share this one renderer, so a change made through
    // either shows on the same weapon.
    status->drillImage = buki;
    // The attack animation: on the trigger "Atk" the weapon swings and the picture lunges
    // toward the facing, out and back.
    auto* swing = imageParent->AddComponent<engine::Animator>();
    {
        // The clip holds weak references and tests them on use, so it does nothing to an object
        // that has been destroyed.
        engine::Ref<GameObject> pivot(swingPivot);
        engine::Ref<GameObject> chara(image->charaImage->gameObject());
        engine::Ref<HeroImageChanger> facing(image);
        const float arc = d.swingArc, lunge = d.swingLunge;
        swing->AddClip("HeroAtk", {d.swingLength, [pivot, chara, facing, arc, lunge](float t) {
                                       // The facing is read at each evaluation, so a turn in the
                                       // middle of a swing redirects it at once.
                                       const int f = facing ? facing->stateNumber : HeroImageChanger::kDown;
                                       const Vector2 dir = f == HeroImageChanger::kLeft    ? Vector2{-1, 0}
                                                           : f == HeroImageChanger::kRight ? Vector2{1, 0}
                                                           : f == HeroImageChanger::kUp    ? Vector2{0, 1}
                                                                                           : Vector2{0, -1};
                                       const float sign = (f == HeroImageChanger::kRight || f == HeroImageChanger::kUp) ? -1.0f : 1.0f;
                                       // A half sine wave: 0 at t = 0, 1 at t = 0.5 and back to 0
                                       // at t = 1, so weapon and picture end where they began.
                                       // Facing right with a lunge of 0.2, the picture is 0.2 to
                                       // the right at the middle and the pivot is turned by -arc.
                                       const float k = std::sin(3.14159265f * t);
                                       if (GameObject* p = pivot.Get()) p->transform().SetLocalRotation(sign * arc * k);
                                       if (GameObject* c = chara.Get())
                                           c->transform().SetLocalPosition({dir.x * lunge * k, dir.y * lunge * k, 0});
                                   }});
        // The name must match the trigger that HeroAtkManager::Attack sets.
        swing->AddTrigger("Atk", "HeroAtk");
    }
    // Fetched from the root because the hero's own manager references are still empty at this
    // point.
    if (HeroAtkManager* atk = root->GetComponent<HeroAtkManager>()) atk->atkAnim = swing;
    // A child of the root, not of imageParent: SetHeroDeadImage switches imageParent off when it
    // shows this picture, and a child would vanish with it.
    engine::SpriteRenderer* dead = Renderer("DeadImage", root, Picture(d.deadImage, d.pixelsPerUnit), d.sortingOrder);
    dead->gameObject()->transform().SetLocalPosition({d.imageParentPos.x, d.imageParentPos.y, 0.0f});
    dead->gameObject()->SetActive(false);
    hero->deadImage = dead;
    engine::SpriteRenderer* attention =
        Renderer("AttentionObject", root, Picture(d.attentionImage, d.pixelsPerUnit), d.sortingOrder + 2);
    attention->gameObject()->transform().SetLocalPosition({d.attentionPos.x, d.attentionPos.y, 0.0f});
    // Hidden until ShowAttention sets its size and switches it on.
    attention->gameObject()->SetActive(false);
    hero->attentionObject = attention->gameObject();

    // Points.
    GameObject* cam = GameObject::Create("CameraPoint", root);
    cam->transform().SetLocalPosition(d.cameraPoint);
    move->cameraPoint = cam;
    hero->heroCenterPos = Point("HeroCenterPos", root, d.heroCenterPos);
    hero->damageTextPos = Point("DamageTextPos", root, d.damageTextPos);
    GameObject* hpPoint = Point("HpBarPoint", root, d.hpBarPos);
    GameObject* duraPoint = Point("DuraBarPoint", root, d.duraBarPos);
    GameObject* captionRoot = Point("CaptionRoot", root, d.captionPos);
    // The caption has a point inside a point: the outer one holds the configured place, and the
    // inner one, given to HeroDisplayText, starts at zero and is what the text's anchor follows.
    GameObject* captionPoint = Point("CaptionPoint", captionRoot, {0, 0});
    caption->textTransform = captionPoint;

    // The spirit and shuriken levels: each level's object carries its spirits (circling
    // the hero's centre) or its throwers.
    engine::SpritePtr seire = Picture(d.seireImage, d.pixelsPerUnit);
    // Makes the spirit 0.6 units wide whatever the picture's size: 120 pixels give 200 pixels per
    // unit, and 120 / 200 = 0.6. This replaces the scale set by Picture, and the width test keeps
    // the scale from becoming zero.
    if (seire && seire->width() > 0) seire->pixelsPerUnit = static_cast<float>(seire->width()) / 0.6f;
    // An object is made for each name even when no spirits are listed for that level, because the
    // list index must stay level - 1 for SetReise.
    for (size_t k = 0; k < d.seireList.size(); ++k) {
        GameObject* g = GameObject::Create(d.seireList[k], root);
        if (k < d.seireLevels.size()) {
            int i = 0;
            for (const HeroSceneData::Spirit& sp : d.seireLevels[k]) {
                GameObject* s = GameObject::Create("Seire" + std::to_string(i++), g);
                auto* m = s->AddComponent<CircularMotion>();
                m->parent = hero->heroCenterPos;
                m->radius = sp.radius;
                m->startPosition = sp.startPosition;
                Renderer("SeireImage", s, seire, d.sortingOrder + 3);
            }
        }
        // All levels start hidden, which is the state of level 0; SetReise later shows the one
        // that applies.
        g->SetActive(false);
        hero->seireList.emplace_back(g);
    }
    for (size_t k = 0; k < d.syurikenList.size(); ++k) {
        GameObject* g = GameObject::Create(d.syurikenList[k], root);
        if (k < d.syurikenLevels.size()) {
            // One thrower per listed time, so a level with three times throws from three
            // independent throwers.
            for (float t : d.syurikenLevels[k]) {
                GameObject* thrower = GameObject::Create("SyurikenCreater", g);
                thrower->AddComponent<SyurikenCreater>()->atkTime = t;
            }
        }
        g->SetActive(false);
        hero->syurikenList.emplace_back(g);
    }

    // Dust: the pool on its own (inactive until the movement starts it), the puffs under
    // a persistent parent of their own so they stay where they were left.
    GameObject* dustParent = GameObject::Create("HokoriParent");
    GameObject::DontDestroyOnLoad(dustParent);
    GameObject* poolObj = GameObject::Create("HokoriPool", root);
    auto* pool = poolObj->AddComponent<HokoriPool>();
    pool->hokoriParent = dustParent;
    pool->hokoriSprite = Picture(d.hokoriImage, d.pixelsPerUnit);
    // Drawing order from back to front around the base value: dust at -2, weapon at -1, character
    // and dead picture at 0, attention mark at +2, spirits at +3. A new layer has to fit into this
    // sequence.
    pool->sortingOrder = d.sortingOrder - 2;
    pool->hokoriPos = Point("HokoriPos", root, d.hokoriPos);
    poolObj->SetActive(false);
    move->hokoriPool = pool;

    // The elements over the hero, on a persistent canvas beneath the hub's.
    GameObject* canvas = engine::UiBuilder::CreateCanvas("HeroCanvas", kHeroCanvasOrder);
    GameObject::DontDestroyOnLoad(canvas);
    // The anchor follows the point and the bar is its child of the same size, so hiding the bar
    // leaves the anchor in place.
    GameObject* hpAnchor = Anchor("HeroHpAnchor", canvas, hpPoint, d.hpBarSize);
    HeroBar* hp = HeroBar::Create("HeroHpSlider", hpAnchor, d.hpBarSize.x, d.hpBarSize.y, 0x5AC86EFF);
    status->hpSlider = hp;
    GameObject* atkPoint = Point("AtkBarPoint", root, d.atkBarPos);
    GameObject* atkAnchor = Anchor("HeroAtkAnchor", canvas, atkPoint, d.atkBarSize);
    HeroBar* atkBar = HeroBar::Create("HeroAtkSlider", atkAnchor, d.atkBarSize.x, d.atkBarSize.y, 0xE0E0E0FF);
    // A new bar reports a value of 1, but no attack is building up yet.
    atkBar->SetValue(0.0f);
    if (HeroAtkManager* atk = root->GetComponent<HeroAtkManager>()) atk->atkSlider = atkBar;
    GameObject* duraAnchor = Anchor("HeroDuraAnchor", canvas, duraPoint, d.duraBarSize);
    HeroBar* dura = HeroBar::Create("HeroDuraSlider", duraAnchor, d.duraBarSize.x, d.duraBarSize.y, 0xF2C94CFF);
    // Created hidden, so it stays out of sight until something calls SetShown(true).
    dura->SetShown(false);
    hero->duraSlider = dura;
    GameObject* captionAnchor = Anchor("HeroCaptionAnchor", canvas, captionPoint, d.captionSize);
    engine::Text* text = engine::UiBuilder::CreateText("HeroDisplayText", captionAnchor, "", d.captionFontSize,
                                                       engine::Color::White(), engine::TextAnchor::MiddleCenter);
    engine::UiBuilder::Rect(text->gameObject())->Stretch();
    // The caption must not catch touches, or a finger on it would not reach the stick.
    text->raycastTarget = false;
    text->wrap = false;
    text->outlineWidth = d.captionOutline;
    text->outlineColor = engine::Color{0.05f, 0.04f, 0.03f, 1.0f};
    // No caption is showing at the start, so the empty text is switched off.
    text->gameObject()->SetActive(false);
    caption->textUI = text;
    // The canvas and the dust go with the hero.
    struct Owned : engine::Component {
        std::vector<engine::Ref<GameObject>> objects;
        // References already empty are skipped, so it does not matter if one of the objects went
        // first.
        void OnDestroy() override {
            for (auto& o : objects)
                if (GameObject* g = o.Get()) GameObject::Destroy(g);
        }
    };
    auto* owned = root->AddComponent<Owned>();
    // Both are persistent objects outside the hero's hierarchy, so neither his destruction nor a
    // scene change would remove them. Another persistent root made in Build has to be added to
    // this list.
    owned->objects = {canvas, dustParent};
    return hero;
}

FloatingJoystick* HeroBuilder::BuildJoystick() { return BuildJoystick(HeroSceneData::Get()); }

// Unlike the hero's canvas, this one is not made persistent: the stick belongs to the scene it is
// built in, and the next map gets its own.
FloatingJoystick* HeroBuilder::BuildJoystick(const HeroSceneData& d) {
    GameObject* canvas = engine::UiBuilder::CreateCanvas("JoystickCanvas", 6);
    // The area takes touches anywhere on the screen that the hub does not cover.
    engine::Image* area = engine::UiBuilder::CreateImage("Joystick", canvas, engine::Color::Clear());
    // The area is invisible and fills the canvas, so a finger can go down anywhere. It carries the
    // stick component, which is why background and handle below do not take touches: the events
    // have to land on the area.
    engine::UiBuilder::Rect(area->gameObject())->Stretch();
    auto* stick = area->gameObject()->AddComponent<FloatingJoystick>();
    engine::Image* bg = engine::UiBuilder::CreateImage("JoystickBackground", area->gameObject(),
                                                       engine::Color::FromRGBA32(255, 255, 255, 60));
    bg->raycastTarget = false;
    // A disc, not the plain square of an image without a picture.
    const engine::SpritePtr disc = engine::SpriteLibrary::Load("Hero/joystick");
    bg->sprite = disc;
    // The handle is a child of the background, so placing the background under the finger brings
    // the handle along.
    engine::UiBuilder::Rect(bg->gameObject())->sizeDelta = {d.joystickSize, d.joystickSize};
    engine::Image* knob = engine::UiBuilder::CreateImage("JoystickHandle", bg->gameObject(),
                                                         engine::Color::FromRGBA32(255, 255, 255, 140));
    knob->raycastTarget = false;
    knob->sprite = disc;
    engine::UiBuilder::Rect(knob->gameObject())->sizeDelta = {d.joystickHandleSize, d.joystickHandleSize};
    stick->background = engine::UiBuilder::Rect(bg->gameObject());
    stick->handle = engine::UiBuilder::Rect(knob->gameObject());
    stick->handleRange = d.joystickHandleRange;
    stick->deadZone = d.joystickDeadZone;
    // A text other than the two names, including a misspelt one, leaves both axes free.
    stick->axisOptions = d.joystickAxis == "Horizontal" ? engine::FloatingJoystick::AxisOptions::Horizontal
                         : d.joystickAxis == "Vertical" ? engine::FloatingJoystick::AxisOptions::Vertical
                                                        : engine::FloatingJoystick::AxisOptions::Both;
    stick->snapX = d.joystickSnapX;
    stick->snapY = d.joystickSnapY;
    // Out of sight until a finger goes down, when the base class places and shows it.
    bg->gameObject()->SetActive(false);
    return stick;
}

void HeroBuilder::InstallJoystickScenes(engine::World& world) {
    world.AddSceneChangedListener([](const std::string& scene) {
        // True just for names that begin with "Map": "Map12" gets a stick and "WorldMap" does not.
        // Hero::Joystick searches once per scene and remembers a miss, so the stick has to be
        // built before its first call in the new scene.
        if (scene.rfind("Map", 0) == 0) BuildJoystick();
    });
}

}  // namespace game
