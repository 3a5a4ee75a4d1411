#include "core/ui/HeaderPanel.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <ctime>
#include <spdlog/spdlog.h>

#include "core/audio/SoundManager.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/CommonSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/BottomDrillButton.h"
#include "core/ui/BottomDrillParent.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanelParts.h"
#include "core/ui/LocateText.h"
#include "core/ui/SpriteHandles.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

using namespace game::headerpanelparts;


void HeaderPanel::Start() { StartRoutine(Clock(engine::Ref<HeaderPanel>(this))); }

engine::Routine HeaderPanel::Clock(engine::Ref<HeaderPanel> self) {
    for (;;) {
        co_await engine::WaitRealSeconds(1.0f);
        if (HeaderPanel* h = self.Get()) {
            h->GetNowTime();
        } else {
            co_return;
        }
    }
}

void HeaderPanel::GetNowTime() {
    std::tm tm = FrameHooks::localTime ? FrameHooks::localTime() : std::tm{};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    dayTimeText.Set(buf);
}

void HeaderPanel::HeaderInit() {
    FrameHooks::Call(FrameHooks::accePresetParentInit);
    if (GetContentShowPanel* g = getContentShowPanel.Get()) g->PanelInit();
    if (InfoShowPanel* i = infoShowPanel.Get()) i->PanelInit();
    HeaderUpdate();
}

void HeaderPanel::HeaderUpdate() {
    if (SaveSlot* s = FrameHooks::Slot()) PressPresetButton(s->heroData.currentAccePresetNum);
    HeaderUpdate_Atk();
    FrameHooks::Call(FrameHooks::bombHeaderContentInit);
    UpdateHeelAmount();
    if (BottomDrillParent* b = bottomDrillParent.Get()) b->ContentInit();
}

void HeaderPanel::HeaderUpdate_Atk() {
    if (const CommonSaveData* c = FrameHooks::Common()) crystalText.Set(FormatN0(c->GetCrystalAmount()));
    if (const SaveSlot* s = FrameHooks::Slot()) goldText.Set(FormatN0(s->gold));
}

void HeaderPanel::PressPresetButton(int indexNum) {
    SaveSlot* s = FrameHooks::Slot();
    if (!s) return;
    s->heroData.currentAccePresetNum = indexNum;
    FrameHooks::Call(FrameHooks::updateStatusPanel);
    UpdatePresetButton();
}

void HeaderPanel::UpdatePresetButton() {
    const SaveSlot* s = FrameHooks::Slot();
    const int current = s ? s->heroData.currentAccePresetNum : -1;
    for (size_t i = 0; i < presetButtons.size(); ++i) {
        presetButtons[i] = static_cast<int>(i) == current ? kPresetSelected : 0xFFFFFFFF;
        if (i < presetButtonImages.size()) {
            if (engine::Image* img = presetButtonImages[i].Get()) {
                const uint32_t c = presetButtons[i];
                img->color = engine::Color::FromRGBA32(static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16),
                                                       static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c));
            }
        }
    }
}

void HeaderPanel::UpdateHeelAmount() {
    SaveSlot* s = FrameHooks::Slot();
    const int have = s ? s->GetItemData(0).haveAmount : 0;
    if (heelButton) heelButton->SetActive(have != 0);
    std::string text = "x ";
    text += FormatN0(have);
    heelAmountText.Set(std::move(text));
}

int HeaderPanel::GetHeelAddAmount(int k) {
    const int64_t v = k <= 500 ? int64_t{30} * k : int64_t{500} * k - 235000;
    return engine::math::SaturatingToInt(v);
}

int HeaderPanel::GetHeelAddAmount() const {
    const SaveSlot* s = FrameHooks::Slot();
    return GetHeelAddAmount(s ? s->GetKokuinLevel(10) : 0);
}

// Heals only with a heal item in hand: the button can still be pressed in the frame its
// last item went.
void HeaderPanel::UseHeelButton() {
    SaveSlot* s = FrameHooks::Slot();
    if (!s) return;
    if (FrameHooks::heroHpIsMax && FrameHooks::heroHpIsMax()) return;
    if (s->GetItemData(0).haveAmount <= 0) {
        UpdateHeelAmount();
        return;
    }
    const int64_t amount = int64_t{500} + GetHeelAddAmount();
    if (FrameHooks::heroAddHp) FrameHooks::heroAddHp(engine::math::SaturatingToInt(amount));
    Se(10);
    s->GetItemData(0).DecAmount();
    UpdateHeelAmount();
}

void HeaderPanel::PressButton() { Se(0); }

}  // namespace game
