/*
 * Holds the list of live tweens and advances it once per frame through a phase callback registered
 * with the game. The list is static and shared by all systems, so Register works without one, and
 * Kill and the queries need no instance. Callbacks may change the list at any time, so the passes
 * that run them walk a copy.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/runtime/Game.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {
TweenSystem* g_current = nullptr;
std::vector<TweenPtr>& Active() {
    static std::vector<TweenPtr> a;
    return a;
}
}  // namespace

// The former current system is remembered and comes back when this one is destroyed.
TweenSystem::TweenSystem(Game& game) : game_(&game), previous_(g_current) {
    g_current = this;
    systemId_ = game.AddSystem(Phase::Tween, [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenSystem::~TweenSystem() {
    // Only a game that is still current is asked to remove the callback.
    if (Game::Current() == game_) game_->RemoveSystem(systemId_);
    if (g_current == this) g_current = previous_;
    if (!g_current) Active().clear();
}

TweenSystem* TweenSystem::Current() { return g_current; }

void TweenSystem::Register(TweenPtr t) { Active().push_back(std::move(t)); }

int TweenSystem::Kill(const Object* target, bool complete) {
    int n = 0;
    for (auto& t : std::vector<TweenPtr>(Active())) {
        if (t->IsActive() && !t->inSequence() && t->HasTarget(target)) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

void TweenSystem::KillAll(bool complete) {
    for (auto& t : std::vector<TweenPtr>(Active()))
        if (!t->inSequence()) t->Kill(complete);
    Active().clear();
}

int TweenSystem::ActiveCount() {
    int n = 0;
    for (auto& t : Active())
        if (t->IsActive() && !t->inSequence()) ++n;
    return n;
}

std::vector<TweenPtr> TweenSystem::TweensOf(const Object* target) {
    std::vector<TweenPtr> out;
    for (auto& t : Active())
        if (t->IsActive() && !t->inSequence() && t->HasTarget(target)) out.push_back(t);
    return out;
}

void TweenSystem::Update(float scaledDelta, float unscaledDelta) {
    // Tweens made during this pass start in the next one.
    std::vector<TweenPtr> batch = Active();
    for (auto& t : batch) {
        // Checked again here, because a tween earlier in the batch may have killed this one or
        // placed it in a sequence.
        if (!t->IsActive() || t->inSequence()) continue;
        t->Advance(t->unscaled() ? unscaledDelta : scaledDelta);
    }
    auto& a = Active();
    // Tweens in a sequence leave the list too; the sequence's own pointer keeps them alive.
    a.erase(std::remove_if(a.begin(), a.end(), [](const TweenPtr& t) { return !t->IsActive() || t->inSequence(); }),
            a.end());
}

}  // namespace engine
