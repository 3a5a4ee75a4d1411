#pragma once
// The gate of the home cave: the hero walking into it opens the gate panel. It stands on
// the map controller's gate template. A hero who comes to stand in it while the field is
// not playable (he arrives on its ring, the return position of the gate maps, under the
// trip's veil) finds the panel open once the veil lifts; once, until he steps out.
#include "engine/runtime/Component.h"

namespace game {

class GatePoint : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void Update() override;

    // The hero came in while the field was not playable and has not left.
    bool heroWaiting() const { return heroWaiting_; }

private:
    void OpenPanel();
    bool heroWaiting_ = false;
};

}  // namespace game
