/*
 * Sets up the whole game scene for a test and tears it down afterwards, so that tests drive the
 * panels and read the outcome from the save slot. SetUp first clears the static hooks, then
 * installs the save store and sound backend, creates the manager objects, builds the panels on the
 * hub, and last points the save, status and held-drill hooks at the fixture's own members. The
 * slot helpers read and write the current save slot, so they need the SaveModel object SetUp
 * creates. OpenList comes before Select, which looks for a cell in the list.
 */
#pragma once
// The hub as the game builds it, with the workshop on it, the real drill, material and
// enchant tables, the English strings, a save model in a temporary folder, recorded
// sounds and the back key. The hero is stood in for by counting status computations and
// recording what computing a drill hands to him.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/audio/SoundBackend.h"
#include "core/audio/SoundManager.h"
#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveModel.h"
#include "core/ui/AndroidBackKey.h"
#include "core/ui/CautionPanel.h"
#include "core/ui/CommonCanvas.h"
#include "core/ui/CommonCanvasBuilder.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/LocalizationManager.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"
#include "engine/storage/SaveStore.h"
#include "progression/drill/DrillAwakenPanel.h"
#include "progression/drill/DrillContent.h"
#include "progression/drill/DrillCreatePanel.h"
#include "progression/drill/DrillPanel.h"
#include "progression/drill/DrillTenkePanel.h"
#include "progression/drill/Workshop.h"
#include "progression/drill/WorkshopBuilder.h"

namespace game::testing {

// A path that cannot be opened gives an empty string and no error. Binary mode passes line endings
// through unchanged.
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class WorkshopFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The hooks are static and outlive a test, so they are cleared here as well as in
        // TearDown; a test starts from the same state whatever ran before it.
        FrameHooks::ResetForTests();
        workshop::Hooks::ResetForTests();
        EffectSeams::ResetForTests();
        DrillSaveData::hooks = {};
        CommonCanvas::SetSomeThingPanelOpenForTests(false);
        DrillSaveData::addAmountSelectNumber = -1;
        static int counter = 0;
        // The process id separates parallel runs and the counter separates tests within one run:
        // the third test of process 500 gets velmora_workshop_500_2.
        dir_ = std::filesystem::temp_directory_path() / ("velmora_workshop_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir_);
        store_ = std::make_unique<engine::SaveStore>(dir_.string());
        // SaveModel gets a raw pointer while the fixture keeps ownership, which is why TearDown
        // sets it back to null before store_ is destroyed.
        SaveModel::SetStore(store_.get());
        game.world().RegisterScene("Map0", 0, [] {});
        game.world().LoadSceneImmediate("Map0");

        sound = std::make_shared<RecordingSoundBackend>();
        SoundManager::SetDefaultBackend(sound);
        auto* sm = engine::GameObject::Create("SoundManager");
        sm->SetTag("SoundManager");
        auto* s = sm->AddComponent<SoundManager>();
        s->tables = SoundTables{};
        // The names run from system0 to system19 and, below, from long0 to long18, so the highest
        // numbers the tests count, system 19 and long 18, both exist.
        for (int i = 0; i < 20; ++i) s->tables.SystemSE.push_back("system" + std::to_string(i));
        for (int i = 0; i < 19; ++i) s->tables.LongSE.push_back("long" + std::to_string(i));
        backKey = engine::GameObject::Create("AndroidBackKey")->AddComponent<AndroidBackKey>();

        auto* rmObj = engine::GameObject::Create("ResourcesMaster");
        rm = rmObj->AddComponent<ResourcesMaster>();
        rm->SetEnabled(false);
        rm->drillTable = std::make_unique<DrillTable>();
        rm->drillTable->LoadPlainText(Table("drill"), "drill");
        rm->sozaiTable = std::make_unique<SozaiTable>();
        rm->sozaiTable->LoadPlainText(Table("sozai"), "sozai");
        rm->enchantTable = std::make_unique<EnchantTable>();
        rm->enchantTable->LoadPlainText(Table("enchant"), "enchant");
        // The tables were filled directly, so the flag is raised by hand once all three are in
        // place.
        rm->isLoaded = true;
        engine::GameObject::Create("SaveModel")->AddComponent<SaveModel>();
        auto* loc = engine::GameObject::Create("Localization")->AddComponent<LocalizationManager>();
        loc->Load(std::string(VELMORA_SOURCE_DIR) + "/data/strings", "en");

        hub = CommonCanvasBuilder::Build();
        WorkshopBuilder::Build(hub);
        workshop::Hooks::saveCall = [this] { ++saves; };
        FrameHooks::calculateCurrentStatus = [this] { ++recomputes; };
        FrameHooks::heldDrillUniqueId = [this]() -> std::optional<int> {
            // A heldId of 0 stands for no drill in hand and is reported as an empty optional, not
            // as an id.
            if (heldId == 0) return std::nullopt;
            return heldId;
        };
        EffectSeams::slot = [] { return FrameHooks::Slot(); };
        DrillSaveData::hooks.setReise = [this](int l) { reise = l; };
        DrillSaveData::hooks.setCameraViewSize = [this](float v) { viewSize = v; };
        game.RunFrames(1);
    }

    void TearDown() override {
        // Objects go first, while the hooks and the store are still in place. The hooks set in
        // SetUp capture this fixture, so they must be cleared before it dies.
        game.world().DestroyAll();
        FrameHooks::ResetForTests();
        workshop::Hooks::ResetForTests();
        EffectSeams::ResetForTests();
        DrillSaveData::hooks = {};
        DrillCreatePanel::enchantSeam = {};
        SoundManager::SetDefaultBackend(nullptr);
        SaveModel::SetStore(nullptr);
        CommonCanvas::SetSomeThingPanelOpenForTests(false);
        std::error_code ec;
        // The error_code form keeps a failed clean-up from throwing.
        std::filesystem::remove_all(dir_, ec);
    }

    static std::string Table(const std::string& name) {
        return ReadText(std::string(VELMORA_SOURCE_DIR) + "/data/LowTable/" + name + ".csv");
    }
    static SaveSlot& Slot() { return SaveModel::Instance()->GetNowSaveSlot(); }
    // Sets the amount instead of adding to it: giving 9 twice leaves 9.
    static void Give(int sozai, int amount) {
        SozaiSaveData& s = Slot().GetSozaiData(sozai);
        s.haveAmount = amount;
        s.isFirstGot = true;
    }
    static int Have(int sozai) { return Slot().GetSozaiData(sozai).haveAmount; }
    // A drill of a row with the roll; returns its uniqueId.
    static int AddDrill(int row, std::vector<int> enchants = {}) {
        DrillSaveData d(row);
        // Entries past the fifth are ignored, and slots without an entry keep what the constructor
        // gave them.
        for (size_t i = 0; i < enchants.size() && i < 5; ++i) d.enchantNumList[i] = enchants[i];
        // Read before the move below gives d away.
        const int id = d.uniqueId;
        Slot().AddDrillData(std::move(d));
        Slot().makeDrillAmount += 1;
        return id;
    }
    // The id must belong to a drill in the slot, because the lookup result is dereferenced
    // unchecked.
    static DrillSaveData& Drill(int id) { return *Slot().GetDrillData(id); }
    DrillPanel& List() { return *hub->drillPanel; }
    // Opens the drill list and lets its first selection run.
    void OpenList() {
        List().PanelInit();
        game.RunFrames(2);
    }
    void Select(int id) {
        DrillContent* c = List().CellOf(id);
        // A failed ASSERT leaves this helper alone; the calling test carries on.
        ASSERT_NE(c, nullptr);
        c->PressMyButton();
    }
    bool CautionShows(const std::string& key) const {
        CautionPanel* c = hub->cautionPanel.Get();
        return c && c->gameObject()->activeSelf() && c->cautionText.value == workshop::CautionText(key);
    }
    void Run(double seconds) { game.Advance(seconds); }

    engine::Game game;
    std::shared_ptr<RecordingSoundBackend> sound;
    AndroidBackKey* backKey = nullptr;
    ResourcesMaster* rm = nullptr;
    CommonCanvas* hub = nullptr;
    int saves = 0;
    int recomputes = 0;
    int heldId = 0;
    // Starting at -1 lets a test tell a 0 handed over by the hook from no call at all.
    int reise = -1;
    float viewSize = -1;

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::SaveStore> store_;
};

}  // namespace game::testing
