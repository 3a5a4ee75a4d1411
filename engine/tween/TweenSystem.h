#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Game;
class Object;

// Runs every tween once a frame (in the frame loop's tween phase, after LateUpdate).
// Tweens made while no TweenSystem exists wait for one.
class TweenSystem {
public:
    explicit TweenSystem(Game& game);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    static TweenSystem* Current();
    static void Register(TweenPtr t);

    // Tweens of the target (the object or any of its components); complete writes their
    // end values and runs their OnComplete. Returns how many were ended.
    static int Kill(const Object* target, bool complete = false);
    static void KillAll(bool complete = false);
    static int ActiveCount();
    static std::vector<TweenPtr> TweensOf(const Object* target);

    void Update(float scaledDelta, float unscaledDelta);

private:
    Game* game_;
    int systemId_ = 0;
    TweenSystem* previous_ = nullptr;
};

}  // namespace engine
