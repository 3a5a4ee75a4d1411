/*
 * Shows the update prompt with the message for its reason and opens the store page set in the
 * settings.
 */
#include "core/startup/StoreKakuninPanel.h"

#include "core/startup/TitleUi.h"
#include "core/ui/LocalizationManager.h"
#include "engine/config/Settings.h"
#include "engine/device/Device.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void StoreKakuninPanel::OpenStore() { engine::Device::OpenURL(engine::Settings::Get().storePageUrl); }

void StoreKakuninPanel::Show(Reason reason) {
    reason_ = reason;
    if (engine::Text* t = messageText.Get()) {
        const char* key = reason == Reason::NewVersion ? kNewVersionKey : kUnreachableKey;
        std::string text = LocalizationManager::HomeText(key);
        // A missing table entry puts the key itself on screen, so the message is not left blank.
        t->text = text.empty() ? key : text;
    }
    gameObject()->SetActive(true);
}

}  // namespace game
