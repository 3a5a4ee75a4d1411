/*
 * Runs what the game's screens share: the pause state behind open panels, map changes, the set-up
 * after the tables load, and saving. Awake claims the single instance and hands callbacks to
 * MapSaveModel and ResourcesMaster, through which the load sequence later reaches CommonInit.
 * SomeThingPanelOpen and SomeThingPanelClose, or TakePause and ReturnPause, are used in pairs and
 * share the one flag panelOpen_. Saves go through the FrameHooks override if it is set, else
 * through StoneDataSaver, and both paths receive the caller's done callback.
 */
#include "core/ui/CommonCanvas.h"

#include <spdlog/spdlog.h>

#include "core/ads/BannerAdManager.h"
#include "core/audio/SoundManager.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/MapSaveModel.h"
#include "core/save/StoneDataSaver.h"
#include "core/ui/DiscriptionsPanel.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/MapNameAnimation.h"
#include "core/ui/TablePictures.h"
#include "core/util/DropSozaiManager.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

namespace game {

bool CommonCanvas::isSomeThingPanelOpen() {
    const CommonCanvas* hub = Instance();
    return hub && hub->panelOpen_;
}
void CommonCanvas::SetSomeThingPanelOpenForTests(bool v) {
    if (CommonCanvas* hub = Instance()) hub->panelOpen_ = v;
}

void CommonCanvas::Awake() {
    engine::Time::SetTargetFrameRate(60);
    // A second canvas stops here, so it cannot replace the callbacks of the one in charge.
    if (!ClaimInstance(this)) return;
    if (loadObject) loadObject->SetActive(true);
    if (!gameObject()->GetComponent<StoneDataSaver>()) gameObject()->AddComponent<StoneDataSaver>();
    // What the save and the load sequence call back into.
    engine::Ref<CommonCanvas> self(this);
    // The callbacks are static and not tied to this canvas's life, so they hold a Ref and look the
    // canvas up at each call.
    MapSaveModel::closeLoadingPanel = [self] {
        if (CommonCanvas* hub = self.Get()) {
            if (LoadingPanel* l = hub->loadingPanel.Get()) l->SelfClose();
        }
    };
    ResourcesMaster::hooks.commonInit = [self] {
        if (CommonCanvas* hub = self.Get()) hub->CommonInit();
    };
    ResourcesMaster::hooks.destroyLoadObject = [self] {
        if (CommonCanvas* hub = self.Get()) {
            if (engine::GameObject* g = hub->loadObject.Get()) engine::GameObject::Destroy(g);
        }
    };
}

void CommonCanvas::OnDestroy() {
    // Only the claimed instance may clear the callbacks; a rejected duplicate being destroyed
    // would otherwise cut off the live canvas.
    if (!IsInstance(this)) return;
    ReleaseInstance(this);
    MapSaveModel::closeLoadingPanel = nullptr;
    ResourcesMaster::hooks.commonInit = nullptr;
    ResourcesMaster::hooks.destroyLoadObject = nullptr;
}

void CommonCanvas::SomeThingPanelOpen() {
    if (FrameHooks::setMultiTouch) FrameHooks::setMultiTouch(false);
    FrameHooks::Call(FrameHooks::joystickPointUp);
    if (BannerAdManager* ads = BannerAdManager::Instance()) ads->HideAd();
    if (adFrame) adFrame->SetActive(false);
    panelOpen_ = true;
}

void CommonCanvas::SomeThingPanelClose() {
    if (BannerAdManager* ads = BannerAdManager::Instance()) ads->ShowAd();
    if (adFrame) adFrame->SetActive(true);
    // This is a flag, not a count, so one close ends the pause however many opens came before.
    panelOpen_ = false;
    if (FrameHooks::setMultiTouch) FrameHooks::setMultiTouch(true);
}

bool CommonCanvas::TakePause() {
    // Only a caller that found no pause gets true, and it must hand that value to ReturnPause. If
    // A gets true and B, opened over it, gets false, closing B changes nothing and closing A ends
    // the pause.
    if (panelOpen_) return false;
    SomeThingPanelOpen();
    return true;
}

void CommonCanvas::ReturnPause(bool taken) {
    if (taken) SomeThingPanelClose();
}

void CommonCanvas::ChangeMap(int mapNum, bool withSound) {
    if (MapNameAnimation* banner = mapNameAnimation.Get()) banner->SelfClose();
    if (auto* drops = engine::World::Get().FindObjectOfType<DropSozaiManager>()) {
        // Drops still in flight are landed before their objects are destroyed; the other way round
        // there would be nothing left to land.
        drops->LandAll();
        drops->DestroyAllChildren();
    }
    FrameHooks::Call(FrameHooks::markFieldNotReady);
    FrameHooks::Call(FrameHooks::heroImageFaceDown);
    if (withSound) {
        if (SoundManager* s = SoundManager::Instance()) s->PlayLongSE(6);
    }
    const std::string scene = "Map" + std::to_string(mapNum);
    if (FrameHooks::loadScene) {
        FrameHooks::loadScene(scene);
    } else {
        engine::World::Get().LoadScene(scene);
    }
}

void CommonCanvas::GoToNextMap(int mapNum) { ChangeMap(mapNum, true); }
void CommonCanvas::GoToNextMap_NoneSound(int mapNum) { ChangeMap(mapNum, false); }

void CommonCanvas::CommonInit() {
    // The tables are loaded now: the builders' table pictures get their sprites.
    if (TablePictures* t = gameObject()->GetComponent<TablePictures>()) t->Resolve();
    if (HeaderPanel* h = headerPanel.Get()) h->HeaderInit();
    startTime = std::chrono::system_clock::now();
    if (StoneDataSaver* saver = gameObject()->GetComponent<StoneDataSaver>()) saver->StartClock();
}

void CommonCanvas::CreateDiscriptionPanel() {
    engine::GameObject* made = engine::Prefabs::Instantiate(discriptionsPanelPrefab, parentObject.Get());
    if (!made) return;
    if (auto* d = made->GetComponentInChildren<DiscriptionsPanel>(true)) d->PanelInit();
}

void CommonCanvas::SaveStoneData(std::function<void()> done) {
    // What is still flying to him is counted in the save.
    if (auto* drops = engine::World::Get().FindObjectOfType<DropSozaiManager>()) drops->LandAll();
    if (FrameHooks::saveStoneData) {
        FrameHooks::saveStoneData(std::move(done));
        return;
    }
    SaveWithStoneDataSaver(std::move(done));
}

void CommonCanvas::SaveWithStoneDataSaver(std::function<void()> done) {
    StoneDataSaver* saver = StoneDataSaver::Instance();
    if (!saver) {
        spdlog::warn("CommonCanvas: no save is installed; nothing was saved");
        if (LoadingPanel* l = loadingPanel.Get()) l->SelfClose();
        // The callback runs even though nothing was saved, so a caller waiting to go on, such as
        // the quit confirmation, is not left hanging.
        if (done) done();
        return;
    }
    // The save is asked for before the wait starts, because a wait begun with no write pending
    // would end at once.
    saver->SaveStoneData();
    if (done) StartRoutine(WhenWritesDone(std::move(done)));
}

// The stored field is written a frame after its snapshot, then the document.
engine::Routine CommonCanvas::WhenWritesDone(std::function<void()> done) {
    // The model is looked up at each check; if there is none, nothing counts as pending and the
    // wait ends.
    auto written = [] { return !MapSaveModel::Instance() || MapSaveModel::Instance()->pendingWrites() == 0; };
    co_await engine::WaitUntil(written);
    done();
}

}  // namespace game
