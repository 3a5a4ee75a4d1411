/*
 * Throws a shuriken from the hero whenever its timer reaches atkTime. The timer stands still while
 * a panel is open, the hero is dead or the stones are not ready.
 */
#include "field/hero/SyurikenCreater.h"

#include "core/audio/SoundManager.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/CommonCanvas.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Time.h"
#include "field/hero/Hero.h"
#include "field/hero/Syuriken.h"
#include "field/stones/StoneManager.h"

namespace game {

void SyurikenCreater::Update() {
    StoneManager* sm = StoneManager::Instance();
    Hero* hero = Hero::Instance();
    if (CommonCanvas::isSomeThingPanelOpen() || !hero || hero->isDead || !sm || !sm->isStoneInited) return;
    timer += engine::Time::deltaTime();
    if (timer < atkTime) return;
    timer = 0.0f;
    // Registered before the lookup, so the fallback name below has a template to instantiate.
    Syuriken::RegisterDefault();
    ResourcesMaster* rm = ResourcesMaster::Instance();
    const std::string& name = rm && !rm->syurikenPrefab.empty() ? rm->syurikenPrefab : Syuriken::TEMPLATE;
    if (engine::GameObject* g = engine::Prefabs::Instantiate(name, nullptr)) {
        const engine::Vector3 p = hero->gameObject()->transform().position();
        // Half a cell is added to reach the middle of the hero's cell: from (7, 2) the throw
        // starts at (7.5, 2.5).
        g->transform().SetPosition({p.x + 0.5f, p.y + 0.5f, p.z});
        g->transform().SetLocalRotation(0);
        if (Syuriken* s = g->GetComponent<Syuriken>()) s->BulletInit();
        ++thrown_;
    }
    if (count == 0) {
        if (SoundManager* s = SoundManager::Instance()) s->PlayBattleSE(14);
    }
    count = 0;
    // Starting below zero adds the pause: with atkTime 1 the next throw comes after 6 s.
    timer = -5.0f;
}

}  // namespace game
