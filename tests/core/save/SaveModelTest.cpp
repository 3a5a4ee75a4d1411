#include <gtest/gtest.h>

#include "core/save/SaveDocumentValidator.h"
#include "core/save/SaveJson.h"
#include "core/save/SaveModel.h"
#include "core/save/StoneDataSaver.h"
#include "engine/device/Device.h"
#include "tests/core/save/SaveTestSupport.h"

using namespace game;
using engine::SaveStore;

namespace {

class SaveModelTest : public savetest::SaveFolderTest {
protected:
    // A start that saved a document with the given gold.
    void SaveWithGold(int64_t gold) {
        SaveModel* m = MakeModel();
        m->GetNowSaveSlot().gold = gold;
        ASSERT_TRUE(m->SaveCall());
    }
    int64_t GoldAtNextStart() {
        Start();
        return MakeModel()->GetNowSaveSlot().gold;
    }
};

TEST_F(SaveModelTest, FirstStartBuildsFreshDataAndWritesOnlyOnSave) {
    SaveModel* m = MakeModel();
    ASSERT_EQ(m->saveSlots.size(), 1u);
    EXPECT_EQ(m->saveSlots[0].slotName, "no name0");
    EXPECT_EQ(m->commonSaveData.userID.size(), 12u);
    EXPECT_FALSE(Exists(SaveModel::_saveFileName));
    ASSERT_TRUE(m->SaveCall());
    EXPECT_TRUE(Exists(SaveModel::_saveFileName));
    EXPECT_FALSE(Exists(SaveModel::tempFileName));
    const std::string id = m->commonSaveData.userID;
    Start();
    EXPECT_EQ(MakeModel()->commonSaveData.userID, id);
}

TEST_F(SaveModelTest, AFailedWriteKeepsTheOldFile) {
    struct Case {
        SaveStore::Step step;
        bool saved;
        int64_t goldAfter;
    };
    const Case cases[] = {
        {SaveStore::Step::OpenTemp, false, 100},
        {SaveStore::Step::WriteTemp, false, 100},  // part of the text reached the store's own temporary file
        {SaveStore::Step::SyncTemp, false, 100},
        {SaveStore::Step::Rename, false, 100},
        // The folder sync after the rename failed, but the whole text is in place: finished.
        {SaveStore::Step::SyncFolder, true, 200},
    };
    for (const auto& c : cases) {
        SaveWithGold(100);
        Start();
        SaveModel* m = MakeModel();
        m->GetNowSaveSlot().gold = 200;
        // The fault strikes one step of the store's own write. Up to Rename the failed save leaves
        // 100 on disk; when just the folder sync fails, the text is already in place and SaveCall
        // reports success.
        store().InjectFault(c.step, SaveStore::Fault::Fail);
        EXPECT_EQ(m->SaveCall(), c.saved) << static_cast<int>(c.step);
        EXPECT_EQ(GoldAtNextStart(), c.goldAfter) << static_cast<int>(c.step);
    }
}

TEST_F(SaveModelTest, AKillAtAnyStepLeavesTheNewestWholeDocument) {
    struct Case {
        SaveStore::Step step;
        int64_t goldAfter;  // the temporary file is whole once its rename is done
    };
    const Case cases[] = {
        {SaveStore::Step::OpenTemp, 100},
        {SaveStore::Step::WriteTemp, 100},
        {SaveStore::Step::SyncTemp, 100},
        {SaveStore::Step::Rename, 200},
        {SaveStore::Step::SyncFolder, 200},
    };
    for (const auto& c : cases) {
        SaveWithGold(100);
        Start();
        SaveModel* m = MakeModel();
        m->GetNowSaveSlot().gold = 200;
        store().InjectFault(c.step, SaveStore::Fault::StopAfter);
        m->SaveCall();
        EXPECT_EQ(GoldAtNextStart(), c.goldAfter) << static_cast<int>(c.step);
        // The interrupted save was finished: one save file, no temporary file.
        EXPECT_FALSE(Exists(SaveModel::tempFileName));
        EXPECT_EQ(GoldAtNextStart(), c.goldAfter);
    }
    // Killed between the temporary write and the rename, with no save file yet at all.
    Start();
    store().DeleteFile(SaveModel::_saveFileName);
    SaveModel* m = MakeModel();
    m->GetNowSaveSlot().gold = 300;
    ASSERT_TRUE(store().Save(SaveModel::tempFileName, SaveModel::_saveKey, m->ToJsonText()));
    EXPECT_EQ(GoldAtNextStart(), 300);
}

TEST_F(SaveModelTest, ACorruptFileIsSetAsideAndNeverWrittenOver) {
    // The inner text breaks off in the middle of a value, as in a partly written file.
    const std::string garbage = "{\"dorvaneSaveData\": \"{\\\"commonSaveData\\\": tru";
    WriteRaw(SaveModel::_saveFileName, garbage);
    SaveModel* m = MakeModel();
    EXPECT_EQ(m->saveSlots.size(), 1u);  // fresh data
    EXPECT_EQ(m->saveSlots[0].slotName, "no name0");
    EXPECT_EQ(ReadRaw(SaveModel::_saveFileName + ".corrupt"), garbage);
    ASSERT_TRUE(m->SaveCall());
    EXPECT_EQ(ReadRaw(SaveModel::_saveFileName + ".corrupt"), garbage);

    // A file the store cannot read at all; the temporary copy holds a whole document.
    Start();
    SaveModel* writer = MakeModel();
    writer->GetNowSaveSlot().gold = 55;
    ASSERT_TRUE(store().Save(SaveModel::tempFileName, SaveModel::_saveKey, writer->ToJsonText()));
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    WriteRaw(SaveModel::_saveFileName, std::string("\x00\xff\x13 not a store file", 20));
    EXPECT_EQ(GoldAtNextStart(), 55);
    // The name .corrupt is taken by the first damaged file, so the second gets a number and both
    // are kept.
    EXPECT_TRUE(Exists(SaveModel::_saveFileName + ".corrupt1"));
    EXPECT_EQ(ReadRaw(SaveModel::_saveFileName + ".corrupt"), garbage);
}

TEST_F(SaveModelTest, OutOfRangeIndexesAreRepaired) {
    const std::string doc = savetest::Whole(R"({"commonSaveData":{"loginSlotNum":7},"saveSlots":[
        {"heroData":{"setDrillIndex":5,"currentAccePresetNum":-3}},
        {"heroData":{"setDrillIndex":-1,"currentAccePresetNum":1000000},
         "accessoryPresetDataList":[{"acceIndexList":[-7,2,40,-1,-1,-1,-1,-1,-1,-1]}],
         "drillSaveList":[{"uniqueId":9,"drillTableNumber":-4,"enchantNumList":[-9,300,4,-1,-1]},
                          {"uniqueId":10,"drillTableNumber":50}]}]})");
    ASSERT_TRUE(store().Save(SaveModel::_saveFileName, SaveModel::_saveKey, doc));
    SaveModel* m = MakeModel();
    EXPECT_EQ(m->commonSaveData.loginSlotNum, 0);
    EXPECT_EQ(m->saveSlots[0].heroData.setDrillIndex, 0);
    EXPECT_EQ(m->saveSlots[0].heroData.currentAccePresetNum, 0);
    const SaveSlot& s = m->saveSlots[1];
    EXPECT_EQ(s.heroData.setDrillIndex, 0);
    EXPECT_EQ(s.heroData.currentAccePresetNum, 0);
    EXPECT_EQ(s.accessoryPresetDataList[0].acceIndexList[0], -1);
    EXPECT_EQ(s.drillSaveList[0].drillTableNumber, 0);
    EXPECT_EQ(s.drillSaveList[0].enchantNumList, (std::array<int, 5>{-1, 300, 4, -1, -1}));

    // Against the tables once they are loaded: 10 drill rows, 100 enchants, 30 accessories.
    SaveDocumentValidator::TableSizes sizes;
    sizes.drillRows = 10;
    sizes.enchantRows = 100;
    sizes.accessoryRows = 30;
    EXPECT_EQ(SaveDocumentValidator::RepairRows(m->saveSlots, sizes), 3);
    EXPECT_EQ(s.drillSaveList[0].enchantNumList, (std::array<int, 5>{-1, -1, -1, -1, 4}));
    EXPECT_EQ(s.drillSaveList[1].drillTableNumber, 0);
    EXPECT_EQ(s.accessoryPresetDataList[0].acceIndexList[2], -1);
    EXPECT_EQ(s.accessoryPresetDataList[0].acceIndexList[1], 2);

    // A document without slots is refused whole; a model left without slots gets one,
    // and the slot in play is always there.
    EXPECT_FALSE(m->OverlayJsonText(R"({"commonSaveData":{},"saveSlots":[]})"));
    m->saveSlots.clear();
    SaveDocumentValidator::Repair(m->commonSaveData, m->saveSlots);
    ASSERT_EQ(m->saveSlots.size(), 1u);
    m->commonSaveData.loginSlotNum = 4;
    EXPECT_EQ(&m->GetNowSaveSlot(), &m->saveSlots[0]);
}

TEST_F(SaveModelTest, DeleteSaveDataResetsOneSlotAndSaves) {
    SaveModel* m = MakeModel();
    m->saveSlots.push_back(SaveSlot{});
    m->saveSlots[0].gold = 5;
    m->saveSlots[1].gold = 6;
    m->saveSlots[1].slotName = "two";
    // Resets the slot in place, so slot 0 keeps its gold and there are still two slots. It also
    // saves: no SaveCall follows before the restart.
    m->DeleteSaveData(1);
    m->DeleteSaveData(9);  // no such slot: ignored
    Start();
    SaveModel* again = MakeModel();
    ASSERT_EQ(again->saveSlots.size(), 2u);
    EXPECT_EQ(again->saveSlots[0].gold, 5);
    EXPECT_EQ(again->saveSlots[1].gold, 0);
    EXPECT_TRUE(again->saveSlots[1].slotName.empty());
}

// A slot made anew after the artifact switch-on migration starts switched on (the
// migration never runs again); before it, a new slot is all off as in fresh data.
TEST_F(SaveModelTest, ADeletedSlotStartsWithTheArtifactSwitchesOfTheMigratedSlots) {
    for (bool migrated : {false, true}) {
        SCOPED_TRACE(migrated);
        SaveModel* m = MakeModel();
        m->commonSaveData.isPatch97 = migrated;
        m->saveSlots[0].KokuinToggleBool.fill(!migrated);
        m->saveSlots[0].kokuinLevelList[18] = 7;
        m->DeleteSaveData(0);
        for (bool on : m->saveSlots[0].KokuinToggleBool) EXPECT_EQ(on, migrated);
        EXPECT_EQ(m->saveSlots[0].kokuinLevelList[18], 0);
        Start();
    }
}

TEST_F(SaveModelTest, TheHerosHitPointsAreCopiedOnceTheTablesAreLoaded) {
    SaveModel* m = MakeModel();
    // The hooks are static, and the new one refers to the local variable loaded, so they must be
    // put back before the test returns. EXPECT is used in between because a failed ASSERT would
    // leave early.
    const auto oldLoaded = SaveModel::tablesLoaded;
    bool loaded = false;
    SaveModel::tablesLoaded = [&loaded] { return loaded; };
    SaveModel::heroHpProvider = [] { return std::optional<int>(321); };
    m->SaveCall();
    EXPECT_EQ(m->GetNowSaveSlot().heroData.currentHp, 0);
    loaded = true;
    m->SaveCall();
    EXPECT_EQ(m->GetNowSaveSlot().heroData.currentHp, 321);
    // No hero means no hit points to copy, so the last value of 321 stays instead of turning to 0.
    SaveModel::heroHpProvider = [] { return std::optional<int>(); };  // no hero
    m->SaveCall();
    EXPECT_EQ(m->GetNowSaveSlot().heroData.currentHp, 321);
    SaveModel::heroHpProvider = nullptr;
    SaveModel::tablesLoaded = oldLoaded;
}

TEST_F(SaveModelTest, GoingToTheBackgroundTwiceSavesOnce) {
    SaveModel* m = MakeModel();
    engine::GameObject::Create("hub")->AddComponent<StoneDataSaver>();
    engine::Device::NotifyPause(true);
    EXPECT_TRUE(Exists(SaveModel::_saveFileName));
    // Deleting the file makes a second save visible. The pause has saved already, so the loss of
    // focus adds nothing; a return to the game arms saving again.
    store().DeleteFile(SaveModel::_saveFileName);
    m->ChangeBackgroundStatus(true);  // loss of focus after the pause
    EXPECT_FALSE(Exists(SaveModel::_saveFileName));
    engine::Device::NotifyPause(false);  // coming back saves nothing
    EXPECT_FALSE(Exists(SaveModel::_saveFileName));
    engine::Device::NotifyPause(true);
    EXPECT_TRUE(Exists(SaveModel::_saveFileName));
}

}  // namespace
