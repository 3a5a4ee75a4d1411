/*
 * Gives the NPCs and gifts one set of free functions for the hub's panels, the texts and the save
 * data. Nothing is cached: each call looks up the hub and its panel again, so calls made before
 * the hub exists or after it is gone simply have no effect. TalkOpen is the reading side, which
 * NPC polls to learn when a talk has ended.
 */
#include "field/npc/NpcTalk.h"

#include "core/save/SaveModel.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/ProgressPanel.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "field/stones/FieldHooks.h"
#include "field/travel/TravelCommon.h"

namespace game::npc {

namespace {
TextWindowPanel* Window() {
    CommonCanvas* hub = CommonCanvas::Instance();
    return hub ? hub->textWindowPanel.Get() : nullptr;
}
}  // namespace

std::string NpcText(const std::string& key) {
    const LocalizationManager* l = LocalizationManager::Instance();
    std::string s = l ? l->GetLocalizedNpcValue(key) : std::string();
    // An empty table value counts as missing, so the key itself appears on screen.
    return s.empty() ? key : s;
}

std::string CautionText(const std::string& key) { return travel::CautionText(key); }

bool JapaneseTalk() {
    auto& lang = FieldHooks::Get().chosenLanguageJapanese;
    // Without a language hook the answer is false.
    return lang && lang();
}

void ShowText(const std::string& text) {
    if (TextWindowPanel* w = Window()) w->ShowText(text);
}

void ShowPages(const std::vector<std::string>& pages) {
    if (TextWindowPanel* w = Window()) w->ShowText(pages);
}

// Without a window the callback is dropped and not run at once, so nothing that must happen may
// depend on it.
void ShowTextThen(const std::string& text, std::function<void()> then) {
    if (TextWindowPanel* w = Window()) w->ShowText_CallBack(text, std::move(then));
}

void ShowMsg(const std::string& text) {
    if (TextWindowPanel* w = Window()) w->ShowMsgText(text);
}

void ShowCautionBox(const std::string& text) {
    CommonCanvas* hub = CommonCanvas::Instance();
    if (CautionPanel* c = hub ? hub->cautionPanel.Get() : nullptr) c->PanelInit(text);
}

void AskYesNo(const std::string& question, std::function<void(int)> answer) {
    CommonCanvas* hub = CommonCanvas::Instance();
    if (!hub) return;
    // The dialog takes the answer callback before the question goes to the message window.
    if (YesNoPanel* yn = hub->yesNoPanel.Get()) yn->PanelInit(std::move(answer));
    ShowText(question);
}

void Progress(std::function<void()> action, float seconds) {
    CommonCanvas* hub = CommonCanvas::Instance();
    if (ProgressPanel* p = hub ? hub->progressPanel.Get() : nullptr) {
        p->PanelInit(std::move(action), seconds);
    }
}

bool TalkOpen() {
    CommonCanvas* hub = CommonCanvas::Instance();
    if (!hub) return false;
    const TextWindowPanel* w = hub->textWindowPanel.Get();
    const YesNoPanel* yn = hub->yesNoPanel.Get();
    // One open panel is enough. While this holds, an NPC turned to the hero keeps facing him.
    return (w && w->isShown()) || (yn && yn->gameObject()->activeSelf()) || CommonCanvas::isSomeThingPanelOpen();
}

// Both can be null; callers check before reading.
SaveSlot* Slot() { return FrameHooks::Slot(); }
CommonSaveData* Common() { return FrameHooks::Common(); }
void HeaderUpdate() { travel::HeaderUpdate(); }

void SaveCall() {
    if (SaveModel::Instance()) SaveModel::Instance()->SaveCall();
}

}  // namespace game::npc
