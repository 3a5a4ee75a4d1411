// Damaged and hostile save files, each run through the load the game uses (the save
// model waking, the map store reading a map's field), with the outcome each must have:
// set aside (kept as ".corrupt", never written over), repaired, or taken as it is.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "core/save/MapSaveData.h"
#include "core/save/MapSaveModel.h"
#include "core/save/SaveDocumentValidator.h"
#include "core/save/SaveLimits.h"
#include "core/save/SaveModel.h"
#include "core/util/PlayerCode.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "tests/core/save/SaveTestSupport.h"

using namespace game;

namespace {

// Short names for the model's own file names and key, so the tests follow them if they change.
const std::string& SaveFile() { return SaveModel::_saveFileName; }
const std::string& TempFile() { return SaveModel::tempFileName; }
const std::string& Key() { return SaveModel::_saveKey; }

// Nested(2) gives "[[]]". The text is put together directly, so no JSON value of that depth has to
// be built here.
std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

// A store file holding the text under the key, as the store writes it.
std::string StoreFile(const std::string& key, const std::string& text) {
    // The document goes in as a JSON string inside the store's JSON, so its own nesting stays
    // hidden from whoever parses the outer file.
    nlohmann::json file = nlohmann::json::object();
    file[key] = text;
    return file.dump();
}

// Decides what the loop expects on disk: the damaged bytes moved to the ".corrupt" name, or no
// such file beside either the save or the temporary file.
enum class Outcome {
    SetAside,
    Repaired
};

// The damage steps are lambdas that work on a reference to this class, where protected members of
// the base are out of reach; WriteRaw is therefore made public, like the two document builders.
class HostileSaveTest : public savetest::SaveFolderTest {
public:
    using SaveFolderTest::WriteRaw;
    // The document of a played save: 50 paid crystals and some gold.
    std::string GoodDocument() {
        // The text comes from a live model, so it has whatever fields the game writes now. It is
        // taken before Start(), after which this model is no longer used.
        SaveModel* m = MakeModel();
        m->commonSaveData.crystal = 50;
        m->GetNowSaveSlot().gold = 1234;
        std::string text = m->ToJsonText();
        Start();
        return text;
    }
    // The document with one edit made to its JSON.
    std::string Edited(const std::function<void(nlohmann::ordered_json&)>& edit) {
        // The ordered type keeps the fields in the order the model wrote them, so the edit is the
        // only difference in content.
        auto j = nlohmann::ordered_json::parse(GoodDocument());
        edit(j);
        return j.dump();
    }
};

TEST_F(HostileSaveTest, DamagedSaveFilesAreSetAsideOrRepairedNeverTakenAsAnEmptyAccount) {
    struct Case {
        const char* what;
        // Runs after the folder has been emptied and before the model under test is made.
        std::function<void(HostileSaveTest&)> damage;  // lays the files
        Outcome outcome;
        // Left empty when the outcome is Repaired, since no file is then set aside.
        std::string setAsideFile;                               // the file kept as ".corrupt"
        std::function<void(const SaveModel&)> check = nullptr;  // after the load
    };
    // Both numbers come from GoodDocument. A fresh account in place of the good save would fail
    // here.
    auto playedSaveKept = [](const SaveModel& m) {
        EXPECT_EQ(m.commonSaveData.crystal, 50);
        EXPECT_EQ(m.saveSlots.at(0).gold, 1234);
    };
    const Case cases[] = {
        {"100,000 nested arrays in the save document",
         [](HostileSaveTest& t) {
             t.WriteRaw(SaveFile(), StoreFile(Key(), "{\"commonSaveData\":" + Nested(100000) + ",\"saveSlots\":[{}]}"));
         },
         Outcome::SetAside, SaveFile()},
        {"100,000 nested arrays in the store file itself",
         [](HostileSaveTest& t) { t.WriteRaw(SaveFile(), "{\"" + Key() + "\":" + Nested(100000) + "}"); },
         Outcome::SetAside, SaveFile()},
        {"a flipped byte in the key name",
         [](HostileSaveTest& t) { t.WriteRaw(SaveFile(), StoreFile("dorvaneSaveDatb", t.GoodDocument())); },
         Outcome::SetAside, SaveFile()},
        {"{} as the save file", [](HostileSaveTest& t) { t.WriteRaw(SaveFile(), "{}"); }, Outcome::SetAside,
         SaveFile()},
        {"another key only",
         [](HostileSaveTest& t) { t.WriteRaw(SaveFile(), StoreFile("somethingElse", "x")); },
         Outcome::SetAside, SaveFile()},
        {"{} as the document under the key",
         [](HostileSaveTest& t) { t.WriteRaw(SaveFile(), StoreFile(Key(), "{}")); }, Outcome::SetAside, SaveFile()},
        {"commonSaveData as an array",
         [](HostileSaveTest& t) {
             // A braced list of plain numbers becomes a JSON array, so the account record is
             // present but of the wrong kind.
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) { j["commonSaveData"] = {1, 2}; })));
         },
         Outcome::SetAside, SaveFile()},
        {"no saveSlots",
         [](HostileSaveTest& t) {
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) { j.erase("saveSlots"); })));
         },
         Outcome::SetAside, SaveFile()},
        {"saveSlots as a text",
         [](HostileSaveTest& t) {
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) { j["saveSlots"] = "three"; })));
         },
         Outcome::SetAside, SaveFile()},
        {"{} in the temporary file beside a good save",
         [](HostileSaveTest& t) {
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.GoodDocument()));
             // The good save is laid first; only the temporary file beside it is damaged, and only
             // that one may be moved away.
             t.WriteRaw(TempFile(), "{}");
         },
         Outcome::SetAside, TempFile(), playedSaveKept},
        {"a {} document in the temporary file beside a good save",
         [](HostileSaveTest& t) {
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.GoodDocument()));
             // Unlike the case above, the store file is whole here and has the right key; the
             // emptiness is found only in the document under it.
             t.WriteRaw(TempFile(), StoreFile(Key(), "{}"));
         },
         Outcome::SetAside, TempFile(), playedSaveKept},
        {"deep nesting in the temporary file beside a good save",
         [](HostileSaveTest& t) {
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.GoodDocument()));
             // This file too is readable with the right key; the depth sits inside the document
             // text, past the store's own parse.
             t.WriteRaw(TempFile(), StoreFile(Key(), Nested(100000)));
         },
         Outcome::SetAside, TempFile(), playedSaveKept},
        {"an empty player ID",
         [](HostileSaveTest& t) {
             // The field is there and is a text, only its value is unusable, so a new ID is made
             // and the rest kept. A record that lacks the field altogether is set aside in a later
             // case.
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) { j["commonSaveData"]["userID"] = ""; })));
         },
         Outcome::Repaired, "",
         [&](const SaveModel& m) {
             EXPECT_TRUE(PlayerCode::IsUserId(m.commonSaveData.userID)) << m.commonSaveData.userID;
             // The repair may replace the ID, but not the crystals or the gold.
             playedSaveKept(m);
         }},
        {"a player ID outside the alphabet",
         [](HostileSaveTest& t) {
             t.WriteRaw(SaveFile(),
                        StoreFile(Key(), t.Edited([](auto& j) { j["commonSaveData"]["userID"] = "ABCDEFGHIJK!"; })));
         },
         Outcome::Repaired, "", [](const SaveModel& m) { EXPECT_TRUE(PlayerCode::IsUserId(m.commonSaveData.userID)); }},
        // The counts are bounded while the text is parsed: a list longer than any the
        // game keeps stops the parse, before a record is built.
        {"300,000 drills",
         [](HostileSaveTest& t) {
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) {
                            auto drills = nlohmann::ordered_json::array();
                            // Every drill gets its own nonzero ID, so the length of the list is
                            // the only thing out of bounds.
                            for (int i = 0; i < 300000; ++i) drills.push_back({{"uniqueId", i + 1}});
                            j["saveSlots"][0]["drillSaveList"] = std::move(drills);
                        })));
         },
         Outcome::SetAside, SaveFile()},
        {"100,000 enchant records",
         [](HostileSaveTest& t) {
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) {
                            j["saveSlots"][0]["enchantSaveList"] = nlohmann::ordered_json::array();
                            for (int i = 0; i < 100000; ++i) j["saveSlots"][0]["enchantSaveList"].push_back(nlohmann::ordered_json::object());
                        })));
         },
         Outcome::SetAside, SaveFile()},
        {"a document longer than any save",
         [](HostileSaveTest& t) {
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) {
                            // The slot's name alone is as long as the limit, so with the rest of
                            // the document around it the text must exceed it.
                            j["saveSlots"][0]["slotName"] = std::string(savelimits::MAX_DOCUMENT_BYTES, 'a');
                        })));
         },
         Outcome::SetAside, SaveFile()},
        {"a packed document of a few KB that unpacks to 64 MB",
         [](HostileSaveTest& t) {
             // Blanks after a JSON document are allowed, so the unpacked text would still parse as
             // a good save. Only its size, 67,108,864 bytes more than the document, can stop it.
             const std::string text = t.GoodDocument() + std::string(64u << 20, ' ');
             const auto z = engine::crypto::Gzip(reinterpret_cast<const uint8_t*>(text.data()), text.size(), 9);
             // Makes sure the packed form stays under 131,072 bytes, so that the size after
             // unpacking is what the case tests and not the size of the file.
             ASSERT_LT(z.size(), 128u * 1024);
             // A packed document sits under the key as an object with a "gz" field, where a plain
             // one is a string.
             nlohmann::json file = {{Key(), {{"gz", engine::crypto::Base64Encode(z)}}}};
             t.WriteRaw(SaveFile(), file.dump());
         },
         Outcome::SetAside, SaveFile()},
        {"five slots and 2,000 warp points",
         [](HostileSaveTest& t) {
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) {
                            // Four copies of the only slot make five.
                            for (int i = 0; i < 4; ++i) j["saveSlots"].push_back(j["saveSlots"][0]);
                            auto warps = nlohmann::ordered_json::array();
                            // The map numbers repeat from 0 to 49, so the records are ordinary
                            // ones and there are just too many of them.
                            for (int i = 0; i < 2000; ++i) warps.push_back({{"mapNumber", i % 50}});
                            j["saveSlots"][0]["warpSaveDataList"] = std::move(warps);
                        })));
         },
         Outcome::Repaired, "",
         [](const SaveModel& m) {
             // Lists that are only moderately too long are cut to 3 slots and 600 warp points and
             // the save stays in use, unlike the 300,000 drills above.
             EXPECT_EQ(m.saveSlots.size(), 3u);
             EXPECT_EQ(m.saveSlots[0].warpSaveDataList.size(), 600u);
             // The third slot is one of the copies, so the cut has left the contents of the slots
             // it kept alone.
             EXPECT_EQ(m.saveSlots[2].gold, 1234);
         }},
        // Records that are not whole: an account record without the fields every record
        // the game writes has, a slot that is not an object or lacks its fields, a field
        // of the wrong type. Read as defaults they would reset the player (a new player
        // ID, the fresh-install crystals again, a slot at 0) or give a present again.
        {"an account record of {}",
         [](HostileSaveTest& t) {
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) { j["commonSaveData"] = nlohmann::ordered_json::object(); })));
         },
         Outcome::SetAside, SaveFile()},
        {"an account record without its player ID",
         [](HostileSaveTest& t) {
             // A missing ID is treated differently from an empty one: the record is not whole, so
             // no new ID is made up for it.
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) { j["commonSaveData"].erase("userID"); })));
         },
         Outcome::SetAside, SaveFile()},
        {"a slot that is a text",
         [](HostileSaveTest& t) {
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) { j["saveSlots"][0] = "x"; })));
         },
         Outcome::SetAside, SaveFile()},
        {"a second slot of {} beside a whole one",
         [](HostileSaveTest& t) {
             // One slot without its fields condemns the whole file; the good slot beside it is not
             // loaded on its own.
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) { j["saveSlots"].push_back(nlohmann::ordered_json::object()); })));
         },
         Outcome::SetAside, SaveFile()},
        {"a one-time flag as a text",
         [](HostileSaveTest& t) {
             // The text "true" is not converted to a flag. Reading it as the default, false, would
             // let a one-time step run again.
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) { j["commonSaveData"]["isPatch120"] = "true"; })));
         },
         Outcome::SetAside, SaveFile()},
        {"a counter as a text",
         [](HostileSaveTest& t) {
             // A text that looks like a number is still the wrong type and is not converted.
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) { j["saveSlots"][0]["totalExp"] = "7243"; })));
         },
         Outcome::SetAside, SaveFile()},
        {"a drill record that is a number",
         [](HostileSaveTest& t) {
             // The braces make an array with one element, so the list itself is valid and only its
             // record is not.
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) { j["saveSlots"][0]["drillSaveList"] = {7}; })));
         },
         Outcome::SetAside, SaveFile()},
        {"a damaged slot in the temporary file beside a good save",
         [](HostileSaveTest& t) {
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.GoodDocument()));
             t.WriteRaw(TempFile(), StoreFile(Key(), t.Edited([](auto& j) { j["saveSlots"][0] = nlohmann::ordered_json::object(); })));
         },
         Outcome::SetAside, TempFile(), playedSaveKept},
        {"crystals and gold above the game's limits",
         [](HostileSaveTest& t) {
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) {
                            // 1e300 fits no integer type, so it has to be bounded before it is
                            // converted; the int and int64 maxima below do fit their types and are
                            // still above the game's limits.
                            j["commonSaveData"]["crystal"] = 1e300;
                            j["commonSaveData"]["freeCrystal"] = 2147483647;
                            j["saveSlots"][0]["gold"] = 1e300;
                            j["saveSlots"][0]["bankGold"] = INT64_MAX;
                        })));
         },
         Outcome::Repaired, "",
         [](const SaveModel& m) {
             // The paid and the free crystals are bounded separately, each by the same maximum.
             EXPECT_EQ(m.commonSaveData.crystal, CommonSaveData::MAX_CRYSTAL_AMOUNT);
             EXPECT_EQ(m.commonSaveData.freeCrystal, CommonSaveData::MAX_CRYSTAL_AMOUNT);
             // The limit for gold is computed from an argument, while the bank has one fixed
             // limit.
             EXPECT_EQ(m.saveSlots[0].gold, savelimits::MaxMoneyFor(0));
             EXPECT_EQ(m.saveSlots[0].bankGold, savelimits::MaxBankGold());
         }},
        {"negative money, crystals and hit points",
         [](HostileSaveTest& t) {
             // Each negative value is raised to 0 by itself.
             t.WriteRaw(SaveFile(), StoreFile(Key(), t.Edited([](auto& j) {
                            j["commonSaveData"]["freeCrystal"] = -5;
                            j["saveSlots"][0]["gold"] = -1;
                            j["saveSlots"][0]["bankGold"] = -100;
                            j["saveSlots"][0]["heroData"]["currentHp"] = -7;
                        })));
         },
         Outcome::Repaired, "",
         [](const SaveModel& m) {
             EXPECT_EQ(m.commonSaveData.freeCrystal, 0);
             // The paid crystals were in range and must come through the repair unchanged.
             EXPECT_EQ(m.commonSaveData.crystal, 50);
             EXPECT_EQ(m.saveSlots[0].gold, 0);
             EXPECT_EQ(m.saveSlots[0].bankGold, 0);
             EXPECT_EQ(m.saveSlots[0].heroData.currentHp, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a ".corrupt" file left by an earlier case could satisfy the checks of the
        // next one or fail those of a Repaired case.
        std::filesystem::remove_all(dir_);
        Start();
        c.damage(*this);
        // Read before the load, because the load moves the file; these bytes are what the kept
        // copy is compared with.
        const std::string damaged = c.setAsideFile.empty() ? "" : ReadRaw(c.setAsideFile);
        // Making the model is the load under test.
        SaveModel* m = MakeModel();
        if (c.outcome == Outcome::SetAside) {
            // The file is moved, not copied: nothing stays under the old name and the bytes under
            // the new one are the same.
            EXPECT_FALSE(Exists(c.setAsideFile));
            EXPECT_EQ(ReadRaw(c.setAsideFile + SaveModel::corruptSuffix), damaged);
            // Set aside before anything was written: no save file was made in its place.
            if (c.setAsideFile == SaveFile()) {
                EXPECT_FALSE(Exists(SaveFile()));
            }
        } else {
            EXPECT_FALSE(Exists(SaveFile() + SaveModel::corruptSuffix));
            EXPECT_FALSE(Exists(TempFile() + SaveModel::corruptSuffix));
        }
        if (c.check) c.check(*m);
        // The next save writes a whole document and leaves what was set aside as it was.
        ASSERT_TRUE(m->SaveCall());
        if (c.outcome == Outcome::SetAside) {
            EXPECT_EQ(ReadRaw(c.setAsideFile + SaveModel::corruptSuffix), damaged);
        }
        const std::string saved = m->ToJsonText();
        Start();
        SaveModel* again = MakeModel();
        // Loading the new save gives the same text again, so a repaired document needs no second
        // repair and a newly made ID stays the same.
        EXPECT_EQ(again->ToJsonText(), saved);
        EXPECT_TRUE(PlayerCode::IsUserId(again->commonSaveData.userID));
    }
}

TEST_F(HostileSaveTest, ATemporaryFileIsPreferredOnlyWhenItHoldsAWholeDocument) {
    const std::string good = GoodDocument();
    // Both parts are present but empty, so this save is not whole although it parses.
    WriteRaw(SaveFile(), StoreFile(Key(), "{\"commonSaveData\":{},\"saveSlots\":[{}]}"));
    WriteRaw(TempFile(), StoreFile(Key(), good));
    SaveModel* m = MakeModel();
    // The 50 crystals can only have come from the temporary file.
    EXPECT_EQ(m->commonSaveData.crystal, 50);
    EXPECT_TRUE(Exists(SaveFile() + SaveModel::corruptSuffix));  // the damaged one kept aside
    EXPECT_FALSE(Exists(TempFile()));                            // the unfinished rename was finished
    EXPECT_FALSE(Exists(TempFile() + SaveModel::corruptSuffix));
}

TEST_F(HostileSaveTest, TextThatIsNotUtf8IsSavedWithTheBadBytesReplaced) {
    SaveModel* m = MakeModel();
    // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8.
    m->commonSaveData.userName = std::string("Mina\xff\xfe");
    m->GetNowSaveSlot().slotName = std::string("\xc3");  // a cut sequence
    // 0x80 may only continue a sequence, and here nothing starts one.
    m->GetNowSaveSlot().GetAccePresetData().presetName = std::string("set\x80");
    m->GetNowSaveSlot().warpSaveDataList.emplace_back(3, engine::Vector2Int{1, 2});
    // The literal is split because a hex escape takes every hex digit that follows: in "\x80camp"
    // the "c" and "a" would become part of the escape.
    m->GetNowSaveSlot().warpSaveDataList.back().pointName = std::string(
        "\xed\xa0\x80"
        "camp");
    ASSERT_TRUE(m->SaveCall());
    Start();
    SaveModel* back = MakeModel();
    // The UTF-8 bytes of U+FFFD, the replacement character.
    const std::string bad = "\xEF\xBF\xBD";
    // Each bad byte gets its own replacement, so two bytes give two characters, and the three
    // bytes of the surrogate below give three.
    EXPECT_EQ(back->commonSaveData.userName, "Mina" + bad + bad);
    EXPECT_EQ(back->GetNowSaveSlot().slotName, bad);
    EXPECT_EQ(back->GetNowSaveSlot().GetAccePresetData().presetName, "set" + bad);
    EXPECT_EQ(back->GetNowSaveSlot().warpSaveDataList.at(0).pointName, bad + bad + bad + "camp");
    // A document text with bad bytes (as a downloaded save may hold) is taken the same way.
    std::string text = back->ToJsonText();
    const size_t at = text.find("camp");
    ASSERT_NE(at, std::string::npos);
    // Overwrites the "c", so the name ends in "amp" after one more replacement.
    text[at] = '\xfe';
    ASSERT_TRUE(back->OverlayJsonText(text));
    EXPECT_EQ(back->GetNowSaveSlot().warpSaveDataList.at(0).pointName, bad + bad + bad + bad + "amp");
}

TEST_F(HostileSaveTest, AFailedSaveIsReportedAndTheOldFileStays) {
    SaveModel* m = MakeModel();
    m->GetNowSaveSlot().gold = 10;
    ASSERT_TRUE(m->SaveCall());
    m->GetNowSaveSlot().gold = 20;
    // Fails the save at each step in turn: opening the temporary file, writing it, and renaming it
    // over the old one.
    for (auto step : {engine::SaveStore::Step::OpenTemp, engine::SaveStore::Step::WriteTemp,
                      engine::SaveStore::Step::Rename}) {
        store().InjectFault(step, engine::SaveStore::Fault::Fail);
        EXPECT_FALSE(m->SaveCall());
    }
    Start();
    // 10 is from the last save that succeeded; 20 must not come back, not even from the attempt
    // that got as far as the rename.
    EXPECT_EQ(MakeModel()->GetNowSaveSlot().gold, 10);
}

TEST_F(HostileSaveTest, LoadCallReadsOverTheCurrentValues) {
    SaveModel* m = MakeModel();
    // The file is given the model's own ID, so the load has no reason to change it.
    const std::string id = m->commonSaveData.userID;
    auto doc = nlohmann::ordered_json::parse(
        savetest::Whole(R"({"commonSaveData":{"crystal":5,"userID":")" + id + R"("},"saveSlots":[{"gold":3}]})"));
    doc["commonSaveData"].erase("bgmValue");  // a field added after the first release
    // Written through the store and not by SaveCall, so the file and the model in memory can hold
    // different values.
    ASSERT_TRUE(store().Save(SaveFile(), Key(), doc.dump()));
    // Set after the file was written, so a 7 that survives can only be the value in memory.
    m->commonSaveData.bgmValue = 7;
    m->commonSaveData.crystal = 1;
    m->LoadCall();
    EXPECT_EQ(m->commonSaveData.crystal, 5);   // present: replaced
    EXPECT_EQ(m->commonSaveData.bgmValue, 7);  // missing: kept
    EXPECT_EQ(m->commonSaveData.userID, id);
    // The list of slots is taken from the file as a whole; its one slot is not added to those in
    // memory.
    ASSERT_EQ(m->saveSlots.size(), 1u);
    EXPECT_EQ(m->saveSlots[0].gold, 3);
}

TEST_F(HostileSaveTest, TheSettingsAndHitPointsAreBroughtIntoRange) {
    struct Case {
        int bgm, se;
        float nagaoshi;
        int hp;
        int wantBgm, wantSe;
        float wantNagaoshi;
        int wantHp;
    };
    // The volumes are held to 0 to 10, the long-press time to 0.3 to 3.0, and hit points are
    // raised to at least 0. NaN compares false with both bounds and would slip through a plain
    // clamp, so it gets a value of its own, 1.0; infinity is simply too large and becomes 3.0.
    const Case cases[] = {
        {5, 5, 1.5f, 40, 5, 5, 1.5f, 40},  // in range: kept
        {11, -1, -0.5f, -3, 10, 0, 0.3f, 0},
        {INT32_MAX, INT32_MIN, 1e30f, INT32_MIN, 10, 0, 3.0f, 0},
        {0, 10, std::numeric_limits<float>::quiet_NaN(), 0, 0, 10, 1.0f, 0},
        {3, 4, std::numeric_limits<float>::infinity(), 1, 3, 4, 3.0f, 1},
        {0, 0, 0.0f, 1, 0, 0, 0.3f, 1},  // every long press at once: the shortest allowed
        {10, 10, 3.0f, 1, 10, 10, 3.0f, 1},
    };
    for (const Case& c : cases) {
        CommonSaveData common;
        // A valid ID, so that only the settings are in need of repair.
        common.userID = PlayerCode::NewUserId();
        common.bgmValue = c.bgm;
        common.seValue = c.se;
        common.nagaoshiValue = c.nagaoshi;
        std::vector<SaveSlot> slots(1);
        slots[0].heroData.currentHp = c.hp;
        // Repair changes the records in place, and here it is called directly, with no file or
        // model involved.
        SaveDocumentValidator::Repair(common, slots);
        EXPECT_EQ(common.bgmValue, c.wantBgm) << c.bgm;
        EXPECT_EQ(common.seValue, c.wantSe) << c.se;
        EXPECT_FLOAT_EQ(common.nagaoshiValue, c.wantNagaoshi) << c.nagaoshi;
        EXPECT_EQ(slots[0].heroData.currentHp, c.wantHp) << c.hp;
    }
}

// A map of 10 x 14 cells whose every cell is a plain stone of row 1.
StoneGrid PlainField() {
    StoneGrid g(10, 14);
    for (int x = 0; x < 10; ++x) {
        // Each cell stores its own coordinates, and the load can tell from them that a cell is in
        // the wrong place.
        for (int y = 0; y < 14; ++y) g.At(x, y) = StoneCell::Make({x, y}, {x, y}, 1, 1, false);
    }
    return g;
}

class HostileMapTest : public savetest::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        auto* go = engine::GameObject::Create("managers");
        // The map store works beside a live SaveModel, which the reset test reaches through
        // SaveModel::Instance().
        go->AddComponent<SaveModel>();
        maps_ = go->AddComponent<MapSaveModel>();
    }
    // The stored field's text with its packed wrapper edited.
    static std::string WithPacked(const std::function<void(nlohmann::ordered_json&)>& edit) {
        // Packs a whole field, parses the resulting text and hands the edit just the wrapper
        // around the cells. An edit that does nothing gives the text of a whole field.
        MapSaveData d;
        d.SaveStoneData(StoneGridView(PlainField()));
        auto j = nlohmann::ordered_json::parse(d.ToJsonText());
        edit(j["stoneParentSaveDatas"]);
        return j.dump();
    }
    // Points at the component on the "managers" object; the fixture does not delete it.
    MapSaveModel* maps_ = nullptr;
};

TEST_F(HostileMapTest, AStoredFieldIsCheckedBeforeItIsUnpackedAndSetAsideWhenDamaged) {
    const std::string file = MapSaveModel::MapFileName(3);
    const std::string key = MapSaveModel::MapKey(3);
    // Cells that unpack but say nonsense: cell (0, 0) is stored for (5, 5).
    MapSaveData spoiled;
    spoiled.SaveStoneData(StoneGridView(PlainField()));
    // Changed before packing, so the wrapper and the packed bytes are consistent and the damage
    // shows only once the cells are unpacked and compared with their places.
    spoiled.stoneParentSaveDatas[0].myPos = {5, 5};
    std::string flipped = WithPacked([](auto&) {});
    // The searched text is 9 characters long, so an offset of 14 lands on the sixth character of
    // the packed cells, where the lowest bit is flipped.
    flipped[flipped.find("\"cells\":\"") + 14] ^= 0x01;
    struct Case {
        const char* what;
        std::string text;  // under the map's key
        bool setAside;     // else the file stays where it is (whole)
        bool restored = false;
    };
    // The field has 10 x 14 = 140 cells. 2000 x 2000 disagrees with that count; in the next case
    // count and grid agree at 4,000,000, so only the map's size gives it away. 1 << 40 does not
    // fit in 32 bits. 14 x 10 is 140 again, so the count matches and the sides themselves must be
    // compared.
    const Case cases[] = {
        {"a whole field", WithPacked([](auto&) {}), false, true},
        {"100,000 nested arrays", "{\"bossSetPosList\":" + Nested(100000) + "}", true},
        {"damaged cells in a whole wrapper", spoiled.ToJsonText(), true},
        {"a flipped byte in the packed cells", flipped, true},
        {"a declared grid that disagrees with the count",
         WithPacked([](auto& p) { p["width"] = 2000, p["height"] = 2000; }), true},
        {"a count of 4,000,000 cells declared for a 2,000 x 2,000 grid",
         WithPacked([](auto& p) { p["count"] = 4000000, p["width"] = 2000, p["height"] = 2000; }), true},
        {"a count past any map", WithPacked([](auto& p) { p["count"] = uint64_t{1} << 40; }), true},
        {"a field of another map size", WithPacked([](auto& p) { p["width"] = 14, p["height"] = 10; }), true},
        {"a field without cells", R"({"bossSetPosList":[]})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file and its set-aside copy are both removed, so no case sees what the one before it
        // left.
        store().DeleteFile(file);
        store().DeleteFile(file + SaveModel::corruptSuffix);
        ASSERT_TRUE(store().Save(file, key, c.text));
        // Taken before the load, for comparison with the copy that is set aside.
        const std::string before = ReadRaw(file);
        // The caller passes the size it expects for the map, and the stored field is measured
        // against it.
        MapSaveData& d = maps_->LoadMapData(3, 10, 14);
        EXPECT_EQ(d.LoadStoneData(10, 14, StoneRowLimits{2, 2}).has_value(), c.restored);
        if (!c.restored) {
            // A refused field leaves no cells behind, not even part of them.
            EXPECT_TRUE(d.stoneParentSaveDatas.empty());
        }
        EXPECT_EQ(Exists(file), !c.setAside);
        if (c.setAside) {
            EXPECT_EQ(ReadRaw(file + SaveModel::corruptSuffix), before);
        }
    }
    // A map file that the store reads but that lacks the map's key (and the older one).
    store().DeleteFile(file);
    // The field is whole but stored under the key of map 4, so the key alone makes the file
    // unusable for map 3.
    ASSERT_TRUE(store().Save(file, "mapData4", WithPacked([](auto&) {})));
    EXPECT_TRUE(maps_->LoadMapData(3, 10, 14).stoneParentSaveDatas.empty());
    EXPECT_FALSE(Exists(file));
    EXPECT_TRUE(Exists(file + SaveModel::corruptSuffix));
}

TEST_F(HostileMapTest, TheDataResetDeletesEveryStoredField) {
    MapSaveData d;
    d.SaveStoneData(StoneGridView(PlainField()));
    for (int m : {0, 3, 49, MapSaveModel::VAULT_MAP}) ASSERT_TRUE(MapSaveModel::WriteMapFile(d, m));
    // A leftover temporary file or the older single map file could bring a field of the previous
    // play back, so the reset has to remove these as well.
    ASSERT_TRUE(store().Save(MapSaveModel::TempMapFileName(0), MapSaveModel::MapKey(0), d.ToJsonText()));
    ASSERT_TRUE(store().Save(MapSaveModel::oldMapFile, "mapData", "{}"));
    SaveModel::Instance()->GetNowSaveSlot().gold = 99;
    SaveModel::Instance()->ResetCall();
    for (int m : {0, 3, 49, MapSaveModel::VAULT_MAP}) EXPECT_FALSE(Exists(MapSaveModel::MapFileName(m))) << m;
    EXPECT_FALSE(Exists(MapSaveModel::TempMapFileName(0)));
    EXPECT_FALSE(Exists(MapSaveModel::oldMapFile));
    // The home map of the new game is generated, not the previous play's field restored.
    EXPECT_TRUE(maps_->LoadMapData(0, 10, 14).stoneParentSaveDatas.empty());
    Start();
    // After a new start the gold is 0, so the 99 from before the reset has not survived on disk
    // either.
    EXPECT_EQ(MakeModel()->GetNowSaveSlot().gold, 0);
}

TEST_F(HostileMapTest, ADamagedTemporaryFieldGivesWayToTheMapFile) {
    MapSaveData d;
    d.SaveStoneData(StoneGridView(PlainField()));
    ASSERT_TRUE(MapSaveModel::WriteMapFile(d, 2));
    // One cell gets a status that the load refuses. The map file was written before this and stays
    // whole.
    d.stoneParentSaveDatas[7].aliveStatusInt = 9;
    ASSERT_TRUE(store().Save(MapSaveModel::TempMapFileName(2), MapSaveModel::MapKey(2), d.ToJsonText()));
    // The field is restored although the temporary file is damaged, so it came from the map file.
    EXPECT_TRUE(maps_->LoadMapData(2, 10, 14).LoadStoneData(10, 14, StoneRowLimits{2, 2}).has_value());
    // Only the temporary file is set aside; the map file that replaced it stays under its name.
    EXPECT_TRUE(Exists(MapSaveModel::TempMapFileName(2) + SaveModel::corruptSuffix));
    EXPECT_TRUE(Exists(MapSaveModel::MapFileName(2)));
}

}  // namespace
