/*
 * Fills the field screen's header from the save slot and the frame hooks. HeaderInit readies the
 * notice lanes and then runs HeaderUpdate, which refreshes presets, money, heal count and drill
 * bar. Each drill button keeps a drill id and a durability fraction for the hero's bar, and a
 * press goes back through BottomDrillParent, which holds the selection. The clock and the
 * coordinates refresh on their own, through a routine and Update.
 */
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
#include "core/ui/FrameHooks.h"
#include "core/ui/SpriteHandles.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

namespace {
void Se(int n) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(n);
}
// Clamps before narrowing: 3,000,000,000 becomes 2,147,483,647 instead of turning negative.
int ToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
int EnchantCount(const DrillSaveData& d) {
    int n = 0;
    // A negative entry is an empty place, while 0 counts as an enchant: {3, -1, 0} gives 2.
    for (int e : d.enchantNumList) n += e >= 0 ? 1 : 0;
    return n;
}
// The drill table row's picture (none while the table is not loaded or has no such row).
const void* DrillSprite(int tableNumber) {
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    if (!rm || !rm->drillTable || tableNumber < 0 || static_cast<size_t>(tableNumber) >= rm->drillTable->masters.size()) {
        return nullptr;
    }
    return rm->drillTable->masters[static_cast<size_t>(tableNumber)].DrillSprite();
}
}  // namespace

// ---- BottomDrillButton ----

void BottomDrillButton::SetBgColor(uint32_t c) {
    bgColor = c;
    if (engine::Image* img = bg.Get()) {
        // The colour is packed as 0xRRGGBBAA and each cast keeps the low byte: 0xFFEB04FF splits
        // into 255, 235, 4 and 255.
        img->color = engine::Color::FromRGBA32(static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16),
                                               static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c));
    }
}

// Looked up by id on each call, so no pointer into the save is kept between calls. Id 0 means the
// button has no drill.
DrillSaveData* BottomDrillButton::drillSaveData() const {
    if (drillUniqueId == 0) return nullptr;
    SaveSlot* slot = FrameHooks::Slot();
    return slot ? slot->GetDrillData(drillUniqueId) : nullptr;
}

void BottomDrillButton::ContentInit(int slot) {
    slotNum = slot;
    drillUniqueId = 0;
    if (SaveSlot* s = FrameHooks::Slot()) {
        const auto& ids = s->heroData.activeDrillUniqueIdList;
        // The id is taken only when the slot lies inside the list, is filled and names a drill the
        // save still has. Otherwise it stays 0 and the button is drawn empty.
        if (slot >= 0 && static_cast<size_t>(slot) < ids.size() && ids[static_cast<size_t>(slot)] != 0 &&
            s->GetDrillData(ids[static_cast<size_t>(slot)])) {
            drillUniqueId = ids[static_cast<size_t>(slot)];
        }
    }
    if (auto* parent = gameObject()->GetComponentInParent<BottomDrillParent>()) SetBgColor(parent->dColor);
    if (DrillSaveData* d = drillSaveData()) {
        durabilityShown.Set(true);
        drillImage = DrillSprite(d->drillTableNumber);
        ChangeDurability();
        const int stars = EnchantCount(*d);
        // Lights the stars from the left: two enchants on a five-star button give two true and
        // three false.
        for (size_t i = 0; i < starImageList.size(); ++i) starImageList[i] = static_cast<int>(i) < stars;
    } else {
        const ResourcesMaster* rm = ResourcesMaster::Instance();
        drillImage = rm ? rm->emptySlotImage : nullptr;
        durabilityShown.Set(false);
        for (size_t i = 0; i < starImageList.size(); ++i) starImageList[i] = false;
    }
    ShowPictures();
    UpdateDuraSlider();
}

void BottomDrillButton::ShowPictures() {
    if (engine::Image* img = drillImageView.Get()) {
        img->sprite = SpriteOfHandle(drillImage);
        img->preserveAspect = true;
        img->gameObject()->SetActive(img->sprite != nullptr);
    }
    for (size_t i = 0; i < starImages.size(); ++i) {
        // A star object without a matching flag is hidden, so the two lists may differ in length.
        if (engine::GameObject* star = starImages[i].Get()) star->SetActive(i < starImageList.size() && starImageList[i]);
    }
}

void BottomDrillButton::ChangeDurability() {
    if (DrillSaveData* d = drillSaveData()) {
        // A maximum of zero or less gives 0 instead of dividing by it. 30 of 120 gives 0.25.
        durabilityValue = d->maxDurability > 0 ? d->nowDurability / static_cast<float>(d->maxDurability) : 0.0f;
        if (engine::Slider* sl = durabilitySlider.Get()) sl->SetValueWithoutNotify(durabilityValue);
    }
    UpdateDuraSlider();
}

// Drives the hero's bar, which all the buttons share. With no drill in hand it is hidden;
// otherwise only the button whose id matches the held drill writes its fraction, so refreshing
// every button in turn leaves the right value.
void BottomDrillButton::UpdateDuraSlider() {
    const std::optional<int> held = FrameHooks::heldDrillUniqueId ? FrameHooks::heldDrillUniqueId() : std::nullopt;
    if (!held) {
        if (FrameHooks::showHeroDurabilityBar) FrameHooks::showHeroDurabilityBar(false);
        return;
    }
    if (drillUniqueId == 0) return;
    if (FrameHooks::showHeroDurabilityBar) FrameHooks::showHeroDurabilityBar(true);
    if (*held == drillUniqueId && FrameHooks::setHeroDurability) FrameHooks::setHeroDurability(durabilityValue);
}

void BottomDrillButton::PressMyButton() {
    SaveSlot* s = FrameHooks::Slot();
    if (!s) return;
    // Stored before the status hook runs, so a recalculation that reads the index finds the new
    // drill.
    s->heroData.setDrillIndex = slotNum;
    Se(5);
    FrameHooks::Call(FrameHooks::calculateCurrentStatus);
    if (auto* parent = gameObject()->GetComponentInParent<BottomDrillParent>()) parent->SelectDrill(slotNum);
    // Comes after the recalculation because the held drill's id is asked for again here.
    UpdateDuraSlider();
}

// ---- BottomDrillParent ----

void BottomDrillParent::ContentInit() {
    for (size_t i = 0; i < drillButtons.size(); ++i) {
        if (BottomDrillButton* b = drillButtons[i].Get()) b->ContentInit(static_cast<int>(i));
    }
    // Has to follow the loop: each button's ContentInit paints it in the plain colour and would
    // wipe the highlight.
    if (SaveSlot* s = FrameHooks::Slot()) SelectDrill(s->heroData.setDrillIndex);
}

// The index comes from the save: one outside the bar leaves no button selected.
void BottomDrillParent::SelectDrill(int index) {
    if (BottomDrillButton* prev = selectedButton.Get()) prev->SetBgColor(dColor);
    // Cleared before the range check, so a bad index does not leave the previous button recorded
    // as selected.
    selectedButton.Reset();
    if (index < 0 || static_cast<size_t>(index) >= drillButtons.size()) {
        spdlog::warn("drill bar: equip slot {} outside the bar", index);
        return;
    }
    selectedButton = drillButtons[static_cast<size_t>(index)];
    if (BottomDrillButton* b = selectedButton.Get()) b->SetBgColor(selectColor);
}

void BottomDrillParent::UpdateSlider() {
    for (auto& b : drillButtons) {
        if (BottomDrillButton* p = b.Get()) p->ChangeDurability();
    }
}

// ---- LocateText ----

void LocateText::LocateInit() {
    const engine::Vector2Int size = FrameHooks::gridSize ? FrameHooks::gridSize() : engine::Vector2Int{};
    const int ground = FrameHooks::groundHeight ? FrameHooks::groundHeight() : 0;
    // The origin is the middle column at the surface: a grid 101 wide and 200 high with 20 ground
    // rows gives (50, 180).
    centerPos = engine::Vector2Int{size.x / 2, size.y - ground};
    bossLocateText.Set("");
}

// Depth grows as y falls and stops at 0 above the surface. With the centre at (50, 180), a hero at
// (47.8, 175.2) reads "x:-3 z:5".
std::string LocateText::Format(engine::Vector2 heroPos, engine::Vector2Int center) {
    const int x = engine::math::TruncToInt(heroPos.x) - center.x;
    int z = center.y - engine::math::TruncToInt(heroPos.y);
    if (z < 0) z = 0;
    return "x:" + std::to_string(x) + " z:" + std::to_string(z);
}

void LocateText::Update() {
    if (!FrameHooks::fieldReady || !FrameHooks::fieldReady() || !FrameHooks::heroPosition) return;
    const std::string line = Format(FrameHooks::heroPosition(), centerPos);
    // Update builds the line each time it runs, but the text is set only when the line has
    // changed.
    if (line != locateText.value) locateText.Set(line);
}

// ---- HeaderPanel ----

void HeaderPanel::Start() { StartRoutine(Clock(engine::Ref<HeaderPanel>(this))); }

engine::Routine HeaderPanel::Clock(engine::Ref<HeaderPanel> self) {
    for (;;) {
        // The wait comes first, so the time appears about a second after Start. The panel is
        // checked after it, which ends the routine once the panel is gone.
        co_await engine::WaitRealSeconds(1.0f);
        if (HeaderPanel* h = self.Get()) {
            h->GetNowTime();
        } else {
            co_return;
        }
    }
}

void HeaderPanel::GetNowTime() {
    // Without a clock hook the zeroed struct shows 00:00:00.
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
    // Pressing the preset already stored leaves the save as it was, but runs the status panel hook
    // and recolours the buttons.
    if (SaveSlot* s = FrameHooks::Slot()) PressPresetButton(s->heroData.currentAccePresetNum);
    HeaderUpdate_Atk();
    FrameHooks::Call(FrameHooks::bombHeaderContentInit);
    UpdateHeelAmount();
    if (BottomDrillParent* b = bottomDrillParent.Get()) b->ContentInit();
}

void HeaderPanel::HeaderUpdate_Atk() {
    // Crystals come from the account data and gold from the slot in play; a missing source leaves
    // its text unchanged.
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
    // Without a slot, -1 matches no button and all of them turn white.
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
    // Item 0 is the heal item, the same one UseHeelButton spends. No slot counts as none, which
    // hides the button.
    const int have = s ? s->GetItemData(0).haveAmount : 0;
    if (heelButton) heelButton->SetActive(have != 0);
    std::string text = "x ";
    text += FormatN0(have);
    heelAmountText.Set(std::move(text));
}

int HeaderPanel::GetHeelAddAmount(int k) {
    // The two pieces meet at 500: 30 * 500 and 500 * 500 - 235000 are both 15000. Above that each
    // level adds 500 instead of 30, so 501 gives 15500. The 64-bit product cannot overflow before
    // ToInt clamps it.
    const int64_t v = k <= 500 ? int64_t{30} * k : int64_t{500} * k - 235000;
    return ToInt(v);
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
    // A hero at full health returns before an item is spent. An unset hook counts as not full.
    if (FrameHooks::heroHpIsMax && FrameHooks::heroHpIsMax()) return;
    if (s->GetItemData(0).haveAmount <= 0) {
        UpdateHeelAmount();
        return;
    }
    // Added in 64 bits because the bonus may already sit at the int limit. A bonus level of 10
    // adds 300, for 800 in all.
    const int64_t amount = int64_t{500} + GetHeelAddAmount();
    if (FrameHooks::heroAddHp) FrameHooks::heroAddHp(ToInt(amount));
    Se(10);
    s->GetItemData(0).DecAmount();
    // Follows the decrement, so using the last item hides the button at once.
    UpdateHeelAmount();
}

void HeaderPanel::PressButton() { Se(0); }

}  // namespace game
