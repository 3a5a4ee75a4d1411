/*
 * Runs the message window as a small state machine: a show call resets it through TextInit, then
 * the two shown flags select talk or message mode. In talk mode count is the index of the next
 * page, and an accepted tap shows that page until the list is used up and SelfClose runs. In
 * message mode the button stays locked until UnlockLater fires, after which a tap closes the
 * window. Routine handles are kept so that a new show can stop the routine of the previous one.
 */
#include "core/ui/TextWindowPanel.h"

#include <cmath>

#include "core/audio/SoundManager.h"
#include "core/ui/FrameHooks.h"
#include "engine/runtime/Time.h"

namespace game {

namespace {
void Se2() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(2);
}
}  // namespace

void TextWindowPanel::TextInit() {
    gotTalkList.clear();
    talkText.Set("");
    msgText.Set("");
    if (textBG) textBG->transform().SetLocalScale({1, 1, 1});
    count = 0;
    if (FrameHooks::showJoystick) FrameHooks::showJoystick(false);
    gameObject()->SetActive(true);
}

// A punch of the scale: it swings around the rest scale with a falling amplitude and
// ends exactly at rest.
engine::Routine TextWindowPanel::Punch(engine::Ref<engine::GameObject> target, float amount, float seconds, int vibrato) {
    const double start = engine::Time::time();
    for (;;) {
        // Looked up again after each wait, as the target can be destroyed between frames.
        engine::GameObject* g = target.Get();
        if (!g) co_return;
        const float t = static_cast<float>(engine::Time::time() - start) / seconds;
        if (t >= 1.0f) {
            g->transform().SetLocalScale({1, 1, 1});
            co_return;
        }
        // With amount 0.02 and vibrato 10, at t = 0.25 the sine is sin(2.5 pi) = 1, so the scale
        // is 1 + 0.02 * 0.75 = 1.015.
        const float swing = amount * (1.0f - t) * std::sin(t * static_cast<float>(vibrato) * 3.14159265f);
        g->transform().SetLocalScale({1 + swing, 1 + swing, 1});
        co_await engine::NextFrame();
    }
}

void TextWindowPanel::WindowAnim() {
    // A punch stopped midway leaves the background at a swung scale, so the scale is reset below
    // before the next one starts.
    if (punch_) StopRoutine(punch_);
    punch_ = {};
    transform().SetLocalScale({1, 1, 1});
    if (textBG) {
        textBG->transform().SetLocalScale({1, 1, 1});
        punch_ = StartRoutine(Punch(textBG, 0.02f, 0.1f, 10));
    }
}

void TextWindowPanel::ShowPage(int index) {
    talkText.Set(gotTalkList[static_cast<size_t>(index)]);
    WindowAnim();
    Se2();
}

void TextWindowPanel::ShowText(const std::string& talkString) { ShowText(std::vector<std::string>{talkString}); }

void TextWindowPanel::ShowText(const std::vector<std::string>& talkList) {
    TextInit();
    talkTextShown.Set(true);
    msgTextShown.Set(false);
    myButtonInteractable.Set(true);
    if (unlock_) StopRoutine(unlock_);
    unlock_ = {};
    // An empty list has no page 0 to show; closing here still runs a stored callback.
    if (talkList.empty()) {
        SelfClose();
        return;
    }
    gotTalkList = talkList;
    ShowPage(0);
    count = 1;
}

void TextWindowPanel::ShowText_CallBack(const std::string& talkString, std::function<void()> callback) {
    // Stored before ShowText, because an empty list closes the window inside that call.
    myCallBack = std::move(callback);
    ShowText(talkString);
}

void TextWindowPanel::ShowText_CallBack(const std::vector<std::string>& talkList, std::function<void()> callback) {
    myCallBack = std::move(callback);
    ShowText(talkList);
}

void TextWindowPanel::ShowMessage(const std::string& msg, bool sound) {
    TextInit();
    WindowAnim();
    if (sound) Se2();
    talkTextShown.Set(false);
    msgTextShown.Set(true);
    msgText.Set(msg);
    myButtonInteractable.Set(false);
    // Without this stop, a message shown 0.3 s after another would be unlocked by the older wait
    // after only 0.2 s.
    if (unlock_) StopRoutine(unlock_);
    unlock_ = StartRoutine(UnlockLater(engine::Ref<TextWindowPanel>(this)));
}

engine::Routine TextWindowPanel::UnlockLater(engine::Ref<TextWindowPanel> self) {
    co_await engine::WaitSeconds(0.5f);
    if (TextWindowPanel* p = self.Get()) p->EnableButton();
}

void TextWindowPanel::ShowMsgText(const std::string& msg) { ShowMessage(msg, true); }
void TextWindowPanel::ShowMsgText_noSound(const std::string& msg) { ShowMessage(msg, false); }

void TextWindowPanel::PressBoxButton() {
    if (!myButtonInteractable.value || !isShown()) return;
    // ShowText leaves count at 1, so with two pages the first tap shows index 1 and the second
    // closes the window.
    if (talkMode() && count < static_cast<int>(gotTalkList.size())) {
        ShowPage(count);
        ++count;
        return;
    }
    SelfClose();
}

// The stored action is taken out before it runs, so that an action opening a new
// window with its own action keeps that one.
void TextWindowPanel::SelfClose() {
    gameObject()->SetActive(false);
    if (FrameHooks::showJoystick) FrameHooks::showJoystick(true);
    std::function<void()> callback = std::move(myCallBack);
    myCallBack = nullptr;
    if (callback) callback();
}

}  // namespace game
