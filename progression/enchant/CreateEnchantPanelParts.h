/*
 * Gives the draw panel one null-tolerant way to show or hide scene objects, and brings the
 * workshop names and Pool into its namespace.
 */
#pragma once
// Helpers the CreateEnchantPanel classes share.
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
#include "progression/enchant/CreateEnchantPanel.h"

namespace game::createenchantpanelparts {

using namespace workshop;
using enchant::Pool;

// A reference with no live object behind it is skipped, so callers need no check.
inline void SetShown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* g = obj.Get()) g->SetActive(on);
}

}  // namespace game::createenchantpanelparts
