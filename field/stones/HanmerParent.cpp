/*
 * Counts time while the hero is inside the band and, whenever the interval has passed, spawns one
 * hammer and plays its sound.
 */
#include "field/stones/HanmerParent.h"

#include "core/audio/SoundManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "field/stones/BattleTemplates.h"
#include "field/stones/HanmerBullet.h"
#include "field/stones/StoneManager.h"

namespace game {

void HanmerParent::Update() {
    engine::Vector3 hero;
    // Outside the band the timer is held, not cleared: leaving after 3 of the 5 seconds means
    // about 2 more on return.
    if (!StoneManager::HeroPosition(hero) || !(hero.y > 189.0f && hero.y < 220.0f)) return;
    timer += engine::Time::deltaTime();
    if (timer <= time) return;
    timer = 0.0f;
    if (HanmerBullet* h = BattleTemplates::Spawn<HanmerBullet>(
            bulletPrefab.empty() ? BattleTemplates::HANMER_BULLET : bulletPrefab, {50, 80, 0})) {
        h->BulletInit();
    }
    if (SoundManager* s = SoundManager::Instance()) s->PlayLongSE(16);
}

}  // namespace game
