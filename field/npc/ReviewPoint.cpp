/*
 * Decides whether the review point exists and opens the review panel when the hero comes near. The
 * save data drives both checks, and the panel comes from a template under the hub's parent object.
 */
#include "field/npc/ReviewPoint.h"

#include <spdlog/spdlog.h>

#include "core/masterdata/ResourcesMaster.h"
#include "core/save/CommonSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/CommonCanvas.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "field/npc/NpcTalk.h"
#include "field/npc/ReviewPanel.h"

namespace game {

bool ReviewPoint::KeepOnStart() {
    const CommonSaveData* common = npc::Common();
    const SaveSlot* slot = npc::Slot();
    // Missing save data also means no point. Rank 5 fails, rank 6 passes.
    return common && slot && !common->isReviewed && slot->storyRank >= MIN_RANK;
}

bool ReviewPoint::RemoveNow() {
    const CommonSaveData* common = npc::Common();
    // Here missing data gives false, so a standing point is not removed for it.
    return common && common->isReviewed;
}

void ReviewPoint::OnHeroNear() {
    CommonCanvas* hub = CommonCanvas::Instance();
    if (!hub) return;
    std::string name = ResourcesMaster::Instance() ? ResourcesMaster::Instance()->reviewPanelPrefab : std::string();
    // A configured template name takes precedence over the built-in one.
    if (name.empty()) name = DEFAULT_PANEL;
    if (!engine::Prefabs::Has(name)) {
        spdlog::error("review point: no template \"{}\"", name);
        return;
    }
    engine::GameObject* obj = engine::Prefabs::Instantiate(name, hub->parentObject.Get());
    if (ReviewPanel* p = obj ? obj->GetComponent<ReviewPanel>() : nullptr) p->PanelInit();
}

}  // namespace game
