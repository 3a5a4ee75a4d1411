/*
 * Builds the field's effect objects in code: RegisterTemplates stores factories in engine::Prefabs
 * under fixed names, and Ensure creates the layers and pools that refer to those names. Ensure
 * registers the templates first, then looks for each layer before making it, so a repeated call
 * finds the earlier objects. Sprite effects keep their picture on a child "Image", which lets a
 * component scale or shift the picture apart from the object that is placed in the world. The
 * damage numbers and the pet picture are UI elements instead and sit outside this scheme.
 */
#include "field/effects/EffectScene.h"

#include "core/masterdata/MasterSeams.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/AnimationDestroy.h"
#include "core/ui/PetGetEffect.h"
#include "core/util/DropSozaiManager.h"
#include "core/util/Pool.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "field/effects/DamageTextObject.h"
#include "field/effects/DamageTextPool.h"
#include "field/effects/DropSozai.h"
#include "field/effects/EffectCanvas.h"
#include "field/effects/EnemyCreateEffect.h"
#include "field/effects/HitEffect.h"
#include "field/effects/MagicCircle.h"
#include "field/effects/UnderEffectCanvas.h"
#include "field/effects/WorldFollow.h"

namespace game {

using engine::GameObject;

namespace {

// A picture on a child "Image", centred on its object; its side is `cells` cells.
engine::SpriteRenderer* Picture(GameObject* root, const std::string& sprite, float cells, int order) {
    GameObject* pic = GameObject::Create("Image", root);
    auto* sr = pic->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Load(sprite);
    sr->sortingOrder = order;
    // Sets the drawn width in world units: a 256 pixel wide sprite with cells = 0.25 gets 1024
    // pixels per unit and so covers a quarter of a cell. The density is stored on the sprite, not
    // the renderer, so it holds for whatever else draws the same sprite object. A missing or
    // zero-width sprite is left alone, since a density of zero gives no usable size.
    if (sr->sprite && sr->sprite->width() > 0) sr->sprite->pixelsPerUnit = static_cast<float>(sr->sprite->width()) / cells;
    return sr;
}

// Stores a factory that runs later, at each instantiation, so sprite, sizes and animation are
// captured by value. name is captured as a bare pointer and must outlive the registration; the
// callers here pass string constants. A name already registered keeps its first factory.
void RegisterHitLike(const char* name, const std::string& sprite, float cells, int order, EffectAnimation anim) {
    if (engine::Prefabs::Has(name)) return;
    engine::Prefabs::Register(name, [name, sprite, cells, order, anim](GameObject* parent) {
        GameObject* root = GameObject::Create(name, parent);
        engine::SpriteRenderer* sr = Picture(root, sprite, cells, order);
        auto* h = root->AddComponent<HitEffect>();
        // Animation and image must both be set before the explicit OnEnable below, which reads
        // them while building the tween.
        h->animation = anim;
        h->image = sr;
        // Played from the start now that the picture exists.
        h->OnEnable();
        return root;
    });
}

}  // namespace

void EffectScene::RegisterTemplates() {
    DamageTextObject::RegisterTemplate();
    DropSozai::Install();
    // The braces fill EffectAnimation in order: duration, fromScale, toScale, rise, destroyAtEnd.
    // The hit spark thus swells from 0.5 to 1.3 in 0.25 s and then hides, because a Pool reuses
    // it; the four after it end with true and destroy their copy.
    RegisterHitLike(kHitEffect, "Effect/hit", 1.0f, kEffectOrder, {0.25f, 0.5f, 1.3f, 0.0f, false});
    RegisterHitLike(kTresureOpen, "Effect/tresure_open", 0.25f, kEffectOrder, {0.6f, 0.3f, 1.2f, 0.0f, true});
    RegisterHitLike(kBossDeath, "Effect/boss_death", 3.0f, kEffectOrder, {0.5f, 0.4f, 1.4f, 0.0f, true});
    RegisterHitLike(kEnemyHeel, "Effect/heal", 1.5f, kEffectOrder, {0.6f, 0.8f, 1.1f, 0.6f, true});
    // kUnderOrder (-50) draws this one beneath the field, unlike its neighbours at 150.
    RegisterHitLike(kSummon, "Effect/summon", 4.0f, kUnderOrder, {1.0f, 0.3f, 1.2f, 0.0f, true});
    if (!engine::Prefabs::Has(kEnemyCreate)) {
        engine::Prefabs::Register(kEnemyCreate, [](GameObject* parent) {
            GameObject* root = GameObject::Create(kEnemyCreate, parent);
            // The component sits one level below the root because EnemyCreateEffect::SelfClose
            // hides its parent. On the root itself it would hide whatever the root hangs from, and
            // with it the other pooled copies.
            GameObject* holder = GameObject::Create("Effect", root);
            engine::SpriteRenderer* sr = Picture(holder, "Effect/appear", 1.5f, kEffectOrder);
            // Half a cell up and right, so a root placed on a cell's lower-left corner shows the
            // picture in the middle of that cell.
            sr->gameObject()->transform().SetLocalPosition({0.5f, 0.5f, 0});
            auto* e = holder->AddComponent<EnemyCreateEffect>();
            e->image = sr;
            e->OnEnable();
            return root;
        });
    }
    if (!engine::Prefabs::Has(kMagicCircle)) {
        engine::Prefabs::Register(kMagicCircle, [](GameObject* parent) {
            GameObject* root = GameObject::Create(kMagicCircle, parent);
            // Over the stones: it rings a boss that stands among them.
            Picture(root, "Effect/magic_circle", 2.0f, kEffectOrder - 10);
            // MagicCircle scales and turns the root; the picture follows as its child.
            root->AddComponent<MagicCircle>();
            return root;
        });
    }
    if (!engine::Prefabs::Has(kPetGet)) {
        engine::Prefabs::Register(kPetGet, [](GameObject* parent) {
            GameObject* root = engine::UiBuilder::CreateRect(kPetGet, parent, {220, 220});
            // Anchored to the canvas' bottom-left corner with a centred pivot. WorldFollow keeps
            // this pivot when it places the element, so the picture is centred on the followed
            // point.
            engine::UiBuilder::Rect(root)->SetAnchor({0, 0}, {0.5f, 0.5f});
            root->AddComponent<WorldFollow>();
            engine::Image* frame = engine::UiBuilder::CreateImage("Frame", root, engine::Color{1, 0.92f, 0.4f, 0.9f});
            engine::UiBuilder::Rect(frame->gameObject())->Stretch();
            // Neither image takes raycasts, so the picture does not block input to what lies under
            // it.
            frame->raycastTarget = false;
            engine::Image* chara = engine::UiBuilder::CreateImage("CharaImage", root, engine::Color::White());
            auto* crt = engine::UiBuilder::Rect(chara->gameObject());
            crt->Stretch();
            // On a stretched rect sizeDelta is added to the parent's size: 220 - 24 = 196 units a
            // side, which leaves a rim of the frame visible.
            crt->sizeDelta = {-24, -24};
            chara->raycastTarget = false;
            chara->preserveAspect = true;
            root->AddComponent<PetGetEffect>()->charaImage = chara;
            // The end of its animation removes it.
            root->AddComponent<AnimationDestroy>();
            return root;
        });
    }
}

EffectCanvas* EffectScene::Ensure() {
    RegisterTemplates();
    if (!UnderEffectCanvas::Instance()) {
        GameObject* under = GameObject::Create("UnderEffectCanvas");
        under->AddComponent<UnderEffectCanvas>()->summonEffect = kSummon;
    }
    // Found by object name, so the string here, in Create and in the Find below must stay the
    // same; a mismatch would add another manager on each call.
    if (!GameObject::Find("DropSozaiManager")) {
        GameObject* drops = GameObject::Create("DropSozaiManager");
        drops->AddComponent<DropSozaiManager>()->dropSozaiPrefab = DropSozai::kTemplate;
        GameObject::DontDestroyOnLoad(drops);
    }
    // Outside the creation block on purpose of order: a ResourcesMaster that appears after the
    // manager was made is still linked by a later call, while a link already set is kept.
    if (ResourcesMaster* rm = ResourcesMaster::Instance(); rm && !rm->dropSozaiManager)
        rm->dropSozaiManager = GameObject::Find("DropSozaiManager");
    // Later calls end here. Anything that has to be checked again on each call belongs above this
    // line.
    if (EffectCanvas::Instance()) return EffectCanvas::Instance();

    GameObject* root = GameObject::Create("EffectCanvas");
    auto* canvas = root->AddComponent<EffectCanvas>();
    canvas->enemyHeelEffect = kEnemyHeel;
    canvas->bossDeathEffect = kBossDeath;
    canvas->petGetEffect = kPetGet;
    canvas->tresureOpenEffect = kTresureOpen;

    // The numbers need a UI canvas of their own; the pools and pictures below are plain world
    // objects under the same root.
    GameObject* ui = engine::UiBuilder::CreateRect("EffectUi", root);
    auto* c = ui->AddComponent<engine::Canvas>();
    c->sortingOrder = kNumberCanvasOrder;
    GameObject* numbers = engine::UiBuilder::CreateRect("DamageTextPool", ui);
    engine::UiBuilder::Rect(numbers)->Stretch();
    canvas->damagePool = numbers->AddComponent<DamageTextPool>();

    GameObject* hits = GameObject::Create("HitEffectPool", root);
    auto* hitPool = hits->AddComponent<Pool>();
    hitPool->prefab = kHitEffect;
    canvas->hitEffectPool = hitPool;
    GameObject* appear = GameObject::Create("EnemyCreatePool", root);
    auto* appearPool = appear->AddComponent<Pool>();
    appearPool->prefab = kEnemyCreate;
    canvas->enemyCreatePool = appearPool;
    canvas->bossDeathEffectParent = GameObject::Create("BossDeathEffectParent", root);

    // One lasting object rather than a template: destroyAtEnd is false, so it hides after each
    // play and can be shown again.
    GameObject* level = GameObject::Create("LevelUpEffect", root);
    engine::SpriteRenderer* sr = Picture(level, "Effect/level_up", 2.0f, kEffectOrder);
    sr->gameObject()->transform().SetLocalPosition({0.5f, 0.5f, 0});
    auto* levelAnim = level->AddComponent<HitEffect>();
    levelAnim->image = sr;
    levelAnim->animation = {1.0f, 0.8f, 1.2f, 0.0f, false};
    // Starts hidden; activating it replays the effect through HitEffect::OnEnable. Hiding also
    // runs OnDisable, which kills a play begun during assembly.
    level->SetActive(false);
    canvas->levelUpEffect = level;
    return canvas;
}

}  // namespace game
