#pragma once
// The fishing game at a spot: the float cast into the water, the wait for a bite, the
// bite float that must be tapped within 1.75 s, and the catch (a fish or, one cast in
// five, a material of the spot). Made from its template at each opening of the fishing
// screen and destroyed when it closes. Its per-frame step runs while the screen pauses
// the field: it is the open screen's own game.
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/tween/Tween.h"
#include "field/map/FishingPointStatus.h"

namespace engine {
class GameObject;
}

namespace game {

class FishingPanel;

class FishingSet : public engine::Component {
public:
    static constexpr float BITE_SECONDS = 1.75f;
    static constexpr float HINT_SECONDS = 10.0f;
    static constexpr float NO_BITE = 999.0f;

    engine::Ref<engine::GameObject> uki;
    engine::Ref<engine::GameObject> hitUki;
    engine::Ref<engine::GameObject> getEffect;
    engine::Ref<engine::GameObject> contentParent;
    std::vector<std::string> fihingClipList;  // 0 cast, 1 catch, 2 stop

    bool isWait = false;
    float hitTime = 0.0f;
    float timer = 0.0f;
    float hittingTimer = 0.0f;
    engine::TweenPtr t;

    FishingPointStatus status;
    bool isFish = false;
    int getSozaiNum = 0;
    float attentionSize = 1.0f;
    int nowFishingCount = 0;
    float beforeMaxSize = 0.0f;

    void FishingInit(const FishingPointStatus& fps);
    void PressHitButton();
    void FishingStart();
    void FishingHit();
    void FishingStop();
    void FishGet();
    void SelfClose();
    void Update() override;
    void OnDestroy() override;

    bool ukiShown() const;
    bool hitUkiShown() const;

private:
    // The settling after a catch, on the hub's persistent object: closing the screen
    // destroys this set, and the catch must still be credited.
    static engine::Routine FishGot(engine::Ref<FishingSet> self, bool isFish, int gotSize, float beforeMax);
    void PlayClip(size_t n) const;
    static FishingPanel* Panel();
};

}  // namespace game
