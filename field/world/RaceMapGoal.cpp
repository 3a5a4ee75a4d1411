/*
 * Sets up a course's goal and ends the run when the hero touches it. Start places the goal, copies
 * the course's levels, times and rewards from the scene data and creates the timer; the trigger
 * then leads to HitHero, which creates the result panel and hands it this goal. The result reads
 * the goal's fields and timer, so both must be in place before the touch counts.
 */
#include "field/world/RaceMapGoal.h"

#include <spdlog/spdlog.h>

#include "core/ui/CommonCanvas.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/World.h"
#include "field/map/MapMaster.h"
#include "field/travel/TravelCommon.h"
#include "field/world/RaceResultPanel.h"
#include "field/world/TimerPanel.h"

namespace game {

void RaceMapGoal::Start() {
    MapMaster* map = engine::World::Get().FindObjectOfType<MapMaster>();
    // A map 20 wide gives 20 * 0.5 + 0.5 = 10.5, the same x as the fallback used when there is no
    // map.
    const float x = map ? static_cast<float>(map->mapSize.x) * 0.5f + 0.5f : 10.5f;
    transform().SetPosition({x, 0.0f, 0.0f});
    if (map) {
        // Without a row raceStageLevel keeps its 0, and HitHero turns away anything below 1.
        if (const RaceGoalRow* g = WorldSceneData::Get().GoalOf(map->mapNumber)) {
            raceStageLevel = g->raceStageLevel;
            speedClearTime = g->speedClearTime;
            clearPresent = g->clearPresent;
            speedClearPresent = g->speedClearPresent;
        } else {
            spdlog::error("map {}: the course goal has no valid record; reaching it records nothing", map->mapNumber);
        }
    }
    CommonCanvas* hub = travel::Hub();
    engine::GameObject* parent = hub ? hub->noneFrontParentObject.Get() : nullptr;
    engine::GameObject* t = parent ? engine::Prefabs::Instantiate(timerTemplate, parent) : nullptr;
    TimerPanel* timer = t ? t->GetComponent<TimerPanel>() : nullptr;
    if (!timer) {
        spdlog::error("no course timer template \"{}\"", timerTemplate);
        // An object made from a template that lacks the component would otherwise stay under the
        // hub with nothing referring to it.
        if (t) engine::GameObject::Destroy(t);
        return;
    }
    timePanel = timer;
    timer->PanelInit();
}

void RaceMapGoal::OnDestroy() {
    // The timer hangs under the hub and not under the goal, so it has to be destroyed by hand. The
    // reference is empty if the result panel has already done so.
    if (TimerPanel* t = timePanel.Get()) engine::GameObject::Destroy(t->gameObject());
}

void RaceMapGoal::OnTriggerEnter2D(engine::Collider2D* other) {
    if (travel::HeroMayTouch(other)) HitHero();
}

void RaceMapGoal::HitHero() {
    TimerPanel* timer = timePanel.Get();
    // The visit ends once: not after a stop, nor a second time.
    if (reached_ || !timer || timer->stopping() || timer->isFinish || raceStageLevel < 1) return;
    CommonCanvas* hub = travel::Hub();
    engine::GameObject* parent = hub ? hub->parentObject.Get() : nullptr;
    engine::GameObject* r = parent ? engine::Prefabs::Instantiate(resultTemplate, parent) : nullptr;
    RaceResultPanel* result = r ? r->GetComponent<RaceResultPanel>() : nullptr;
    if (!result) {
        spdlog::error("no course result template \"{}\"", resultTemplate);
        if (r) engine::GameObject::Destroy(r);
        return;
    }
    // Set only once the panel exists, so a failed creation doesn't use up the goal, and before
    // PanelInit, so a further touch can't open a second result.
    reached_ = true;
    result->PanelInit(*this);
}

}  // namespace game
