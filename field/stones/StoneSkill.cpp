/*
 * Runs the timed behaviour of a stone's skills from a fixed table of rows. SkillInit binds a skill
 * to its stone and restarts the counters; from then on Update picks the healing or shooting path
 * by the row's kind. Both paths share one timer, which gathers frame time and acts on reaching the
 * row's time. Shooting also counts shots, so that a burst can end in a pause, and hands the
 * projectile to Fire. The full-heal kind does its work in SkillInit and nothing per frame.
 */
#include "field/stones/StoneSkill.h"

#include <array>
#include <cmath>

#include "core/audio/SoundManager.h"
#include "core/masterdata/ResourcesMaster.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Time.h"
#include "field/effects/EffectCanvas.h"
#include "field/stones/BattleTemplates.h"
#include "field/stones/BrewBullet.h"
#include "field/stones/Bullet.h"
#include "field/stones/Bullet10.h"
#include "field/stones/EnemyAttackRules.h"
#include "field/stones/HanmerBullet.h"
#include "field/stones/Stone.h"
#include "field/stones/StoneManager.h"
#include "field/stones/StoneParent.h"

namespace game {

namespace {

using K = StoneSkillRow::Kind;
using S = StoneSkillRow::Shot;
using Snd = StoneSkillRow::Sound;

StoneSkillRow HeelRow(float time, long long amount) {
    StoneSkillRow r;
    r.kind = K::Heel;
    r.time = time;
    r.heel = amount;
    return r;
}
StoneSkillRow RateRow(float time, float rate) {
    StoneSkillRow r;
    r.kind = K::RateHeel;
    r.time = time;
    r.heelRate = rate;
    return r;
}
// The pause is a start value for the timer, not a length, so it is written as a negative number.
// With time 0.2 and pause -4, the gap after a burst is 4.2 seconds, since the timer must climb
// from -4 to 0.2.
StoneSkillRow ShootRow(S shot, float range, float time, int burst, float pause, bool reset, Snd sound) {
    StoneSkillRow r;
    r.kind = K::Shoot;
    r.shot = shot;
    r.range = range;
    r.time = time;
    r.burst = burst;
    r.pause = pause;
    r.resetOutOfRange = reset;
    r.sound = sound;
    return r;
}
// A burst of 1 never touches the shot count or the pause, so these rows simply fire once per time.
// The 0.0 pause passed here is never read.
StoneSkillRow BrewRow(float range, float time, float speed, float life, float size, int atkRate, Snd sound) {
    StoneSkillRow r = ShootRow(S::BrewBullet, range, time, 1, 0.0f, false, sound);
    r.speed = speed;
    r.life = life;
    r.size = size;
    r.atkRate = atkRate;
    return r;
}
// Eight shots 0.2 seconds apart, then 5.2 seconds until the next burst. The life set here reaches
// the projectile through Fire.
StoneSkillRow HanmerRow() {
    StoneSkillRow r = ShootRow(S::HanmerBullet, 10, 0.2f, 8, -5.0f, true, Snd::FirstOfBurst);
    r.life = 5.0f;
    return r;
}
StoneSkillRow FullHpRow() {
    StoneSkillRow r;
    r.kind = K::FullHp;
    return r;
}

// The position in the array is the skill number, so inserting or reordering rows changes what the
// numbered skill classes do. The rows are built on the first call and shared by reference
// afterwards.
const std::array<StoneSkillRow, StoneSkillRow::COUNT>& Table() {
    static const std::array<StoneSkillRow, StoneSkillRow::COUNT> rows = {
        HeelRow(2.0f, 50),
        HeelRow(1.7f, 444),
        HeelRow(3.0f, 3000),
        HeelRow(10.0f, 9999999),
        RateRow(3.0f, 0.3f),
        ShootRow(S::Bullet, 10, 0.2f, 6, -4.0f, false, Snd::FirstOfBurst),
        BrewRow(30, 5.2f, 3, 10, 5, 20, Snd::Every),
        BrewRow(40, 16.2f, 3, 15, 15, 100, Snd::Every),
        BrewRow(15, 6.2f, 10, 5, 0.7f, 8, Snd::None),
        HanmerRow(),
        ShootRow(S::Bullet10, 10, 1.0f, 3, -8.0f, true, Snd::FirstOfBurst),
        FullHpRow(),
    };
    return rows;
}

}  // namespace

// A number outside 0 to 11 yields row 0 instead of reading past the array: both -1 and 12 give the
// heal of 50 every 2 seconds.
const StoneSkillRow& StoneSkillRow::Get(int number) {
    const auto& t = Table();
    return t[static_cast<size_t>(number >= 0 && number < COUNT ? number : 0)];
}

void StoneSkillBase::SkillInit(Stone* stone) {
    myStone = stone;
    // Starting from zero makes the first heal or shot wait a full interval, even if this component
    // served before.
    timer = 0.0f;
    count = 0;
    // The hit points belong to the cell, so they are written there and the bar is then refreshed
    // from the new rate. A cell without a status is left alone.
    if (row().kind == K::FullHp && stone) {
        if (StoneParent* p = stone->GetMyParent(); p && p->hasStoneStatus) {
            p->stoneStatus.hp = p->stoneStatus.maxHp;
            stone->UpdateHpSlider(p->stoneStatus.GetHpRate());
        }
    }
}

void StoneSkillBase::Update() {
    Stone* stone = myStone.Get();
    // A stone whose object was cleared or re-pooled for another cell no longer shows it.
    if (!stone || !stone->GetMyParent() || EnemyAttackRules::Paused()) return;
    // While the checks above return early the timer does not advance, so a pause freezes a heal or
    // a burst where it stands.
    const StoneSkillRow& r = row();
    switch (r.kind) {
        case K::Heel:
        case K::RateHeel:
            UpdateHeel(*stone, r);
            break;
        case K::Shoot:
            UpdateShoot(*stone, r);
            break;
        case K::FullHp:
            break;
    }
}

void StoneSkillBase::UpdateHeel(Stone& stone, const StoneSkillRow& r) {
    timer += engine::Time::deltaTime();
    // At full hit points the timer keeps running: the first damage after a quiet spell
    // is healed at once.
    if (timer < r.time || stone.IsMaxHp()) return;
    if (r.kind == K::Heel) stone.Heel(r.heel);
    else stone.RateHeel(r.heelRate);
    // Reset before the effect is looked up, so a missing effect cannot make the stone heal again
    // every frame. Time beyond the interval is dropped, which limits healing to once per frame.
    timer = 0.0f;
    EffectCanvas* fx = EffectCanvas::Instance();
    if (!fx || fx->enemyHeelEffect.empty() || !engine::Prefabs::Has(fx->enemyHeelEffect)) return;
    const float n = static_cast<float>(stone.mySize());
    if (engine::GameObject* e = engine::Prefabs::Instantiate(fx->enemyHeelEffect, nullptr)) {
        // The stone's position is moved by half its size on both axes to centre the effect: a
        // stone of size 3 at (4, 6) gets it at (5.5, 7.5), scaled to 3.
        const engine::Vector3 p = stone.transform().position();
        e->transform().SetPosition({p.x + n / 2.0f, p.y + n / 2.0f, 0});
        e->transform().SetLocalScale({n, n, 1});
    }
}

void StoneSkillBase::UpdateShoot(Stone& stone, const StoneSkillRow& r) {
    const engine::Vector3 c = stone.GetMyCenterPos();
    engine::Vector3 hero;
    const bool heroThere = StoneManager::HeroPosition(hero);
    // With no hero the distance becomes far larger than any row's range, so the out-of-range
    // branch below handles that case too.
    const float dist = heroThere ? std::sqrt((hero.x - c.x) * (hero.x - c.x) + (hero.y - c.y) * (hero.y - c.y)) : 1e30f;
    if (dist > r.range) {
        // Rows with the reset lose their burst and need 2 seconds plus their time after the hero
        // returns: 2.2 for a time of 0.2. Other rows keep timer and count and carry on mid-burst.
        if (r.resetOutOfRange) {
            timer = -2.0f;
            count = 0;
        }
        return;
    }
    timer += engine::Time::deltaTime();
    if (timer < r.time) return;
    timer = 0.0f;
    // Decided before the count goes up below; afterwards the first shot of a burst would no longer
    // show a count of 0.
    const bool sound = r.sound == Snd::Every || (r.sound == Snd::FirstOfBurst && count == 0);
    Fire(stone, r);
    if (sound) {
        if (SoundManager* s = SoundManager::Instance()) s->PlayLongSE(17);
    }
    // For a burst of 6 the count runs 1 to 5 with normal gaps, and the sixth shot sets it back to
    // 0 and loads the pause. A shot counts even if Fire could not create its projectile.
    if (r.burst > 1 && ++count >= r.burst) {
        count = 0;
        timer = r.pause;
    }
}

// Creates one projectile at the stone's centre and passes it the stone's cell. Update has already
// checked that the stone has a cell.
void StoneSkillBase::Fire(Stone& stone, const StoneSkillRow& r) {
    const engine::Vector3 c = stone.GetMyCenterPos();
    const StoneParent* cell = stone.GetMyParent();
    ResourcesMaster* rm = ResourcesMaster::Instance();
    // Takes a pointer to a member so that one helper serves all four prefab names. Without a
    // ResourcesMaster the built-in template name is used.
    auto name = [rm](std::string ResourcesMaster::*field, const std::string& fallback) -> const std::string& {
        return rm ? BattleTemplates::Or(rm->*field, fallback) : fallback;
    };
    switch (r.shot) {
        case S::Bullet:
            if (Bullet* b = BattleTemplates::Spawn<Bullet>(name(&ResourcesMaster::redbulletPrefab, BattleTemplates::RED_BULLET), c))
                b->BulletInit(cell);
            break;
        case S::BrewBullet:
            if (BrewBullet* b =
                    BattleTemplates::Spawn<BrewBullet>(name(&ResourcesMaster::brewBulletPrefab, BattleTemplates::BREW_BULLET), c))
                b->BulletInit(cell, r.speed, r.life, r.size, r.atkRate);
            break;
        case S::HanmerBullet:
            if (HanmerBullet* b = BattleTemplates::Spawn<HanmerBullet>(
                    name(&ResourcesMaster::hanmerBulletPrefab, BattleTemplates::HANMER_BULLET), c)) {
                b->BulletInit(cell);
                // Set after BulletInit, so the row's life is the value that stands.
                b->lifeTime = r.life;
            }
            break;
        case S::Bullet10:
            if (Bullet10* b = BattleTemplates::Spawn<Bullet10>(name(&ResourcesMaster::bullet10Prefab, BattleTemplates::BULLET10), c))
                b->BulletInit(cell);
            break;
        case S::None:
            break;
    }
}

}  // namespace game
