/*
 * Fills one equip slot of the drill bar from the save and keeps its durability display current.
 * ContentInit resolves the slot's drill to a unique ID; later calls look the drill up again
 * through drillSaveData, so no pointer into the save is kept. Pictures, stars and the slider value
 * are stored in fields first and then copied to views, which may be unset. The hero's own
 * durability bar is driven through FrameHooks.
 */
#include "core/ui/BottomDrillButton.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <ctime>
#include <spdlog/spdlog.h>

#include "core/audio/SoundManager.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/CommonSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/BottomDrillParent.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/HeaderPanelParts.h"
#include "core/ui/SpriteHandles.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

using namespace game::headerpanelparts;

namespace {

// Entries of zero or more count as attached and negative ones do not: {3, -1, 0} gives 2.
int EnchantCount(const DrillSaveData& d) {
    int n = 0;
    for (int e : d.enchantNumList) n += e >= 0 ? 1 : 0;
    return n;
}

// The drill table row's picture (none while the table is not loaded or has no such row).
const void* DrillSprite(int tableNumber) {
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    const DrillData* row = rm && rm->drillTable ? rm->drillTable->Row(tableNumber) : nullptr;
    return row ? row->DrillSprite() : nullptr;
}

}  // namespace

void BottomDrillButton::SetBgColor(uint32_t c) {
    bgColor = c;
    if (engine::Image* img = bg.Get()) {
        img->color = engine::Color::FromRGBA32(static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16),
                                               static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c));
    }
}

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
        // The ID is taken over only when the list reaches this slot, the entry is not 0 and the
        // save still holds that drill; otherwise drillUniqueId stays 0 and the slot is drawn as
        // empty.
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
        for (size_t i = 0; i < starImageList.size(); ++i) starImageList[i] = static_cast<int>(i) < stars;
    } else {
        const ResourcesMaster* rm = ResourcesMaster::Instance();
        drillImage = rm ? rm->emptySlotImage : nullptr;
        durabilityShown.Set(false);
        for (size_t i = 0; i < starImageList.size(); ++i) starImageList[i] = false;
    }
    ShowPictures();
    // A filled slot has already done this through ChangeDurability; an empty one needs the call so
    // that the hero's bar is hidden when no drill is held.
    UpdateDuraSlider();
}

void BottomDrillButton::ShowPictures() {
    if (engine::Image* img = drillImageView.Get()) {
        img->sprite = SpriteOfHandle(drillImage);
        img->preserveAspect = true;
        img->gameObject()->SetActive(img->sprite != nullptr);
    }
    for (size_t i = 0; i < starImages.size(); ++i) {
        if (engine::GameObject* star = starImages[i].Get()) star->SetActive(i < starImageList.size() && starImageList[i]);
    }
}

void BottomDrillButton::ChangeDurability() {
    if (DrillSaveData* d = drillSaveData()) {
        // The division is done in float: 30 of 120 gives 0.25. A maximum of 0 gives 0 instead of
        // dividing by it.
        durabilityValue = d->maxDurability > 0 ? d->nowDurability / static_cast<float>(d->maxDurability) : 0.0f;
        if (engine::Slider* sl = durabilitySlider.Get()) sl->SetValueWithoutNotify(durabilityValue);
    }
    UpdateDuraSlider();
}

void BottomDrillButton::UpdateDuraSlider() {
    const std::optional<int> held = FrameHooks::heldDrillUniqueId ? FrameHooks::heldDrillUniqueId() : std::nullopt;
    if (!held) {
        if (FrameHooks::showHeroDurabilityBar) FrameHooks::showHeroDurabilityBar(false);
        return;
    }
    // Any filled slot may show the hero's bar, but only the one with the held drill sets its
    // value; an empty slot leaves the bar as it is.
    if (drillUniqueId == 0) return;
    if (FrameHooks::showHeroDurabilityBar) FrameHooks::showHeroDurabilityBar(true);
    if (*held == drillUniqueId && FrameHooks::setHeroDurability) FrameHooks::setHeroDurability(durabilityValue);
}

void BottomDrillButton::PressMyButton() {
    SaveSlot* s = FrameHooks::Slot();
    if (!s) return;
    // The index goes into the save before the status hook runs, so a calculation that reads it
    // there sees the new choice.
    s->heroData.setDrillIndex = slotNum;
    Se(5);
    FrameHooks::Call(FrameHooks::calculateCurrentStatus);
    if (auto* parent = gameObject()->GetComponentInParent<BottomDrillParent>()) parent->SelectDrill(slotNum);
    UpdateDuraSlider();
}

}  // namespace game
