#pragma once
// The device's back key: a stack of close actions, the newest last. A press runs the
// newest (which removes itself); with an empty stack it opens the quit confirmation,
// except in the prologue. Entries whose owner is gone are dropped when they come up.
#include <string>
#include <vector>

#include "core/ui/CloseAction.h"
#include "core/util/SingleInstance.h"
#include "engine/runtime/Component.h"

namespace game {

class AndroidBackKey : public engine::Component, public SingleInstance<AndroidBackKey> {
public:
    // The template of the quit confirmation (a prefab name).
    static constexpr const char* kBackHomePanel = "BackHomePanel";
    std::string backHomePanel = kBackHomePanel;
    std::vector<CloseAction> closeActionList;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Appends unless an equal entry is already there.
    void AddActionList(CloseAction closeAction);
    // Removes the first equal entry.
    void DeleteActionList(const CloseAction& closeAction);
    // What one press of the back key does: nothing while a trip is under way; else dead
    // entries on top are removed, then the newest live entry runs (or the quit
    // confirmation opens).
    void PressBackKey();
};

}  // namespace game
