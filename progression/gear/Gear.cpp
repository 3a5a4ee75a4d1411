/*
 * Gives the accessory views lookups that tolerate a missing singleton: each falls back to null,
 * zero, the key, the log or a fixed colour, so callers need no checks of their own for the
 * managers behind them.
 */
#include "progression/gear/Gear.h"

#include <spdlog/spdlog.h>

#include "core/masterdata/AccessoryTable.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/LocalizationManager.h"
#include "core/ui/TextWindowPanel.h"
#include "engine/render/SpriteLibrary.h"
#include "progression/drill/Workshop.h"

namespace game::gear {

// The pointer leads into the table itself: the caller does not own it, and it holds only as long
// as the table keeps its rows.
const AccessoryData* AccessoryRow(int n) {
    ResourcesMaster* rm = ResourcesMaster::Instance();
    if (!rm || !rm->accessoryTable || n < 0 || n >= static_cast<int>(rm->accessoryTable->All().size())) return nullptr;
    return &rm->accessoryTable->All()[static_cast<size_t>(n)];
}

int AccessoryRowCount() {
    ResourcesMaster* rm = ResourcesMaster::Instance();
    return rm && rm->accessoryTable ? static_cast<int>(rm->accessoryTable->All().size()) : 0;
}

engine::SpritePtr AccessorySprite(const AccessoryData& row) {
    // The two parts are joined without a separator, so the folder constant has to bring its own.
    return engine::SpriteLibrary::Load(std::string(AccessoryData::kSpriteFolder) + row.ImagePass);
}

engine::SpritePtr EmptySlotSprite() { return workshop::WorkshopSprite("empty_slot"); }

std::string NpcText(const std::string& key) {
    LocalizationManager* l = LocalizationManager::Instance();
    std::string s = l ? l->GetLocalizedNpcValue(key) : std::string();
    // An entry with an empty text also shows its key.
    return s.empty() ? key : s;
}

void ShowMessage(const std::string& text) {
    CommonCanvas* hub = CommonCanvas::Instance();
    if (TextWindowPanel* t = hub ? hub->textWindowPanel.Get() : nullptr) {
        t->ShowMsgText(text);
    } else {
        spdlog::info("message: {}", text);
    }
}

engine::Color Rainbow() {
    ResourcesMaster* rm = ResourcesMaster::Instance();
    // The fallback is a fixed light red: hue 0, saturation 0.8 and value 1 give red 1, green and
    // blue 0.2.
    return rm ? rm->RainbowColor() : engine::Color::HSVToRGB(0, 0.8f, 1);
}

}  // namespace game::gear
