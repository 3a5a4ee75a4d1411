#pragma once
// Base of the modal menus. PanelInit pauses the field (through the hub), pushes this
// panel's close action on the back key's stack and plays system sound 0; SelfClose
// removes the action and lifts the pause. Showing and hiding is the subclass's work.
#include "core/ui/CloseAction.h"
#include "engine/runtime/Component.h"

namespace game {

class Panel : public engine::Component {
public:
    virtual void PanelInit();
    virtual void PanelInit_NoneAudio();
    virtual void SelfClose();

    // The action that calls this panel's (most derived) SelfClose().
    CloseAction SelfCloseAction();

    // Onto the back key's stack, without looking for a duplicate.
    static void AddCloseAction(CloseAction action);
    // Removes the first equal entry.
    static void DeleteCloseAction(const CloseAction& action);

    // Shows or hides this panel's object.
    void Show() const;
    void Hide() const;

protected:
    // For a panel that hides the field and may open over another panel: pauses the field
    // through the hub unless it is paused already, and on release lifts only the pause
    // this panel set. Releasing twice, or without holding, does nothing.
    void HoldPause();
    void ReleasePause();
    bool holdsPause() const { return heldPause_; }

private:
    void Open();
    bool heldPause_ = false;
};

}  // namespace game
