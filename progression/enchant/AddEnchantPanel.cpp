/*
 * Builds the enchant list, passes a pick on when it closes, and runs the synthesis that turns
 * pairs of copies into upgraded enchants. PanelInit makes a row object for each released master
 * entry, and the rows decide from the save records whether to show themselves. Synthesis goes from
 * the button through a question to a routine spread over several waits. While it runs, isGousei
 * blocks closing, picking and a second start.
 */
#include "progression/enchant/AddEnchantPanel.h"

#include <spdlog/spdlog.h>

#include "core/masterdata/EnchantData.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/ContentParentSize.h"
#include "core/ui/NagaoshiButton.h"
#include "core/ui/TextWindowPanel.h"
#include "core/ui/YesNoPanel.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/Workshop.h"
#include "progression/enchant/AddEnchantContent.h"
#include "progression/enchant/AddEnchantPanelParts.h"
#include "progression/enchant/CreateEnchantPanel.h"
#include "progression/enchant/DrillEnchantPanel.h"
#include "progression/enchant/EnchantRules.h"
#include "progression/enchant/KegarePanel.h"

namespace game {

using namespace game::addenchantpanelparts;

using namespace workshop;

bool AddEnchantPanel::isOpen() const { return gameObject()->activeSelf(); }

void AddEnchantPanel::DestroyRows() {
    // The references go together with the objects, so ListUpdate and RowOf never walk rows of an
    // earlier opening.
    contentList.clear();
    DestroyChildren(contentParent.Get());
}

void AddEnchantPanel::PanelInit() {
    Panel::PanelInit();
    SaveSlot* s = Slot();
    fabToggle.Set(s && s->isEnchantFab);
    if (engine::GameObject* b = batchLogBG.Get()) b->SetActive(false);
    // -1 stands for no pick, and it is what remains when the player closes the list without
    // choosing.
    currentEnchantNumber = -1;
    isGousei = false;
    // Clearing first keeps a second opening without a close from doubling the rows.
    DestroyRows();
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    if (rm && rm->enchantTable) {
        for (size_t i = 0; i < rm->enchantTable->masters.size(); ++i) {
            // Skipped entries still count in i, so a row's number stays equal to its master and
            // save index. With Release values 1, 0, 1 the rows are numbered 0 and 2, not 0 and 1.
            if (rm->enchantTable->masters[i].Release <= 0) continue;
            engine::GameObject* obj = engine::Prefabs::Instantiate(rowTemplate, contentParent.Get());
            auto* c = obj ? obj->GetComponent<AddEnchantContent>() : nullptr;
            if (!c) {
                spdlog::error("enchant list: the row template {} makes no row", rowTemplate);
                // All rows share one template, so a failure here would repeat for the rest;
                // stopping logs it once.
                break;
            }
            obj->SetName("AddEnchantRow" + std::to_string(i));
            // Scenario scripts press a row's favourite mark by name.
            if (auto* fab = obj->transform().Find("Fab")) fab->gameObject()->SetName(obj->name() + "Fab");
            c->ContentInit(static_cast<int>(i));
            contentList.emplace_back(c);
        }
    }
    Show();
    if (engine::GameObject* parent = contentParent.Get()) {
        if (auto* rt = parent->GetComponent<engine::RectTransform>()) {
            StartRoutine(ContentParentSize::ParentHeightChanger(engine::Ref<engine::RectTransform>(rt)));
        }
    }
}

void AddEnchantPanel::SelfClose() {
    // The rows are stale until a synthesis ends.
    if (isGousei) return;
    DeleteCloseAction(SelfCloseAction());
    DestroyRows();
    CommonCanvas* hub = Hub();
    DrillCreatePanel* create = hub ? hub->drillCreatePanel.Get() : nullptr;
    // An open creation panel comes first. Otherwise the attaching panel is told, whether it is
    // open or not, and also when nothing was picked.
    if (create && create->isOpen()) {
        create->SetEnchant();
    } else if (DrillEnchantPanel* attach = hub ? hub->drillEnchantPanel.Get() : nullptr) {
        attach->SetEnchant();
    }
    Hide();
}

void AddEnchantPanel::ListUpdate() {
    // Hidden rows are refreshed too, which is how they return once the filter is off.
    for (auto& c : contentList) {
        if (AddEnchantContent* row = c.Get()) row->ContentUpdate();
    }
}

void AddEnchantPanel::ChangeFab() {
    // The filter lives in the save slot, where the rows read it, so it is written before they
    // update. PanelInit sets the toggle from the same field.
    if (SaveSlot* s = Slot()) s->isEnchantFab = fabToggle.value;
    ListUpdate();
}

AddEnchantContent* AddEnchantPanel::RowOf(int saveNumber) const {
    for (const auto& c : contentList) {
        if (AddEnchantContent* row = c.Get(); row && row->saveNumber == saveNumber) return row;
    }
    return nullptr;
}

void AddEnchantPanel::SetNormalizedPos() {
    if (engine::ScrollView* s = scrollRect.Get()) s->ScrollToTop();
}

void AddEnchantPanel::PressBatchButton() {
    if (isGousei) return;
    // The answer may come after the panel is gone; the Ref then yields null and nothing starts.
    engine::Ref<AddEnchantPanel> self(this);
    Ask(CautionText("合成確認"), [self](int n) {
        if (AddEnchantPanel* p = self.Get()) p->StartGousei(n);
    });
}

void AddEnchantPanel::StartGousei(int callbackNum) {
    CloseQuestion();
    // An answer other than 1 ends here with the question closed. The flag is tested again because
    // a synthesis may have begun since the button was pressed.
    if (callbackNum != 1 || isGousei) return;
    isGousei = true;
    StartRoutine(Gousei(engine::Ref<AddEnchantPanel>(this)));
}

// Walks the table once and merges each row that qualifies. It is static and holds the panel
// through a Ref, because the panel can be destroyed during a wait; p has to be fetched again after
// each co_await before it is used.
engine::Routine AddEnchantPanel::Gousei(engine::Ref<AddEnchantPanel> self) {
    AddEnchantPanel* p = self.Get();
    if (!p) co_return;
    std::string log = CautionText("合成開始");
    p->logText.Set(log);
    co_await engine::WaitSeconds(0.5f);
    if (!(p = self.Get())) co_return;
    if (engine::GameObject* b = p->batchLogBG.Get()) b->SetActive(true);
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    // Without a table the count is 0: the loop is skipped, but the sound, the closing wait and the
    // reset of isGousei still run.
    const size_t rows = rm && rm->enchantTable ? rm->enchantTable->masters.size() : 0;
    // Stock is read when a row is reached, not at the start. Copies just added to a row further
    // down can therefore be merged again in the same pass.
    for (size_t i = 0; i < rows; ++i) {
        const int row = static_cast<int>(i);
        const int up = enchant::UpgradeRow(row);
        const EnchantSaveData* rec = Record(row);
        // Tested before the wait, so rows with nothing to merge cost no time. Favourites keep
        // their copies, and a single copy cannot form a pair.
        if (!rec || !rec->isFirstGot || rec->isFab || up < 0 || rec->haveAmount < 2) continue;
        co_await engine::WaitSeconds(engine::Random::Range(0.15f, 0.27f));
        if (!(p = self.Get())) co_return;
        // Read again after the wait: the records are the slot's, not this routine's.
        // The upgrade row may have no record yet: the slot's accessor makes it (which may
        // move the records, so the source is looked up after it).
        SaveSlot* s = Slot();
        // Leaves the loop rather than the routine, so the log is still hidden and isGousei cleared
        // below. Returning here would leave the panel unable to close.
        if (!s) break;
        EnchantSaveData* to = &s->GetEnchantData(up);
        EnchantSaveData* from = Record(row);
        if (!from) continue;
        // The result counts the upgraded copies made, and each costs two. If 7 are held and the
        // result is 3, the source drops to 1 and the upgrade row gains 3. The target's stock is
        // passed in as well, so it can affect the result.
        const int a = enchant::MergeAmount(from->haveAmount, to->haveAmount);
        if (a <= 0) continue;
        from->haveAmount -= 2 * a;
        to->AddAmount(a);
        log += "\n";
        log += enchant::Name(row) + enchant::TimesText(2 * a) + "=>" + enchant::Name(up) + enchant::TimesText(a);
        p->logText.Set(log);
    }
    LongSe(13);
    co_await engine::WaitSeconds(2.5f);
    if (!(p = self.Get())) co_return;
    if (engine::GameObject* b = p->batchLogBG.Get()) b->SetActive(false);
    p->isGousei = false;
    // The rows still show the amounts from before the synthesis; this brings them up to date.
    p->ListUpdate();
}

}  // namespace game
