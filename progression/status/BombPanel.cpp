/*
 * Quotes the cost of a batch of bombs and crafts it on a long press. PanelInit arms the button and
 * ReLoad fills the rows from the recipe times the multiplier. A completed press sets makeAmount,
 * checks the materials, spends them through UseSozai, adds the bombs to the slot and reloads the
 * panel.
 */
#include "progression/status/BombPanel.h"

#include "engine/runtime/Math.h"

#include <algorithm>
#include <limits>

#include "core/save/SaveSlot.h"
#include "core/ui/BairituButton.h"
#include "core/ui/FrameHooks.h"
#include "core/audio/SoundManager.h"
#include "core/ui/NagaoshiButton.h"
#include "engine/runtime/GameObject.h"
#include "field/bombs/BombContent.h"
#include "field/bombs/BombRules.h"
#include "progression/drill/UseSozaiContent.h"
#include "progression/drill/Workshop.h"
#include "progression/status/StatusPanel.h"

namespace game {

namespace {

// Caps at the int range: 3 times 1,000,000,000 gives 2147483647, not a negative cost that would
// look affordable.
int SatMul(int64_t a, int64_t b) {
    return engine::math::SaturatingToInt(engine::math::SaturatingMul(a, b));
}

}  // namespace

bool BombPanel::isOpen() const { return gameObject()->activeSelf(); }

int BombPanel::Multiplier() const {
    const BairituButton* b = bairituButton.Get();
    const int64_t m = b ? b->bairitu : 1;
    return engine::math::SaturatingToInt(m);
}

// With the default recipe, n = 10 gives 10 of material 1, 30 of material 5 and 10 of material 51.
std::map<int, int> BombPanel::NeedsFor(int n) const {
    std::vector<std::pair<int, int>> rows;
    for (const auto& [material, amount] : needSozaiList) rows.emplace_back(material, SatMul(amount, n));
    return workshop::Needs(rows);
}

void BombPanel::PanelInit() {
    Panel::PanelInit();
    if (NagaoshiButton* n = createButton.Get()) {
        engine::Ref<BombPanel> self(this);
        n->NagaoshiInit([self] {
            if (BombPanel* p = self.Get()) p->OnLongPressComplete();
        });
    }
    ReLoad();
    Show();
}

void BombPanel::ReLoad() {
    if (BairituButton* b = bairituButton.Get()) b->BairituInit();
    const int m = Multiplier();
    bool enough = true;
    for (size_t i = 0; i < useSozaiContents.size(); ++i) {
        UseSozaiContent* u = useSozaiContents[i].Get();
        if (!u) continue;
        if (i < needSozaiList.size()) {
            // ContentInit must stay left of the &&: the other way round, the first short material
            // would stop the later rows from being filled.
            enough = u->ContentInit(needSozaiList[i].first, SatMul(needSozaiList[i].second, m)) && enough;
        } else {
            // Rows beyond the recipe are reset, and their answer does not count towards enough.
            u->ContentInit(-1, 0);
        }
    }
    if (NagaoshiButton* n = createButton.Get()) n->SetNagaoShiEnable(enough);
    cationText.Set(enough ? std::string() : workshop::CautionText("素材不足"));
    const SaveSlot* s = workshop::Slot();
    bombAmountText.Set(BombContent::CountText(s ? s->bombAmount : 0));
}

void BombPanel::OnLongPressComplete() {
    SaveSlot* s = workshop::Slot();
    if (!s) return;
    // The rows quote the full multiplier, but the check and the spending use makeAmount: if 5 come
    // out of a multiplier of 10, the cost is 5, 15 and 5.
    makeAmount = bombrules::MakeAmount(s->bombAmount, bombMaxAmount, Multiplier());
    if (makeAmount <= 0) {
        // At the cap (or past it, from a loaded document) nothing is made or spent.
        workshop::Caution("ボム作成上限");
        ReLoad();
        return;
    }
    // The button's state is an old answer: the materials are counted again now.
    if (!workshop::Covers(NeedsFor(makeAmount))) {
        workshop::Caution("素材不足");
        ReLoad();
        return;
    }
    if (SoundManager* snd = SoundManager::Instance()) snd->PlayBattleSE(11);
    UseSozai();
    s->bombAmount += makeAmount;
    FrameHooks::Call(FrameHooks::bombHeaderContentInit);
    ReLoad();
}

// Spends for the makeAmount last set and checks nothing itself, so it must follow the Covers test.
void BombPanel::UseSozai() { workshop::Spend(NeedsFor(makeAmount)); }

void BombPanel::SelfClose() {
    DeleteCloseAction(SelfCloseAction());
    FrameHooks::Call(FrameHooks::updateStatusPanel);
    Hide();
}

}  // namespace game
