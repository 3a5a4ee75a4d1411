/*
 * Draws one drill as a cell and passes taps on to the hub's panels. ContentInit and ContentUpdate
 * both lead to Show, which copies what the cell displays out of the save data and keeps only the
 * drill's id; later actions look the drill up again through that id. Update then animates the
 * label of maxed drills from the isMax flag that Show left behind.
 */
#include "progression/drill/DrillContent.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <unordered_map>

#include "core/masterdata/DrillData.h"
#include "core/masterdata/EnchantData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/FrameHooks.h"
#include "engine/crypto/Crypto.h"
#include "engine/runtime/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progression/drill/DrillAwakenPanel.h"
#include "progression/drill/DrillCreateSelectPanel.h"
#include "progression/drill/DrillDeletePanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillPanelParts.h"
#include "progression/drill/DrillRepairPanel.h"
#include "progression/drill/DrillStatusUIPanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/Workshop.h"

namespace game {

using namespace workshop;

using namespace game::drillpanelparts;

DrillSaveData* DrillContent::GetDrillSaveData() const { return FindDrill(uniqueId); }

void DrillContent::ContentInit(const DrillSaveData* dsd) {
    if (!dsd) {
        uniqueId = 0;
        empty = true;
        SetSprite(drillImage.Get(), WorkshopSprite("empty_slot"));
        return;
    }
    Show(*dsd);
    SetShown(bg, false);
}

void DrillContent::ContentUpdate() {
    // A drill that no longer exists leaves the cell as it was last drawn.
    if (const DrillSaveData* d = GetDrillSaveData()) Show(*d);
}

void DrillContent::Show(const DrillSaveData& d) {
    empty = false;
    uniqueId = d.uniqueId;
    saveNumber = d.drillTableNumber;
    // A maximum of 0 or less gives 0 instead of a division by zero. 50 of 200 gives 0.25;
    // sliderValue keeps the raw fraction, and only the bar's fill is clamped to the range 0 to 1.
    sliderValue = d.maxDurability > 0 ? d.nowDurability / static_cast<float>(d.maxDurability) : 0.0f;
    if (engine::Image* fill = slider.Get()) fill->fillAmount = std::clamp(sliderValue, 0.0f, 1.0f);
    SetShown(sliderObject, true);
    const int enchants = d.GetEnchantAmount();
    starsShown = std::clamp(enchants, 0, DrillSaveData::ENCHANT_SLOT_COUNT);
    if (engine::Image* stars = starStrip.Get()) {
        // The strip is a single image, so the count becomes a fraction of its width: with five
        // slots, 2 enchants fill 0.4 of it.
        stars->fillAmount = static_cast<float>(starsShown) / static_cast<float>(DrillSaveData::ENCHANT_SLOT_COUNT);
    }
    frameIndex = std::clamp(enchants, 0, 5);
    SetSprite(drillBGImage.Get(), FrameSprite(frameIndex));
    SetSprite(drillImage.Get(), DrillSprite(d.drillTableNumber));
    plusAmountText.Set(d.GetPlusAmountText());
    // A cell can be given another drill, so the colour goes back to white here; otherwise a label
    // that Update had coloured would keep that tint on a drill below the maximum.
    if (engine::Text* t = plusAmountLabel.Get()) t->color = engine::Color::White();
    isMax = d.plusAmount >= DrillAwakenPanel::MAX_AWAKEN_AMOUNT;
    SetShown(rockImage, d.isRock);
    SetShown(sokanImage, d.isSokan);
}

void DrillContent::Update() {
    if (!isMax) return;
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    if (engine::Text* t = plusAmountLabel.Get(); t && rm) t->color = rm->RainbowColor();
}

void DrillContent::PressMyButton() {
    Se(3);
    if (engine::GameObject* frame = drillBG.Get()) {
        // A second tap may arrive while the frame is still shrinking. Stopping the running tween
        // and restoring full scale makes each bounce start from 1 and keeps two tweens from
        // driving the same frame.
        engine::Tweens::Kill(frame);
        frame->transform().SetLocalScale({1, 1, 1});
        auto seq = engine::Tweens::NewSequence();
        seq->Append(engine::Tweens::Scale(frame, 0.8f, 0.1f)->SetEase(engine::Ease::OutQuad));
        seq->Append(engine::Tweens::Scale(frame, 1.0f, 0.1f)->SetEase(engine::Ease::OutQuad));
    }
    RecomputeHero();
    if (DrillPanel* p = HubDrillPanel()) p->ShowCurrentDrillStatus(this);
    SetShown(bg, true);
}

void DrillContent::ChangeSelectOption(bool b) { SetShown(bg, b); }

void DrillContent::OpenDrillStatusUIPanel() {
    // An empty cell has id 0 and a deleted drill no longer resolves, so neither opens the status
    // panel.
    if (!GetDrillSaveData()) return;
    CommonCanvas* hub = Hub();
    if (DrillStatusUIPanel* p = hub ? hub->drillStatusUIPanel.Get() : nullptr) p->PanelInit(this);
}

}  // namespace game
