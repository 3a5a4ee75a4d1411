/*
 * Opens the review panel at once when it is initialised, sends the button's press to the store
 * page address held in the settings, and destroys the panel's object on closing.
 */
#include "field/npc/ReviewPanel.h"

#include <spdlog/spdlog.h>

#include "core/save/CommonSaveData.h"
#include "engine/config/Settings.h"
#include "engine/device/Device.h"
#include "engine/runtime/GameObject.h"
#include "field/npc/NpcTalk.h"

namespace game {

void ReviewPanel::PanelInit() {
    Panel::PanelInit();
    Show();
}

void ReviewPanel::PressMyButton() {
    const std::string& url = engine::Settings::Get().storePageUrl;
    if (!engine::Device::OpenURL(url)) spdlog::warn("review: the store page could not be opened");
    if (CommonSaveData* common = npc::Common()) common->isReviewed = true;
}

void ReviewPanel::SelfClose() {
    Panel::SelfClose();
    // The base close runs first, while the panel's object has not yet been given up.
    engine::GameObject::Destroy(gameObject());
}

}  // namespace game
