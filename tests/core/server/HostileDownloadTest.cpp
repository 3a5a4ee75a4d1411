// Downloaded take-over saves and replies that are damaged or hostile: each is a failed
// transfer (status 0) that leaves the live save as it was, or is taken with its counters
// repaired as a local load repairs them.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "core/save/SaveLimits.h"
#include "core/server/JsonCompressor.h"
#include "tests/core/save/SaveTestSupport.h"
#include "tests/core/server/ServerTestFixture.h"

namespace servertest {
namespace {

using game::JsonCompressor;
using nlohmann::json;

// Requested in all the cases and written into the documents Doc builds, so a case fails for its
// own edit and not for a wrong player. The foreign ID in the table is also twelve characters long,
// so only its value differs.
const std::string kAsked = "k7m8n9p2q3r4";

// Brackets are balanced, Nested(3) being "[[[]]]", so the text is valid JSON and depth is the only
// thing wrong with it.
std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

// The server's reply holding the save text.
std::string Reply(const std::string& savedata) {
    // The explicit json::array keeps the outer level a list of one row; the pairs inside it become
    // that row's object.
    return json::array({{{"pass", "p"}, {"savedata", JsonCompressor::CompressJson(savedata)}, {"version", "29"}}}).dump();
}

// A whole document of the asked player with one edit.
std::string Doc(const std::function<void(json&)>& edit) {
    // The raw string is closed and reopened around kAsked to splice the ID in. Crystal 50 and
    // totalExp 7243 are read back by the checks for an accepted save.
    json j = json::parse(savetest::Whole(
        R"({"commonSaveData":{"userID":")" + kAsked + R"(","crystal":50},"saveSlots":[{"gold":1234,"totalExp":7243}]})"));
    // Editing the parsed tree rather than the text keeps the result well-formed JSON, so the
    // loader gets past parsing and meets the edit itself.
    edit(j);
    return j.dump();
}

TEST_F(ServerClientTest, HostileDownloadsAreFailedTransfersOrRepaired) {
    ReplyServer fake;
    backend().SetBaseUrl(fake.base());
    struct Case {
        const char* what;
        std::string body;
        // Expected callback value, which also picks the checks below: 0 for an untouched save,
        // otherwise a loaded and repaired one.
        int status;
    };
    const Case cases[] = {
        {"a downloaded {}", Reply("{}"), 0},
        {"a save of another player ID", Reply(Doc([](json& j) { j["commonSaveData"]["userID"] = "zzzzzzzzzzzz"; })), 0},
        {"a save without a player ID", Reply(Doc([](json& j) { j["commonSaveData"].erase("userID"); })), 0},
        {"100,000 nested arrays in the save",
         Reply(R"({"commonSaveData":{"userID":")" + kAsked + R"("},"saveSlots":[)" + Nested(100000) + "]}"), 0},
        {"100,000 nested arrays as the reply", "[" + Nested(100000) + "]", 0},
        {"commonSaveData as an array", Reply(Doc([](json& j) { j["commonSaveData"] = json::array({1}); })), 0},
        {"no slot", Reply(Doc([](json& j) { j["saveSlots"] = json::array(); })), 0},
        {"slots as an object", Reply(Doc([](json& j) { j["saveSlots"] = json::object(); })), 0},
        // Records that are not whole: read as defaults they would reset the player.
        {"an account record of {}", Reply(Doc([](json& j) { j["commonSaveData"] = json::object(); })), 0},
        {"an account record of its player ID only",
         Reply(Doc([](json& j) { j["commonSaveData"] = {{"userID", kAsked}}; })), 0},
        {"a slot that is a text", Reply(Doc([](json& j) { j["saveSlots"][0] = "x"; })), 0},
        {"a slot of {}", Reply(Doc([](json& j) { j["saveSlots"][0] = json::object(); })), 0},
        {"a second slot of {}", Reply(Doc([](json& j) { j["saveSlots"].push_back(json::object()); })), 0},
        {"a one-time flag as a text", Reply(Doc([](json& j) { j["commonSaveData"]["isPatch120"] = "yes"; })), 0},
        {"a counter as a text", Reply(Doc([](json& j) { j["saveSlots"][0]["totalExp"] = "7243"; })), 0},
        {"paid crystals above the account's limit",
         Reply(Doc([](json& j) { j["commonSaveData"]["crystal"] = game::CommonSaveData::MAX_CRYSTAL_AMOUNT + 1; })), 0},
        {"300,000 drills", Reply(Doc([](json& j) {
             // Starting from an empty array makes the list exactly 300,000 entries long, whatever
             // the document held before.
             j["saveSlots"][0]["drillSaveList"] = json::array();
             for (int i = 0; i < 300000; ++i) j["saveSlots"][0]["drillSaveList"].push_back(json::object());
         })),
         0},
        {"a save longer than any save",
         Reply(Doc([](json& j) { j["saveSlots"][0]["slotName"] = std::string(game::savelimits::MAX_DOCUMENT_BYTES, 'a'); })), 0},
        {"a whole save with gold below 0", Reply(Doc([](json& j) { j["saveSlots"][0]["gold"] = -5; })), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save().ResetCall();
        // Taken after the reset, so the comparison covers only what the download changes.
        const std::string before = save().ToJsonText();
        fake.Set(c.body);
        // A new Status for each case: a reused one would still hold the last result, and Wait
        // would return at once.
        Status s;
        ASSERT_TRUE(backend().GetSaveData(s.cb(), "p", kAsked));
        EXPECT_EQ(Wait(s), c.status);
        if (c.status == 0) {
            // Comparing the whole text also catches a save that was applied in part before the
            // failure.
            EXPECT_EQ(save().ToJsonText(), before);
        } else {
            // Gold of -5 comes back as 0 while the ID, 50 crystals and 7243 experience arrive
            // unchanged, so the repair does not discard the rest.
            EXPECT_EQ(save().commonSaveData.userID, kAsked);
            EXPECT_EQ(save().commonSaveData.crystal, 50);
            EXPECT_EQ(save().GetNowSaveSlot().gold, 0);
            EXPECT_EQ(save().GetNowSaveSlot().totalExp, 7243);
        }
    }
}

}  // namespace
}  // namespace servertest
