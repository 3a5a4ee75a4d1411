#include "field/stones/Stone.h"

#include <cmath>

#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/StoneData.h"
#include "core/save/SaveModel.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StonePool.h"
#include "field/stones/StoneSprites.h"

namespace game {

engine::Color Stone::stoneColorBlack() { return engine::Color::FromRGBA32(10, 10, 10, 255); }
engine::Color Stone::stoneColorLittleBlack() { return engine::Color::FromRGBA32(0, 0, 0, 150); }
engine::Color Stone::stoneColorNormal() { return engine::Color::FromRGBA32(0, 0, 0, 0); }

StoneParent* Stone::GetMyParent() const {
    if (!bound_ || !StoneManager::Instance) return nullptr;
    StoneParent* p = StoneManager::Instance->stoneParents.GetFilled(parentPos_.x, parentPos_.y);
    // The cell must still name this object (a new grid or a cleared cell does not).
    if (!p || p->myStone.Get() != this) return nullptr;
    return p;
}

void Stone::Init(StoneParent& parent) {
    parentPos_ = parent.myPos;
    bound_ = true;
    hitsTaken_ = 0;
    int n = parent.mySize > 0 ? parent.mySize : 1;
    transform().SetLocalScale({static_cast<float>(n), static_cast<float>(n), 1.0f});
    if (engine::SpriteRenderer* img = stoneImage.Get()) {
        img->sprite = StoneSprites::ForCell(parent);
        StoneSprites::FitToCell(*img);
    }
    SetStoneImageColor();
}

void Stone::SetStoneImageColor() {
    engine::SpriteRenderer* fog = blackImage.Get();
    if (!fog || !StoneManager::Instance) return;
    const StoneParent* p = StoneManager::Instance->stoneParents.Get(parentPos_.x, parentPos_.y);
    if (!p) return;
    switch (p->colorCount) {
        case 0:
            fog->color = stoneColorBlack();
            break;
        case 1:
            fog->color = stoneColorLittleBlack();
            break;
        case 2:
            fog->color = stoneColorNormal();
            break;
        default:
            break;
    }
}

engine::Vector3 Stone::GetMyCenterPos() const {
    engine::Vector3 p = transform().position();
    float half = transform().localScale().x * 0.5f;
    return {p.x + half, p.y + half, p.z};
}

bool Stone::IsDead() const {
    StoneParent* p = GetMyParent();
    return !p || !p->hasStoneStatus || p->stoneStatus.hp <= 0;
}

void Stone::Heel(int64_t heelAmount) {
    StoneParent* p = GetMyParent();
    if (!p || p->aliveStatusInt == 2 || !p->hasStoneStatus) return;
    p->stoneStatus.hp = std::min(p->stoneStatus.maxHp, engine::math::SaturatingAdd(p->stoneStatus.hp, heelAmount));
}

void Stone::SyurikenDamage() {
    StoneParent* p = GetMyParent();
    if (!p || p->aliveStatusInt == 2 || !p->hasStoneStatus) return;
    const StoneData* data = p->stoneData();
    auto& hook = FieldHooks::Get().shurikenDamage;
    int64_t amount = (data && hook) ? hook(*data) : 0;
    ++hitsTaken_;
    if (amount <= 0) return;
    p->stoneStatus.hp = std::max<int64_t>(0, p->stoneStatus.hp - amount);
    CheckAfterDamage();
}

void Stone::KoteiDamage(int64_t damage) {
    StoneParent* p = GetMyParent();
    if (!p || !p->IsStanding() || !p->hasStoneStatus) return;
    const StoneData* data = p->stoneData();
    if (data && data->StoneRank >= 100) return;
    ++hitsTaken_;
    p->stoneStatus.hp = std::max<int64_t>(0, p->stoneStatus.hp - std::max<int64_t>(0, damage));
    CheckAfterDamage();
}

void Stone::CheckAfterDamage() {
    StoneParent* p = GetMyParent();
    if (!p) return;
    if (p->stoneStatus.hp <= 0) {
        DestroyStone();
        return;
    }
    engine::Vector3 hero;
    if (StoneManager::HeroPosition(hero)) {
        float dx = hero.x - static_cast<float>(p->myPos.x);
        float dy = hero.y - static_cast<float>(p->myPos.y);
        if (std::sqrt(dx * dx + dy * dy) > 25.0f) p->ClearStone();
    }
}

void Stone::DestroyStone() {
    StoneParent* p = GetMyParent();
    if (!p) return;
    // The surroundings are lit while the stone still has its size, then the cells are
    // settled.
    int lightRadius = kind == Kind::Tresure ? 5 : 1;
    if (StoneManager* m = StoneManager::Instance) m->ChangeColorAroundStones(*p, lightRadius);
    DestroyBase();
    Unbind();
    DisableStone();
}

void Stone::DestroyBase() {
    StoneParent* p = GetMyParent();
    StoneManager* m = StoneManager::Instance;
    if (!p || !m || p->aliveStatusInt > 1) return;
    SaveSlot* slot = SaveModel::Instance ? &SaveModel::Instance->GetNowSaveSlot() : nullptr;
    if (slot && !p->isPutObject) {
        if (const StoneData* data = p->stoneData()) {
            if (data->SaveNumber >= 0) slot->GetStoneData(data->SaveNumber).destroyAmount += 1;
        }
    }
    engine::Vector2Int o = p->myPos;
    int n = p->mySize;
    if (n > 1) {
        // Every cell of the square becomes an empty 1 x 1 origin.
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                if (StoneParent* c = m->stoneParents.Get(o.x + i, o.y + j)) {
                    *c = StoneParent({o.x + i, o.y + j}, {o.x + i, o.y + j}, 1, -1, false);
                }
            }
        }
        p = m->stoneParents.Get(o.x, o.y);
    }
    p->aliveStatusInt = 2;
    p->myStone.Reset();
    if (slot) slot->isChangeStoneData = true;
}

void Stone::Unbind() {
    bound_ = false;
    parentPos_ = {-1, -1};
}

void Stone::DisableStone() {
    Unbind();
    if (kind == Kind::Normal && objectPool) {
        objectPool->Release(this);
        return;
    }
    engine::GameObject::Destroy(gameObject());
}

engine::GameObject* Stone::Build(Kind kind, engine::GameObject* parent) {
    static const char* names[] = {"Stone_Normal", "Stone_Tresure", "Stone_Enemy"};
    engine::GameObject* go = engine::GameObject::Create(names[static_cast<int>(kind)], parent);
    Stone* s = go->AddComponent<Stone>();
    s->kind = kind;
    engine::GameObject* image = engine::GameObject::Create("StoneImage", go);
    image->transform().SetLocalPosition({0.5f, 0.5f, 0.0f});
    s->stoneImage = image->AddComponent<engine::SpriteRenderer>();
    s->stoneImage->sortingOrder = 0;
    engine::GameObject* fog = engine::GameObject::Create("BlackImage", go);
    fog->transform().SetLocalPosition({0.5f, 0.5f, 0.0f});
    s->blackImage = fog->AddComponent<engine::SpriteRenderer>();
    s->blackImage->sprite = StoneSprites::White();
    s->blackImage->sortingOrder = 1;
    StoneSprites::FitToCell(*s->blackImage);
    return go;
}

}  // namespace game
