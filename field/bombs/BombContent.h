#pragma once
// A bomb button with its count: the header's drop button (shown while bombs are held;
// held down it drops one bomb at the hero every 0.443 s) and the status menu's counter,
// which only shows the count. The component sits on an object that stays shown; the
// button under it is what the header hides, so the cooldown never stops half-way.
#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class BombContent : public engine::Component {
public:
    TextSlot bombAmount;  // "x" + the count
    engine::Ref<engine::Button> bombButton;
    engine::Ref<engine::RectTransform> overlay;  // the cooldown mask
    float cooldownTime = 0.443f;
    bool isCooldown = false;
    engine::Vector2 originalSize{50, 50};
    bool isPushing = false;
    // False for a counter only (the status menu's): its button never takes a press.
    bool dropsBombs = true;

    // The header's button: shown only while bombs are held; then its count.
    void HeaderContentInit();
    // The count only (the status menu's counter).
    void ContentInit();
    void ButtonPush() { isPushing = true; }
    void ButtonPull() { isPushing = false; }
    void Update() override;
    void OnDisable() override;
    // One drop attempt.
    void CreateBomb();
    void StartCooldown();

    // "x" + count formatted N0.
    static std::string CountText(int amount);

private:
    static engine::Routine Cooldown(engine::Ref<BombContent> self);
    void SetMask(float height, bool shown);
    void SetButtonInteractable(bool b);
};

}  // namespace game
