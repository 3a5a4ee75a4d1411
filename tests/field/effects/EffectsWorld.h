/*
 * Builds the game state that effect and drop tests run on, and puts shared static state back
 * afterwards. The constructor loads the tables into the field world's master data, then builds the
 * hub, the effect layers and the drop manager. Tests drive time through the world's game and read
 * results from the save slot and the notice queues.
 */
#pragma once
// A field world with every master table the drops read, the hub's header (for the
// notices), the string tables and the effect layers with the drop manager.
#include "../FieldWorld.h"
#include "core/save/SaveModel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/HeaderPanel.h"
#include "core/ui/LocalizationManager.h"
#include "core/util/DropSozaiManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenSystem.h"
#include "field/effects/DropSozai.h"
#include "field/effects/EffectCanvas.h"
#include "field/effects/EffectScene.h"

namespace effectstest {

class EffectsWorld {
public:
    EffectsWorld() {
        using fieldtest::Table;
        engine::SpriteLibrary::SetRoot(std::string(VELMORA_BINARY_DIR) + "/data");
        game::ResourcesMaster* rm = w.rm;
        rm->itemTable = std::make_unique<game::ItemTable>();
        rm->itemTable->LoadPlainText(Table("item"), "item");
        rm->accessoryTable = std::make_unique<game::AccessoryTable>();
        rm->accessoryTable->LoadPlainText(Table("accessory"), "accessory");
        rm->fishTable = std::make_unique<game::FishTable>();
        rm->fishTable->LoadPlainText(Table("fish"), "fish");
        rm->drillTable = std::make_unique<game::DrillTable>();
        rm->drillTable->LoadPlainText(Table("drill"), "drill");
        hub = game::CommonCanvasBuilder::Build();
        // Added only when the hub did not bring one, so there are never two.
        if (hub && !game::LocalizationManager::Instance()) hub->gameObject()->AddComponent<game::LocalizationManager>();
        game::DropSozai::ResetHooks();
        effects = game::EffectScene::Ensure();
        // Looked up by name, so it must come after the builders.
        drops = engine::GameObject::Find("DropSozaiManager")->GetComponent<game::DropSozaiManager>();
        // The notice lanes are not started: what the drops queue stays in the queues.
    }
    ~EffectsWorld() {
        // Hooks may capture a test's local variables, so they must not outlive it.
        game::DropSozai::ResetHooks();
        game::DropSozaiManager::sozaiInit = nullptr;
        game::DropSozaiManager::landDrop = nullptr;
        engine::Time::SetTimeScale(1.0f);
    }

    game::SaveSlot& slot() { return game::SaveModel::Instance()->GetNowSaveSlot(); }
    game::HeaderPanel* header() { return hub ? hub->headerPanel.Get() : nullptr; }
    // Needs a built hub, as the header is null without one. Returns the live queue, so a test can
    // also clear it.
    std::deque<game::StockData>& pickups() { return header()->getContentShowPanel->stockDataList; }
    std::deque<game::StockData>& infos() { return header()->infoShowPanel->stockDataList; }

    // Declared before the tweens, which are constructed from its game.
    fieldtest::FieldWorld w;
    engine::TweenSystem tweens{w.game};
    game::CommonCanvas* hub = nullptr;
    game::EffectCanvas* effects = nullptr;
    game::DropSozaiManager* drops = nullptr;
};

}  // namespace effectstest
