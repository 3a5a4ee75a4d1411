/*
 * Plays one box of the reveal from closed to open. ContentInit blanks the box, OpenEffect picks
 * its picture from the enchant's rank and starts the Reveal routine, and Reveal waits while isStop
 * is set, then shows the name, the stars and the effects in timed steps. PressMyButton releases a
 * waiting box by clearing isStop, and opened turns true only at the last step.
 */
#include "progression/enchant/TamatebakoContent.h"

#include <spdlog/spdlog.h>

#include "core/masterdata/EnchantData.h"
#include "core/masterdata/ItemData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/TextFormat.h"
#include "core/ui/TextWindowPanel.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "progression/drill/Workshop.h"
#include "progression/enchant/CreateEnchantPanelParts.h"

namespace game {

using namespace workshop;
using enchant::Pool;

using namespace game::createenchantpanelparts;

namespace {

// Null for a missing table, an index outside it or an item with an empty image path.
engine::SpritePtr ItemSprite(int item) {
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    if (!rm || !rm->itemTable || item < 0 || static_cast<size_t>(item) >= rm->itemTable->masters.size()) return nullptr;
    const ItemData& d = rm->itemTable->masters[static_cast<size_t>(item)];
    return d.ImagePass.empty() ? nullptr : engine::SpriteLibrary::Load(std::string(ItemData::kSpriteFolder) + d.ImagePass);
}

}  // namespace

void TamatebakoContent::ContentInit() {
    SetShown(kage, false);
    SetShown(rainbowBG, false);
    if (engine::Image* img = tamatebakoImage.Get()) img->gameObject()->SetActive(false);
    SetShown(enchantBG, false);
    SetShown(fireObject, false);
    enchantName.Set("");
    starAmountText.Set("");
    isStop = false;
    enchantNum = -1;
    boxItem = -1;
    opened = false;
}

void TamatebakoContent::OpenEffect(int num, bool skip) {
    enchantNum = num;
    const EnchantData* e = EnchantRow(num);
    const int rank = e ? e->Rank : 0;
    // An enchant row that isn't found counts as rank 0 and takes this box, which sets no stop and
    // so opens by itself after ContentInit. The skip flag mutes the sound of this branch only; the
    // other boxes play theirs and wait for a press either way.
    if (rank <= 0) {
        boxItem = enchant::TREASURE_BOX;
        if (!skip) Se(18);
    } else if (rank == 5) {
        boxItem = enchant::RAINBOW_ITEM;
        LongSe(18);
        isStop = true;
    } else {
        boxItem = enchant::GOLDEN_BOX;
        Se(19);
        isStop = true;
    }
    if (engine::Image* img = tamatebakoImage.Get()) {
        SetSprite(img, ItemSprite(boxItem));
        img->gameObject()->SetActive(true);
    }
    SetShown(kage, true);
    StartRoutine(Reveal(engine::Ref<TamatebakoContent>(this)));
}

engine::Routine TamatebakoContent::Reveal(engine::Ref<TamatebakoContent> self) {
    while (self.Get() && self.Get()->isStop) co_await engine::NextFrame();
    TamatebakoContent* b = self.Get();
    if (!b) co_return;
    Se(8);
    const EnchantData* e = EnchantRow(b->enchantNum);
    const int rank = e ? e->Rank : 0;
    b->enchantName.Set(enchant::Name(b->enchantNum));
    b->starAmountText.Set(enchant::RankStars(rank));
    SetShown(b->rainbowBG, rank > 4);
    co_await engine::WaitSeconds(0.4f);
    // The box may be destroyed during a wait, so the pointer is fetched again after each one and
    // the routine ends if it is gone.
    if (!(b = self.Get())) co_return;
    SetShown(b->fireObject, true);
    if (engine::Image* img = b->tamatebakoImage.Get()) img->gameObject()->SetActive(false);
    SetShown(b->kage, false);
    co_await engine::WaitSeconds(0.28f);
    if (!(b = self.Get())) co_return;
    SetShown(b->enchantBG, true);
    // The flame has burnt out: it leaves the card to be read.
    SetShown(b->fireObject, false);
    b->opened = true;
}

}  // namespace game
