/*
 * Copies the common save data into the controls when the screen opens, and writes each control
 * back as soon as it changes. The setters do nothing without common data, and they read the
 * control through the panel's own references. The take-over entry goes from PressNewTransButton to
 * the server and back through Callback, which opens the issue screen or shows a caution. Opening
 * and closing must stay paired, since each open adds a back-key action and each close removes it
 * by the same name.
 */
#include "shop/settings/SettingPanel.h"

#include "core/audio/SoundManager.h"
#include "core/save/CommonSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/server/BackendMaster.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/LocalizationManager.h"
#include "engine/device/Device.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Math.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "shop/online/TakeOverPanel.h"

namespace game {

namespace {

void Sound(int n) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(n);
}

// Runs on the hub, which outlives the screen: closing the screen meanwhile still saves
// and so closes the overlay.
engine::Routine SaveLater() {
    // The hub is looked up again after the wait, because it may have gone in the meantime.
    co_await engine::WaitSeconds(SettingPanel::kSaveDelaySeconds);
    if (CommonCanvas* hub = CommonCanvas::Instance()) hub->SaveStoneData();
}

// Sets the slider without telling its listeners. Otherwise filling in the stored values on opening
// would run the setters, as if the player had moved the controls.
void SetSlider(const engine::Ref<engine::Slider>& s, float v) {
    if (engine::Slider* slider = s.Get()) slider->SetValueWithoutNotify(v);
}
void SetToggle(const engine::Ref<engine::Toggle>& t, bool v) {
    if (engine::Toggle* toggle = t.Get()) toggle->SetIsOnWithoutNotify(v);
}
// Drops the fraction, so a slider at 7.9 gives 7. Without a slider the caller's current value
// comes back, and the setting stays as it was.
int Volume(const engine::Ref<engine::Slider>& s, int fallback) {
    const engine::Slider* slider = s.Get();
    return slider ? engine::math::TruncToInt<int>(slider->value()) : fallback;
}

}  // namespace

// Builds a fresh action on each call, for adding as well as for removing, so both calls must pass
// the same operation name. The action holds a Ref and does nothing once the panel is gone.
CloseAction SettingPanel::Action(const char* operation, void (SettingPanel::*fn)()) {
    engine::Ref<SettingPanel> self(this);
    return CloseAction{this, operation, [self, fn] {
                           if (SettingPanel* p = self.Get()) (p->*fn)();
                       }};
}

void SettingPanel::PanelInit() {
    if (AndroidBackKey* k = AndroidBackKey::Instance()) k->AddActionList(Action("SelfClose", &SettingPanel::SelfClose));
    // Must be read before SomeThingPanelOpen below, or it would tell of this screen instead of
    // what was open beneath it. SelfClose would then leave the pause on.
    isAlready = CommonCanvas::isSomeThingPanelOpen();
    if (CommonCanvas* hub = CommonCanvas::Instance()) hub->SomeThingPanelOpen();
    Sound(0);
    if (const CommonSaveData* c = FrameHooks::Common()) {
        SetSlider(bgmSlider, static_cast<float>(c->bgmValue));
        SetSlider(seSlider, static_cast<float>(c->seValue));
        SetSlider(nagaoshiButtonSlider, c->nagaoshiValue);
        SetToggle(acceToggle, c->isShowAccePreset);
        SetToggle(damageToggle, c->isDamageEffect);
        SetToggle(showItemToggle, c->isNotShowItem);
        if (engine::GameObject* b = hikitugiButton.Get()) b->SetActive(c->kakinCount > 0);
    }
    gameObject()->SetActive(true);
}

void SettingPanel::SelfClose() {
    Sound(0);
    gameObject()->SetActive(false);
    if (!isAlready) {
        if (CommonCanvas* hub = CommonCanvas::Instance()) hub->SomeThingPanelClose();
    }
    if (AndroidBackKey* k = AndroidBackKey::Instance()) k->DeleteActionList(Action("SelfClose", &SettingPanel::SelfClose));
}

void SettingPanel::SetBGMVolume() {
    CommonSaveData* c = FrameHooks::Common();
    if (!c) return;
    c->bgmValue = Volume(bgmSlider, c->bgmValue);
    // SetVolume takes both volumes together, so the unchanged one is passed along from the save
    // data.
    if (SoundManager* s = SoundManager::Instance()) s->SetVolume(c->bgmValue, c->seValue);
}

void SettingPanel::SetSEVolume() {
    CommonSaveData* c = FrameHooks::Common();
    if (!c) return;
    c->seValue = Volume(seSlider, c->seValue);
    if (SoundManager* s = SoundManager::Instance()) s->SetVolume(c->bgmValue, c->seValue);
}

void SettingPanel::SetNagaoshiButtonSlider() {
    CommonSaveData* c = FrameHooks::Common();
    // Keeps the fraction, unlike the volumes, since this value is a time in seconds.
    if (c && nagaoshiButtonSlider) c->nagaoshiValue = nagaoshiButtonSlider->value();
}

void SettingPanel::ChangeAcceToggle() {
    CommonSaveData* c = FrameHooks::Common();
    if (!c || !acceToggle) return;
    c->isShowAccePreset = acceToggle->isOn();
    // Called after the flag is stored, so that the hook finds the new value.
    FrameHooks::Call(FrameHooks::accePresetParentInit);
}

void SettingPanel::ChangeDamageToggle() {
    CommonSaveData* c = FrameHooks::Common();
    if (c && damageToggle) c->isDamageEffect = damageToggle->isOn();
}

void SettingPanel::ChangeItemToggle() {
    CommonSaveData* c = FrameHooks::Common();
    if (c && showItemToggle) c->isNotShowItem = showItemToggle->isOn();
}

void SettingPanel::OpenCreditButton() {
    if (AndroidBackKey* k = AndroidBackKey::Instance()) {
        k->AddActionList(Action("CloseCreditButton", &SettingPanel::CloseCreditButton));
    }
    Sound(0);
    if (engine::GameObject* p = creditPanel.Get()) p->SetActive(true);
}

void SettingPanel::CloseCreditButton() {
    Sound(1);
    if (engine::GameObject* p = creditPanel.Get()) p->SetActive(false);
    if (AndroidBackKey* k = AndroidBackKey::Instance()) {
        k->DeleteActionList(Action("CloseCreditButton", &SettingPanel::CloseCreditButton));
    }
}

void SettingPanel::OpenStore(const std::string& url) { engine::Device::OpenURL(url); }

void SettingPanel::PressNewTransButton() {
    // An earlier non-zero answer is used again without a request: after an answer of 3, the next
    // press goes straight to Callback(3).
    if (gettrans != -1) {
        Callback(gettrans);
        return;
    }
    engine::Ref<SettingPanel> self(this);
    BackendMaster* backend = BackendMaster::Instance();
    // The answer may come after the screen has gone, hence the Ref. Without a backend, or when
    // GetTrans returns false, the press counts as an answer of 0 and the player sees the caution.
    if (!backend || !backend->GetTrans([self](int n) {
            if (SettingPanel* p = self.Get()) p->Callback(n);
        })) {
        Callback(0);
    }
}

void SettingPanel::Callback(int transNum) {
    // Only an answer that allows the take-over is kept: after a 0 (a failed request
    // too) the next press asks again.
    if (transNum != 0) {
        gettrans = transNum;
        if (CommonCanvas* hub = CommonCanvas::Instance()) {
            if (TakeOverPanel* t = hub->takeOverPanel.Get()) t->PanelInit();
        }
        return;
    }
    if (CommonCanvas* hub = CommonCanvas::Instance()) {
        if (CautionPanel* c = hub->cautionPanel.Get()) c->PanelInit(LocalizationManager::CautionText("引継ぎ終了"));
    }
}

void SettingPanel::MySave() {
    CommonCanvas* hub = CommonCanvas::Instance();
    if (!hub) return;
    if (LoadingPanel* l = hub->loadingPanel.Get()) l->PanelInit();
    // The flag has to be set before SaveLater reaches SaveStoneData. Without a slot, the loading
    // overlay and the delayed save still run.
    if (SaveSlot* slot = FrameHooks::Slot()) slot->isChangeStoneData = true;
    hub->StartRoutine(SaveLater());
}

}  // namespace game
