#include "field/world/TimeAtkPanel.h"

#include "core/audio/SoundManager.h"
#include "core/save/SaveSlot.h"
#include "core/ui/ContentParentSize.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "field/map/MapMaster.h"
#include "field/travel/TravelCommon.h"
#include "field/world/TimeAtkContent.h"
#include "field/world/WorldSceneData.h"

namespace game {

bool TimeAtkPanel::isOpen() const { return gameObject()->activeSelf(); }

void TimeAtkPanel::PanelInit() {
    Panel::PanelInit();
    if (SoundManager* s = SoundManager::Instance()) s->StopBGM();
    // The scene rows are checked against the tables once those are loaded (after the hub
    // is built): a row found bad stays hidden.
    const auto& rows = WorldSceneData::Get().timeAtkContents;
    for (size_t i = 0; i < timeAtkContents.size(); ++i) {
        TimeAtkContent* c = timeAtkContents[i].Get();
        if (!c) continue;
        c->valid = c->valid && i < rows.size() && rows[i].valid;
        c->ContentInit(static_cast<int>(i) + 1);
    }
    SaveSlot* slot = travel::Slot();
    const int rank = slot ? slot->storyRank : 0;
    // The later courses open from their story rank: row 3 above rank 8, row 4 above 9 and
    // row 5 (the last course) above 10.
    for (size_t row = 3; row < timeAtkContents.size() && row <= 5; ++row) {
        if (TimeAtkContent* c = timeAtkContents[row].Get(); c && rank <= static_cast<int>(row) + 5) c->gameObject()->SetActive(false);
    }
    Show();
    if (engine::GameObject* content = contentParent.Get()) {
        if (auto* rt = content->GetComponent<engine::RectTransform>()) {
            StartRoutine(ContentParentSize::ParentHeightChanger(engine::Ref<engine::RectTransform>(rt)));
        }
    }
}

void TimeAtkPanel::SelfClose() {
    Panel::SelfClose();
    Hide();
    if (MapMaster* m = travel::CurrentMap()) m->PlayMapBGM();
}

}  // namespace game
