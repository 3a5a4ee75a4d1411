/*
 * Checks how a SaveModel is written to JSON text and read back over an existing model. One test
 * overlays a sparse document and looks at what the absent fields hold, one sends a full document
 * through the model and back, and one feeds in values of the wrong type, range or length. The full
 * trip runs from ToJsonText to a parsed document, through MoveEveryValue, into a second model by
 * OverlayJsonText and out by ToJsonText again for comparison. The key tables fix the field names
 * and their order, and ExpectKeyOrder holds both written documents to them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "core/save/SaveJson.h"
#include "core/save/SaveLimits.h"
#include "core/save/SaveModel.h"
#include "tests/core/save/SaveTestSupport.h"

using namespace game;

namespace {

class SaveJsonTest : public savetest::SaveFolderTest {};

// The model is used without DataInit, so fields absent from the text are compared with what
// construction gave them. The rule is checked at each depth: the account, a slot, the hero inside
// it, and records in lists that the text itself creates.
TEST_F(SaveJsonTest, MissingKeysKeepTheConstructorsValues) {
    SaveModel* m = MakeModel();
    ASSERT_TRUE(m->OverlayJsonText(R"({"commonSaveData":{"crystal":5},
        "saveSlots":[{"gold":7,"heroData":{"setDrillIndex":1},"sozaiSaveList":[{"haveAmount":3}],
                      "accessoryPresetDataList":[{"presetName":"mine"}]}]})"));
    const CommonSaveData& c = m->commonSaveData;
    EXPECT_EQ(c.crystal, 5);
    EXPECT_EQ(c.hikitugiEnableCount, 3);
    EXPECT_EQ(c.bgmValue, 5);
    EXPECT_EQ(c.seValue, 5);
    EXPECT_FLOAT_EQ(c.nagaoshiValue, 1.0f);
    EXPECT_TRUE(c.isDamageEffect);
    EXPECT_EQ(c.userName, "no name");
    // An ASSERT, because the next lines index slot 0 and would read past the end of an empty list.
    ASSERT_EQ(m->saveSlots.size(), 1u);
    const SaveSlot& s = m->saveSlots[0];
    EXPECT_EQ(s.gold, 7);
    EXPECT_EQ(s.heroImageNum, 1);
    EXPECT_EQ(s.backVelmoraCavePos, engine::Vector2Int(100, 513));
    // An absent list keeps its initial content, here a single zero, and is not emptied.
    EXPECT_EQ(s.makeDrillAmountSyuruiList, std::vector<int>{0});
    EXPECT_EQ(s.heroData.setDrillIndex, 1);
    EXPECT_EQ(s.heroData.kisoStatusList, (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s.heroData.accessoryUnlockList,
              (std::array<bool, 10>{true, true, false, false, false, false, false, false, false, false}));
    ASSERT_EQ(s.sozaiSaveList.size(), 1u);
    EXPECT_EQ(s.sozaiSaveList[0].haveAmount, 3);
    EXPECT_TRUE(s.sozaiSaveList[0].isShow);
    EXPECT_EQ(s.accessoryPresetDataList[0].presetName, "mine");
    // Only presetName was given for this preset, so its index list still holds -1 to the last
    // entry.
    EXPECT_EQ(s.accessoryPresetDataList[0].acceIndexList[9], -1);
}

// The field names of each record, in the order the document keeps them.
const std::vector<std::string> kCommonKeys = {
    "isKiyaku",
    "isReadHowToPlay",
    "userID",
    "userName",
    "isNoAds",
    "mapCreateVersionCode",
    "isPatch50",
    "isPatch51",
    "isPatch54",
    "isPatch58",
    "isPatch68",
    "isPatch71",
    "isPatch72",
    "isPatch73",
    "isPatch93",
    "isPatch97",
    "isPatch99",
    "isPatch107",
    "isPatch110",
    "isPatch120",
    "currentVersion",
    "loginSlotNum",
    "owabiAmount",
    "isKinen01",
    "isTakeOvered",
    "hikitugiEnableCount",
    "isReviewed",
    "bgmValue",
    "seValue",
    "nagaoshiValue",
    "damageTextSyurui",
    "isNotShowItem",
    "isShowAccePreset",
    "isDamageEffect",
    "crystal",
    "freeCrystal",
    "kakinCount",
    "isRestore",
    "firstDataSendBool",
    "saveVersionCode",
    "pass",
    "grantedOrderIds",
};
// A field added to the slot needs its name here at the place where it is written, as the
// comparison is by position. Fields that are records or lists of records also need an entry in
// kRecordKeys.
const std::vector<std::string> kSlotKeys = {
    "storyRank",
    "raceStageLevel",
    "slotName",
    "totalExp",
    "gold",
    "bankGold",
    "totalPlayTime",
    "makeDrillAmount",
    "awakenDrillAmount",
    "makeDrillAmountSyuruiList",
    "useGateAmount",
    "totalEnchantAmount",
    "totalRepairAmount",
    "totaldeleteDrillAmount",
    "totalFinishDrillAmount",
    "heroDeadCount",
    "kegarePoint",
    "gachaCount",
    "goldenGachaCount",
    "darkGachaCount",
    "totalFishingCount",
    "isChangeStoneData",
    "drillSortingPattern",
    "sozaiSellBairituIndex",
    "statusPointBairituIndex",
    "createBombBairituIndex",
    "createTenkeBairituIndex",
    "awakenBairituIndex",
    "bankBairituIndex",
    "isEnchantFab",
    "heroData",
    "currentMapNumber",
    "isDeading",
    "heroImageNum",
    "isMapReset",
    "backVelmoraCavePos",
    "bombAmount",
    "kokuinLevelList",
    "kokuinEnableBool",
    "KokuinToggleBool",
    "kakinItemKouka",
    "is100Catch",
    "timeAtkList",
    "stoneSaveList",
    "sozaiSaveList",
    "fishSaveList",
    "enchantSaveList",
    "itemSaveList",
    "rareItemSaveList",
    "drillSaveList",
    "accessorySaveDataList",
    "accessoryPresetDataList",
    "warpTotalAmount",
    "warpSaveDataList",
};
// Keyed by the field that holds the record, whether that field is one object (heroData) or a list
// of them (stoneSaveList). setPosition is not a slot field: it sits inside each warp record and is
// looked up separately.
const std::map<std::string, std::vector<std::string>> kRecordKeys = {
    {"heroData", {"kisoStatusList", "setDrillIndex", "activeDrillUniqueIdList", "accessoryUnlockList", "currentAccePresetNum", "currentHp"}},
    {"timeAtkList", {"playCount", "bestTime", "isFastClear"}},
    {"stoneSaveList", {"destroyAmount", "getAmount", "isKouka"}},
    {"sozaiSaveList", {"isFirstGot", "totalGotAmount", "haveAmount", "useAmount", "isShow"}},
    {"fishSaveList", {"isFirstGot", "haveAmount", "maxSize"}},
    {"enchantSaveList", {"isFirstGot", "isFab", "haveAmount"}},
    {"itemSaveList", {"getBoolInt", "haveAmount", "useAmount"}},
    {"rareItemSaveList", {"getBoolInt", "haveAmount"}},
    {"drillSaveList", {"drillTableNumber", "drillName", "isRock", "maxDurability", "nowDurability", "uniqueId", "creationIndex", "plusAmount", "isNoneDestroy", "lightAmount", "seireLevel", "syurikenLevel", "expAmount", "goldAmount", "addVision", "isAddHori8", "isAddHori44", "drillKisoStatusList", "calcStatusList", "enchantNumList", "isSokan"}},
    {"accessorySaveDataList", {"isFab", "plusAmount"}},
    {"accessoryPresetDataList", {"presetName", "acceIndexList"}},
    {"warpSaveDataList", {"mapNumber", "setPosition", "pointName", "isRock"}},
    {"backVelmoraCavePos", {"x", "y"}},
    {"setPosition", {"x", "y"}},
};

// Returns the names in iteration order, so comparing the result with a table catches a missing, an
// extra and a moved field alike.
std::vector<std::string> Keys(const SaveJsonValue& o) {
    std::vector<std::string> out;
    for (auto it = o.begin(); it != o.end(); ++it) out.push_back(it.key());
    return out;
}

// Every object of the document holds exactly its record's fields, in their order.
void ExpectKeyOrder(const SaveJsonValue& doc) {
    EXPECT_EQ(Keys(doc), (std::vector<std::string>{"commonSaveData", "saveSlots"}));
    EXPECT_EQ(Keys(doc["commonSaveData"]), kCommonKeys);
    for (const auto& slot : doc["saveSlots"]) {
        EXPECT_EQ(Keys(slot), kSlotKeys);
        for (const auto& [name, keys] : kRecordKeys) {
            // Skips setPosition, which no slot holds directly. A slot field that is really missing
            // has already failed the kSlotKeys comparison above.
            if (!slot.contains(name)) continue;
            const SaveJsonValue& v = slot[name];
            if (v.is_object()) {
                EXPECT_EQ(Keys(v), keys) << name;
            }
            if (v.is_array()) {
                // An empty list would pass the loop below without a single record being compared,
                // so it counts as a failure; the caller has to fill the lists first.
                EXPECT_FALSE(v.empty()) << name << ": no record to check";
                for (const auto& r : v) {
                    EXPECT_EQ(Keys(r), keys) << name;
                    if (name == "warpSaveDataList") {
                        EXPECT_EQ(Keys(r["setPosition"]), kRecordKeys.at("setPosition"));
                    }
                }
            }
        }
    }
}

// Every value of the document moved off what it was: booleans flipped, numbers raised
// (by 1 or 2, so that neighbours differ), texts and empty texts given a text of their own.
void MoveEveryValue(SaveJsonValue& v, int& n) {
    // Containers are counted too, so n numbers each node in document order: the root is 1,
    // commonSaveData 2, isKiyaku 3, and userID, the fifth, becomes "t5".
    ++n;
    if (v.is_object() || v.is_array()) {
        for (auto& e : v) MoveEveryValue(e, n);
    } else if (v.is_boolean()) {
        v = !v.get<bool>();
    } else if (v.is_number_integer()) {
        // With n = 4 a 5 becomes 6, with n = 5 it becomes 7, so two adjacent integers that start
        // equal end up different and a swap shows. The steps are small because reading clamps some
        // fields, such as the volumes, and a clamped value would not come back equal.
        v = v.get<int64_t>() + 1 + n % 2;
    } else if (v.is_number_float()) {
        // Adds 0.25, 0.5 or 0.75. The sum is made in float and then widened, so the document holds
        // a number that a float field can store exactly.
        v = static_cast<double>(v.get<float>() + 0.25f * static_cast<float>(1 + n % 3));
    } else if (v.is_string() || v.is_null()) {
        v = "t" + std::to_string(n);
    }
}

TEST_F(SaveJsonTest, RoundTripKeepsEveryValueAndTheFieldOrder) {
    SaveModel* m = MakeModel();
    m->DataInit();
    // One record of each list, and three slots (the account plays the second).
    SaveSlot& s = m->GetNowSaveSlot();
    s.stoneSaveList.resize(2);
    s.sozaiSaveList.resize(2);
    s.fishSaveList.resize(2);
    s.enchantSaveList.resize(2);
    s.itemSaveList.resize(2);
    s.rareItemSaveList.resize(2);
    s.accessorySaveDataList.resize(2);
    s.GetTimeAtkData(1);
    s.warpSaveDataList.emplace_back(7, engine::Vector2Int{8, 9});
    DrillSaveData d;
    d.uniqueId = 40;
    d.drillName = "44Kz";
    s.AddDrillData(d);
    // Filled only when DataInit left no presets, since ExpectKeyOrder needs at least one record
    // here.
    if (s.accessoryPresetDataList.empty()) s.accessoryPresetDataList.resize(2);
    m->commonSaveData.grantedOrderIds = {"order-1"};
    m->saveSlots.push_back(s);
    m->saveSlots.push_back(s);
    SaveJsonValue doc = SaveJsonValue::parse(m->ToJsonText());
    ExpectKeyOrder(doc);

    // Every field off its default: read into a fresh model, the document comes back whole.
    int n = 0;
    MoveEveryValue(doc, n);
    doc["commonSaveData"]["userID"] = "k7m8n9p2q3r4";  // an ID must be one the game could make
    const std::string text = doc.dump();
    SaveModel* other = MakeModel();
    // This model starts from defaults, so a field that reading ignores comes back with its default
    // and differs from the moved value.
    other->DataInit();
    ASSERT_TRUE(other->OverlayJsonText(text));
    const SaveJsonValue back = SaveJsonValue::parse(other->ToJsonText());
    ExpectKeyOrder(back);
    // This comparison covers the whole document; the loops after it repeat it field by field so
    // that a failure names the slot and key.
    EXPECT_TRUE(back == doc) << "a field came back changed (below)";
    for (size_t i = 0; i < doc["saveSlots"].size(); ++i)
        for (auto it = doc["saveSlots"][i].begin(); it != doc["saveSlots"][i].end(); ++it)
            EXPECT_EQ(back["saveSlots"][i][it.key()], it.value()) << "slot " << i << " " << it.key();
    for (auto it = doc["commonSaveData"].begin(); it != doc["commonSaveData"].end(); ++it)
        EXPECT_EQ(back["commonSaveData"][it.key()], it.value()) << it.key();
    // The values read are those of the fields (a sample of the kinds).
    EXPECT_EQ(other->commonSaveData.loginSlotNum, doc["commonSaveData"]["loginSlotNum"].get<int>());
    // If reading and writing mixed up the same two names, the round trip would still match.
    // Comparing model members with the document directly can reveal that.
    EXPECT_EQ(other->saveSlots[0].drillSaveList[0].drillName, doc["saveSlots"][0]["drillSaveList"][0]["drillName"].get<std::string>());
    EXPECT_EQ(other->saveSlots[2].totalPlayTime, doc["saveSlots"][2]["totalPlayTime"].get<float>());
}

// Bad values must not make the overlay fail: it returns true, and each one is converted, limited
// or passed over on its own while its neighbours are still read.
TEST_F(SaveJsonTest, ValuesOfTheWrongKindOrSizeAreContained) {
    SaveModel* m = MakeModel();
    m->DataInit();
    ASSERT_TRUE(m->OverlayJsonText(R"({"commonSaveData":{"crystal":1e30,"freeCrystal":"lots","bgmValue":-9999999999,
        "pass":null,"userName":7,"isNoAds":1},
        "saveSlots":[{"gold":18446744073709551615,"storyRank":3.9,"kokuinLevelList":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22],
        "heroData":{"kisoStatusList":[9,9]},"backVelmoraCavePos":{"x":"a","y":12},"timeAtkList":[{"bestTime":"fast"}, 5]}]})"));
    const auto& c = m->commonSaveData;
    EXPECT_EQ(c.crystal, CommonSaveData::MAX_CRYSTAL_AMOUNT);  // saturated, then held to the account's limit
    EXPECT_EQ(c.freeCrystal, 0);
    EXPECT_EQ(c.bgmValue, 0);  // saturated on reading, then brought into the volume range
    EXPECT_TRUE(c.pass.empty());
    // A number in a text field leaves the default name, unlike the null above, which gives an
    // empty text.
    EXPECT_EQ(c.userName, "no name");
    // The number 1 does not count as true.
    EXPECT_FALSE(c.isNoAds);
    const auto& s = m->saveSlots[0];
    // Saturated, then held to the gold limit at the slot's artifact 18 level (19).
    const int64_t goldLimit = savelimits::MaxMoneyFor(19);
    // The gold in the text is the largest unsigned 64-bit number, beyond int64_t. The limit
    // depends on the same document's kokuinLevelList: it counts up from 1, so index 18 holds 19,
    // and changing that list changes the expected gold.
    EXPECT_EQ(s.gold, goldLimit);
    // The fraction is cut off, not rounded: 3.9 gives 3.
    EXPECT_EQ(s.storyRank, 3);
    EXPECT_EQ(s.kokuinLevelList[19], 20);
    // A list that is too short replaces only the leading entries; the other six keep their 1.
    EXPECT_EQ(s.heroData.kisoStatusList, (std::array<int, 8>{9, 9, 1, 1, 1, 1, 1, 1}));
    // Each coordinate is judged alone: the text in x leaves the default 100, while y takes 12.
    EXPECT_EQ(s.backVelmoraCavePos, engine::Vector2Int(100, 12));
    // The bare 5 is no record, yet it still takes a place in the list, so entries keep their
    // positions.
    ASSERT_EQ(s.timeAtkList.size(), 2u);
    EXPECT_EQ(s.timeAtkList[0].bestTime, 0.0f);
    // Only the document as a whole can be refused: here a root that is not an object, then text
    // that does not parse.
    EXPECT_FALSE(m->OverlayJsonText("[1,2]"));
    EXPECT_FALSE(m->OverlayJsonText("{broken"));
    EXPECT_EQ(m->saveSlots[0].gold, goldLimit);  // nothing changed
}

}  // namespace
