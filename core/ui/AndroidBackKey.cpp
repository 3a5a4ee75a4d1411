#include "core/ui/AndroidBackKey.h"

#include <algorithm>

#include "core/ui/BackHomePanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/World.h"

namespace game {

void AndroidBackKey::Awake() { ClaimInstance(this); }

void AndroidBackKey::OnDestroy() { ReleaseInstance(this); }

void AndroidBackKey::Update() {
    if (FrameHooks::backKeyDown && FrameHooks::backKeyDown()) PressBackKey();
}

void AndroidBackKey::AddActionList(CloseAction closeAction) {
    if (std::find(closeActionList.begin(), closeActionList.end(), closeAction) != closeActionList.end()) return;
    closeActionList.push_back(std::move(closeAction));
}

void AndroidBackKey::DeleteActionList(const CloseAction& closeAction) {
    auto it = std::find(closeActionList.begin(), closeActionList.end(), closeAction);
    if (it != closeActionList.end()) closeActionList.erase(it);
}

void AndroidBackKey::PressBackKey() {
    // During a trip the veil hides the screen: a press would close the panel that started
    // the trip or open the quit confirmation under the veil, to be found over the
    // destination.
    if (FrameHooks::tripUnderWay && FrameHooks::tripUnderWay()) return;
    // An entry whose owner no longer exists (a panel of a scene that was left) can
    // close nothing: it is dropped when it comes up, and the press goes on to the
    // next entry or to the quit confirmation.
    while (!closeActionList.empty() && closeActionList.back().dead()) closeActionList.pop_back();
    if (!closeActionList.empty()) {
        CloseAction newest = closeActionList.back();  // the call removes its own entry
        newest();
        return;
    }
    if (engine::World::Get().activeSceneName() == "Prologue") return;
    engine::GameObject* parent = nullptr;
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        parent = hub->parentObject.Get();
    } else if (FrameHooks::titleParentObject) {
        parent = FrameHooks::titleParentObject();
    }
    engine::GameObject* made = engine::Prefabs::Instantiate(backHomePanel, parent);
    if (!made) return;
    if (auto* panel = made->GetComponentInChildren<BackHomePanel>(true)) panel->PanelInit();
}

}  // namespace game
