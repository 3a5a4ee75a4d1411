/*
 * Runs the close-range attack of a stone: ManagerInit records the cells around it and derives the
 * interval from its speed, then Update charges a timer while the hero is near and hurts him when
 * it runs out. The slider on the stone mirrors the timer. ManagerInit must run first, because
 * without its cells and enemy reference no attack happens.
 */
#include "field/stones/EnemyAtkManager.h"

#include <cmath>

#include "core/audio/SoundManager.h"
#include "core/masterdata/StoneData.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "field/stones/EnemyAttackRules.h"
#include "field/stones/FieldHooks.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"
#include "field/stones/Stone_Enemy.h"

namespace game {

void EnemyAtkManager::ManagerInit(StoneParent& parent) {
    stoneParent = parent.myPos;
    enemy = gameObject()->GetComponent<Stone_Enemy>();
    offsets.clear();
    // A size of zero or less counts as one cell, so the stone still gets a frame.
    const int n = parent.mySize > 0 ? parent.mySize : 1;
    for (engine::Vector2Int o : StoneManager::GetOffsets(n, 1)) offsets.push_back({stoneParent.x + o.x, stoneParent.y + o.y});
    timer = 0.0f;
    const StoneData* row = parent.stoneData();
    // Without a table row the speed is 0, which gives an interval of 1 second.
    SetAtkSpeed(static_cast<float>(row ? row->_spd : 0));
}

// Higher speeds give shorter intervals, in pieces: -5 gives 1.5 s, 0 gives 1 s, 1 gives 0.8 s,
// 1000 and 1001 both give 0.1 s, 9999 gives 0.075 s, and anything above stays at 0.05 s. The
// result is never zero, so Update can divide by it.
float EnemyAtkManager::IntervalFor(float s) {
    if (s <= 0.0f) return 1.0f - 0.1f * s;
    if (s <= 1000.0f) return 0.8f * std::exp2(-3.0f * (s - 1.0f) / 999.0f);
    if (s <= 9999.0f) return 0.05f * std::exp2(-(s - 1001.0f) / 8998.0f) + 0.05f;
    return 0.05f;
}

void EnemyAtkManager::SetAtkSpeed(float speed) { actionTime = IntervalFor(speed); }

bool EnemyAtkManager::IsHeroNear() const {
    if (EnemyAttackRules::HeroDead()) return false;
    engine::Vector3 hero;
    if (!StoneManager::HeroPosition(hero)) return false;
    for (engine::Vector2Int c : offsets) {
        const float dx = hero.x - static_cast<float>(c.x);
        const float dy = hero.y - static_cast<float>(c.y);
        // The reach is a circle around each cell's coordinates: an offset of (0.5, 0.6) is about
        // 0.78 away and counts, (0.6, 0.6) is about 0.85 and does not.
        if (std::sqrt(dx * dx + dy * dy) <= 0.8f) return true;
    }
    return false;
}

void EnemyAtkManager::Update() {
    if (EnemyAttackRules::Paused()) return;
    Stone_Enemy* e = enemy.Get();
    const StoneParent* cell = e ? e->GetMyParent() : nullptr;
    const StoneData* row = cell ? cell->stoneData() : nullptr;
    if (!row) return;
    if (!IsHeroNear()) {
        // Out of reach the timer keeps its value.
        e->ShowAtkSlider(false);
        return;
    }
    e->ShowAtkSlider(true);
    timer += engine::Time::deltaTime();
    e->SetAtkSliderValue(timer / actionTime);
    if (timer > actionTime) {
        // The time beyond the interval is dropped, so a long frame deals one hit and not several.
        timer = 0.0f;
        e->SetAtkSliderValue(0.0f);
        const bool boss = row->Category == Stone_Enemy::BOSS;
        EnemyAttackRules::HurtHero(row->_atk, 10);
        if (boss) {
            if (SoundManager* s = SoundManager::Instance()) s->PlayBGM(11);
        }
    }
}

}  // namespace game
