/*
 * Runs the death screen from its opening to one of two ways out. PanelInit marks the slot as
 * dying, saves and draws a present. Revival spends a crystal and closes on the spot, while
 * OnLongPressComplete pays the present, applies the penalty and leaves the way home to the trip
 * runner. Both clear the dying mark before they save, and isGot bars both once the long press is
 * accepted.
 */
#include "field/travel/HeroDeadPanel.h"

#include "core/audio/SoundManager.h"
#include "core/masterdata/ItemTable.h"
#include "core/masterdata/RareItemTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/SozaiTable.h"
#include "core/save/CommonSaveData.h"
#include "core/save/MapSaveModel.h"
#include "core/save/SaveSlot.h"
#include "core/startup/DeathPenalty.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/NagaoshiButton.h"
#include "engine/runtime/Random.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroImageChanger.h"
#include "field/hero/HeroStatusManager.h"
#include "field/map/MapMaster.h"
#include "field/travel/TravelCommon.h"
#include "field/travel/TripRunner.h"

namespace game {

engine::Seam<void()> HeroDeadPanel::openCrystalShop{"HeroDeadPanel.openCrystalShop"};

namespace {

SpriteHandle PresentSprite(int kind, int row) {
    ResourcesMaster* rm = ResourcesMaster::Instance();
    // A negative row is refused before the cast to size_t, which would turn it into a huge index.
    if (!rm || row < 0) return nullptr;
    const size_t r = static_cast<size_t>(row);
    if (kind == HeroDeadPanel::RARE_ITEM) {
        return rm->rareItemTable && r < rm->rareItemTable->masters.size() ? rm->rareItemTable->masters[r].ItemSprite() : nullptr;
    }
    if (kind == HeroDeadPanel::ITEM) {
        return rm->itemTable && r < rm->itemTable->masters.size() ? rm->itemTable->masters[r].ItemSprite() : nullptr;
    }
    return rm->sozaiTable && r < rm->sozaiTable->masters.size() ? rm->sozaiTable->masters[r].SozaiSprite() : nullptr;
}

}  // namespace

bool HeroDeadPanel::isOpen() const { return gameObject()->activeSelf(); }

CloseAction HeroDeadPanel::BackKeyAction() {
    return CloseAction{this, "BackKeyIgnored", [] {}};
}

void HeroDeadPanel::PanelInit() {
    Panel::PanelInit();
    // ClosePanel later takes the replacement off with a fresh BackKeyAction(), so the two calls
    // must describe the same action.
    DeleteCloseAction(SelfCloseAction());
    AddCloseAction(BackKeyAction());
    isGot = false;
    SaveSlot* slot = travel::Slot();
    // Set ahead of SaveStoneData below, so that the save carries the mark.
    if (slot) slot->isDeading = true;
    if (NagaoshiButton* b = nagaoshiButton.Get()) {
        engine::Ref<HeroDeadPanel> self(this);
        b->NagaoshiInit([self] {
            if (HeroDeadPanel* p = self.Get()) p->OnLongPressComplete();
        });
        b->SetNagaoShiEnable(true);
    }
    const int map = slot ? slot->currentMapNumber : travel::CurrentMapNumber();
    // Map 0 keeps its stored field and its change flag. Elsewhere the flag must be cleared before
    // the save; Revival and the trip home set it again when the field is to be stored.
    if (map != 0) {
        if (MapSaveModel::Instance()) MapSaveModel::Instance()->DeleteMapData(map);
        if (slot) slot->isChangeStoneData = false;
    }
    // On the home cave this stores its field; elsewhere it writes the document, so the
    // dying mark is on disk at once (a restart applies the penalty).
    travel::SaveStoneData();
    DecidePresent();
    if (SoundManager* s = SoundManager::Instance()) s->StopBGM();
    if (Hero* h = Hero::Instance()) h->SetHeroDeadImage(true);
    valueText.Set(travel::Join("x ", REVIVE_PRICE));
    Show();
}

// The first band that holds the level decides. Bands with amount 0 grow with the level: 145 lies
// in 140 to 149, so it gives 145 - 140 + 1 = 6 of rare item 6, or 30 with the bonus.
HeroDeadPanel::Present HeroDeadPanel::PresentFor(int level, float r, Present previous) {
    struct Band {
        int from, to, syurui, num, amount;  // amount 0: level - from + 1
    };
    static constexpr Band bands[] = {
        {-2147483647, 9, SOZAI, 50, 1},
        {10, 19, SOZAI, 51, 1},
        {20, 29, SOZAI, 59, 1},
        {30, 39, SOZAI, 60, 1},
        {40, 49, SOZAI, 83, 1},
        {50, 59, ITEM, 8, 1},
        {60, 69, SOZAI, 90, 1},
        {70, 74, SOZAI, 62, 1},
        {75, 79, SOZAI, 62, 2},
        {80, 89, ITEM, 9, 1},
        {90, 99, ITEM, 9, 2},
        {100, 109, SOZAI, 101, 10},
        {110, 119, SOZAI, 114, 10},
        {120, 124, RARE_ITEM, 4, 1},
        {125, 129, RARE_ITEM, 4, 2},
        {130, 134, RARE_ITEM, 5, 1},
        {135, 139, RARE_ITEM, 5, 2},
        {140, 149, RARE_ITEM, 6, 0},
        {150, 159, SOZAI, 116, 0},
        {160, 200, SOZAI, 61, 0},
    };
    // The previous amount is not taken over, or repeated draws would pile up: level 201 after an
    // amount of 30 gives 1, or 5 with the bonus.
    Present p{previous.syurui, previous.num, 1};
    for (const Band& b : bands) {
        if (level < b.from || level > b.to) continue;
        p = {b.syurui, b.num, b.amount > 0 ? b.amount : level - b.from + 1};
        break;
    }
    // Applies above the last band too. A draw of exactly 10 earns no bonus.
    if (r < BONUS_BELOW) p.amount *= BONUS_FACTOR;
    return p;
}

void HeroDeadPanel::ApplyPresent(float r) {
    // Without a hero the level counts as 1, which falls in the first band.
    const int level = Hero::Instance() ? Hero::Instance()->level : 1;
    Present p = PresentFor(level, r, {presentSyurui, presentNum, presentAmount});
    presentSyurui = p.syurui;
    presentNum = p.num;
    presentAmount = p.amount;
    // The same test as in PresentFor, so the highlight and the five-times amount appear together;
    // change both at once.
    if (engine::GameObject* g = gekiatuBG.Get()) g->SetActive(r < BONUS_BELOW);
    if (presentImage) presentImage(PresentSprite(presentSyurui, presentNum));
    amountText.Set(travel::Join("x", presentAmount));
}

void HeroDeadPanel::DecidePresent() { ApplyPresent(engine::Random::Range(0.0f, 100.0f)); }

void HeroDeadPanel::ClosePanel() {
    DeleteCloseAction(BackKeyAction());
    if (CommonCanvas* hub = travel::Hub()) hub->SomeThingPanelClose();
    Hide();
}

void HeroDeadPanel::Revival() {
    CommonSaveData* common = travel::Common();
    SaveSlot* slot = travel::Slot();
    if (!common || !slot || isGot) return;
    // Asking for at least one crystal fits a REVIVE_PRICE of 1; a higher price needs this test
    // changed with it. On the way out below, the panel stays open and the slot stays marked as
    // dying.
    if (common->GetCrystalAmount() <= 0) {
        if (openCrystalShop) {
            openCrystalShop();
        } else {
            travel::ShowCaution("クリスタル不足");
        }
        return;
    }
    common->UseCrystal(REVIVE_PRICE);
    travel::HeaderUpdate();
    slot->isDeading = false;
    slot->currentMapNumber = travel::CurrentMapNumber();
    if (Hero* h = Hero::Instance()) {
        if (HeroImageChanger* c = h->heroImageChanger.Get()) c->Revive();
    }
    if (MapMaster* m = travel::CurrentMap()) m->PlayMapBGM();
    ClosePanel();
    // The field deleted at opening is stored again with the spent crystal and the
    // cleared mark.
    slot->isChangeStoneData = true;
    travel::SaveStoneData();
}

void HeroDeadPanel::OnLongPressComplete() {
    if (isGot) return;
    SaveSlot* slot = travel::Slot();
    TripRunner* runner = TripRunner::Instance();
    // Checked before isGot is set, so a press refused here can be repeated.
    if (!slot || !runner || runner->running()) return;
    // Set before anything is paid, so a second completed press or a revive cannot follow.
    isGot = true;
    travel::VeilUpNow();
    slot->isDeading = false;
    slot->heroDeadCount += 1;
    if (presentSyurui == RARE_ITEM) {
        slot->GetRareItemData(presentNum).AddAmount(presentNum, presentAmount);
    } else if (presentSyurui == ITEM) {
        slot->GetItemData(presentNum).AddAmount(presentAmount);
    } else {
        slot->GetSozaiData(presentNum).AddAmount(presentAmount);
    }
    // Runs after the present is added, so the penalty works on a slot that already holds it.
    ApplyDeathPenalty(*slot);
    engine::Ref<HeroDeadPanel> self(this);
    TripRunner::Steps steps;
    steps.middle = [] {
        SaveSlot* s = travel::Slot();
        if (!s) return;
        s->currentMapNumber = 0;
        // The hit points are filled before SaveStoneData, so he is not saved with those he died
        // with.
        if (HeroStatusManager* st = travel::HeroStatus()) st->SetHpInit();
        // The field in memory is still the one he died on: stored again under its number.
        s->isChangeStoneData = true;
        travel::SaveStoneData();
    };
    steps.final = [] { travel::GoToNextMap(0); };
    steps.closeStarter = [self] {
        if (HeroDeadPanel* p = self.Get(); p && p->isOpen()) p->ClosePanel();
    };
    runner->Run(TripTable::DEATH, std::move(steps));
}

}  // namespace game
