/*
 * Gives a slot button its number and writes its label from the home string table.
 */
#include "core/startup/SlotButtonContent.h"

#include <spdlog/spdlog.h>
#include <string>

#include "core/save/SaveModel.h"
#include "core/startup/TitleMaster.h"
#include "core/startup/TitleUi.h"
#include "core/ui/LocalizationManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"

namespace game {

void SlotButtonContent::ContentInit(int num) {
    slotNum = num;
    // The number is already stored, so a button without a text still selects its slot.
    if (!titleText) return;
    std::string label = LocalizationManager::HomeText(kTitleKey);
    titleText->text = (label.empty() ? std::string(kTitleKey) : label) + std::to_string(num + 1);
}

}  // namespace game
