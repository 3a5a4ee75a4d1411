/*
 * Moves a thrown shuriken through the stone grid and damages the cell it is in after each step.
 * BulletInit must set the direction after the object is created, otherwise it flies down. Step
 * then spins, ages and moves it until its lifetime runs out.
 */
#include "field/hero/Syuriken.h"

#include "core/ui/CommonCanvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Time.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroImageChanger.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"

namespace game {

void Syuriken::BulletInit(int facing) {
    switch (facing) {
        case HeroImageChanger::kLeft: moveDirection = {-1, 0}; break;
        case HeroImageChanger::kRight: moveDirection = {1, 0}; break;
        case HeroImageChanger::kUp: moveDirection = {0, 1}; break;
        default: moveDirection = {0, -1}; break;
    }
}

void Syuriken::BulletInit() {
    Hero* h = Hero::Instance();
    HeroImageChanger* c = h ? h->heroImageChanger.Get() : nullptr;
    // With no hero or no image changer the throw goes down.
    BulletInit(c ? c->stateNumber : HeroImageChanger::kDown);
}

void Syuriken::FixedUpdate() { Step(engine::Time::deltaTime()); }

void Syuriken::Step(float dt) {
    StoneManager* sm = StoneManager::Instance();
    // Returning before the lifetime is reduced freezes the shuriken in place, so an open panel
    // costs it no range.
    if (CommonCanvas::isSomeThingPanelOpen() || (Hero::Instance() && Hero::Instance()->isDead) || !sm ||
        !sm->isStoneInited) {
        return;
    }
    transform().SetLocalRotation(transform().localRotation() + 1000.0f * dt);
    lifeTime -= dt;
    if (lifeTime < 0.0f) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    engine::Vector3 p = transform().position();
    p.x += moveDirection.x * speed * dt;
    p.y += moveDirection.y * speed * dt;
    transform().SetPosition(p);
    // Only the end point of the step is tested: at speed 25 a step of 0.02 s moves 0.5 cells.
    // Flooring puts x = -0.3 in column -1, where truncation would give column 0.
    StoneParent* cell = sm->stoneParents.GetFilled(engine::math::FloorToInt(p.x), engine::math::FloorToInt(p.y));
    if (cell) cell->AddDamageParent();
}

void Syuriken::RegisterDefault() {
    if (engine::Prefabs::Has(TEMPLATE)) return;
    engine::Prefabs::Register(TEMPLATE, [](engine::GameObject* parent) {
        engine::GameObject* root = engine::GameObject::Create(TEMPLATE, parent);
        root->AddComponent<Syuriken>();
        auto* sr = root->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::SpriteLibrary::Load("Effect/syuriken");
        // Makes the picture 0.7 units wide whatever its resolution: 140 pixels give 200 pixels per
        // unit.
        if (sr->sprite && sr->sprite->width() > 0) sr->sprite->pixelsPerUnit = static_cast<float>(sr->sprite->width()) / 0.7f;
        sr->sortingOrder = 130;
        return root;
    });
}

}  // namespace game
