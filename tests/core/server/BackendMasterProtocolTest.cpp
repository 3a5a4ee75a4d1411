/*
 * Runs the backend client against the fixture's development server, or against a ReplyServer that
 * gives a set reply, and checks the requests sent, the status reported and the state of the save.
 * Each call hands its result to a Status callback, so Wait has to come before a test looks at the
 * effects. For most calls 2 means done, 0 a failed or unreadable reply and 1 that nothing matched;
 * gifts add 3 for already received, and the version calls report a plain integer. Boot starts
 * again from the saved file, so a value found after it was really written.
 */
#include <nlohmann/json.hpp>

#include <cstdint>

#include "core/server/JsonCompressor.h"
#include "core/server/PasswordGenerator.h"
#include "engine/crypto/Crypto.h"
#include "tests/core/server/ServerTestFixture.h"

namespace servertest {
namespace {

using game::BackendMaster;
using game::JsonCompressor;
using nlohmann::json;

// Player records, versions and rankings go under the first path; save transfers and gifts go under
// the second.
const std::string kUser = "/Velmora/UserData_ver5/";
const std::string kTake = "/Velmora/TakeOverData_ver7/";

// Keeps the order in which the fields were sent, so comparing the result checks the names, their
// order and that nothing extra went along.
std::vector<std::string> Keys(const devserver::SeenRequest& r) {
    std::vector<std::string> k;
    for (auto& f : r.fields) k.push_back(f.first);
    return k;
}

TEST_F(ServerClientTest, PlayerDataGoesToTheNewPlayerPathOnceThenToTheRegularOneAlsoAfterARestart) {
    auto& c = save().commonSaveData;
    c.userName = "ミナ & co";
    c.crystal = 12;
    c.freeCrystal = 34;
    c.kakinCount = 2;
    // Five billion does not fit in a signed 32-bit number. The gold field is sent cut to
    // 2147483647, while the bank field carries its larger value whole.
    save().GetNowSaveSlot().gold = int64_t{5'000'000'000};
    save().GetNowSaveSlot().bankGold = int64_t{9'000'000'000'000};
    const std::string uid = c.userID;

    Status first;
    ASSERT_TRUE(backend().SendMyData(first.cb()));
    ASSERT_EQ(Wait(first), 2);
    auto news = SeenAt(kUser + "newmydata_post.php");
    ASSERT_EQ(news.size(), 1u);
    const auto& r = news[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(Keys(r), (std::vector<std::string>{"uid", "name", "savedata", "gold", "bank", "crystal",
                                                 "freecrystal", "kakin", "language", "version"}));
    EXPECT_EQ(r.Field("uid"), uid);
    EXPECT_EQ(r.Field("name"), "ミナ & co");
    EXPECT_EQ(r.Field("gold"), "2147483647");
    EXPECT_EQ(r.Field("bank"), "9000000000000");
    EXPECT_EQ(r.Field("crystal"), "12");
    EXPECT_EQ(r.Field("freecrystal"), "34");
    EXPECT_EQ(r.Field("kakin"), "2");
    EXPECT_EQ(r.Field("language"), "22");
    EXPECT_EQ(r.Field("version"), "29");
    // The save text is the document itself (as it was when the upload was made).
    auto doc = JsonCompressor::DecompressJson(r.Field("savedata"));
    ASSERT_TRUE(doc);
    json sent = json::parse(*doc);
    EXPECT_EQ(sent["commonSaveData"]["userID"], uid);
    // The save text still has the exact amounts; only the separate gold field is cut.
    EXPECT_EQ(sent["saveSlots"][0]["bankGold"], int64_t{9'000'000'000'000});

    // Both are set by the successful reply. The flag is what moves later uploads to the regular
    // path.
    EXPECT_TRUE(c.firstDataSendBool);
    EXPECT_EQ(c.saveVersionCode, 29);

    Status second;
    backend().SendMyData(second.cb());
    EXPECT_EQ(Wait(second), 2);
    Boot();  // the flag was saved with the success
    // The save is fetched anew here, because c refers to the model from before the restart.
    ASSERT_TRUE(save().commonSaveData.firstDataSendBool);
    Status third;
    backend().SendMyData(third.cb());
    EXPECT_EQ(Wait(third), 2);
    // Three uploads in all: the first to the new player path, the second and the one after the
    // restart to the regular path.
    EXPECT_EQ(SeenAt(kUser + "newmydata_post.php").size(), 1u);
    EXPECT_EQ(SeenAt(kUser + "mydata_post.php").size(), 2u);
}

TEST_F(ServerClientTest, FailedPlayerUploadReportsZeroAndChangesNothing) {
    ReplyServer down;
    down.Set("oops", 500);
    // From here on the client talks to the server that answers 500, not to the fixture's.
    backend().SetBaseUrl(down.base());
    Status s;
    backend().SendMyData(s.cb());
    EXPECT_EQ(Wait(s), 0);
    // The flag has to stay false after a failure, or the next try would go to the regular path
    // although the server never took the player in.
    EXPECT_FALSE(save().commonSaveData.firstDataSendBool);
    EXPECT_EQ(save().commonSaveData.saveVersionCode, 0);
}

TEST_F(ServerClientTest, NameOverOneHundredCharactersSilencesThePlayerUpload) {
    struct Case {
        std::string name;
        bool sent;
    };
    std::string hundred;
    for (int i = 0; i < 100; ++i) hundred += "名";  // 100 characters, 300 bytes
    // The limit counts characters, not bytes: 100 characters in 300 bytes pass, while 101 plain
    // letters in 101 bytes do not.
    const Case cases[] = {{hundred, true}, {hundred + "a", false}, {std::string(101, 'a'), false}};
    for (const auto& c : cases) {
        // Empties the request list so that the count below belongs to this case alone.
        server_->ClearSeen();
        save().commonSaveData.userName = c.name;
        Status s;
        // A name that is too long makes the call return false, with neither a request nor a
        // callback.
        EXPECT_EQ(backend().SendMyData(s.cb()), c.sent);
        Settle();
        EXPECT_EQ(s.has(), c.sent) << c.name.size();
        EXPECT_EQ(server_->Seen().size(), c.sent ? 1u : 0u) << c.name.size();
    }
}

TEST_F(ServerClientTest, GiftRepliesGiveTheirStatusesAndAGrantAddsCrystalsThenReportsTheCodeUsed) {
    struct Case {
        std::string code;
        int status;
        int freeCrystalAfter;
    };
    // The cases share one save and one server, so their order matters. The last column is a
    // running total: 100 from the first grant, unchanged by the refusals, then 7 more. The second
    // GIFT100 is refused only because the first was granted.
    const Case cases[] = {
        {"NOSUCH", 1, 0},     // "[]"
        {"GIFT100", 2, 100},  // granted
        {"GIFT100", 3, 100},  // already received
        {"OLD", 1, 100},      // expired: read as an unknown code ("invalid"), nothing granted
        {"a b&c=d", 2, 107},  // one escaped value
    };
    for (const auto& c : cases) {
        Status s;
        ASSERT_TRUE(backend().GetPresentData(s.cb(), c.code));
        EXPECT_EQ(Wait(s), c.status) << c.code;
        EXPECT_EQ(save().commonSaveData.freeCrystal, c.freeCrystalAfter) << c.code;
    }
    // The report that a code was used is a request of its own, so it may still be under way when
    // the last status arrives.
    Settle();
    auto gets = SeenAt(kTake + "giftdata_get.php");
    ASSERT_EQ(gets.size(), 5u);
    EXPECT_EQ(Keys(gets[4]), (std::vector<std::string>{"pass", "version"}));
    // The code holds a space, an ampersand and an equals sign. Without escaping, the server would
    // see it split into several fields.
    EXPECT_EQ(gets[4].Field("pass"), "a b&c=d");
    auto used = SeenAt(kTake + "giftgotdata_post.php");
    ASSERT_EQ(used.size(), 2u);  // after each grant only
    EXPECT_EQ(Keys(used[0]), (std::vector<std::string>{"pass", "uid", "complete"}));
    EXPECT_EQ(used[0].Field("pass"), "GIFT100");
    EXPECT_EQ(used[0].Field("uid"), save().commonSaveData.userID);
    EXPECT_EQ(used[0].Field("complete"), "1");
    // The server's own record now names this player as the receiver, which is why a repeated code
    // gets status 3.
    EXPECT_EQ(server_->database().GiftReceiver("GIFT100").value_or(""), save().commonSaveData.userID);

    // The grant was saved.
    Boot();
    EXPECT_EQ(save().commonSaveData.freeCrystal, 107);
}

TEST_F(ServerClientTest, GiftRepliesThatDoNotReadGiveZeroAndGrantNothing) {
    ReplyServer fake;
    backend().SetBaseUrl(fake.base());
    constexpr int kMost = game::CommonSaveData::MAX_CRYSTAL_AMOUNT;
    // Leaves room for 50 more, so the last reply's 100 can be added only in part.
    save().commonSaveData.freeCrystal = kMost - 50;
    // The status depends on the content as well as the shape: an object with the known message
    // gives 3, one with another text gives 0. 4294967396 is 2 to the power of 32 plus 100, so
    // cutting it to 32 bits would turn it into a believable gift of 100.
    const std::pair<std::string, int> cases[] = {
        {"not json", 0},
        {R"({"message":"another"})", 0},
        {"5", 0},
        {R"([{"message":"no present"}])", 0},
        {R"([{"present":"4294967396"}])", 0},  // beyond 32 bits
        {R"([{"present":-5}])", 0},
        {R"([{"present":2147483647}])", 0},  // more than an account holds
        {R"({"message":"既に受け取り済みです"})", 3},
        {R"([{"present":100}])", 2},  // stops at the account's limit
    };
    for (const auto& [body, status] : cases) {
        fake.Set(body);
        Status s;
        ASSERT_TRUE(backend().GetPresentData(s.cb(), "CODE"));
        EXPECT_EQ(Wait(s), status) << body;
    }
    EXPECT_EQ(save().commonSaveData.freeCrystal, kMost);
}

// The server answers a code it does not know, and an expired one, with an empty array:
// the client reads "not valid" (1), never a failed request. A grant keeps the server's
// own message for the screen; any other answer leaves none.
TEST_F(ServerClientTest, GiftRepliesKeepTheGrantsMessageAndAnEmptyArrayIsAnInvalidCode) {
    ReplyServer fake;
    backend().SetBaseUrl(fake.base());
    struct Case {
        const char* body;
        int status;
        const char* message;
    };
    // The amount may come as text or as a number. A message that is not text, such as 7, is
    // dropped without spoiling the grant.
    const Case cases[] = {
        {R"([{"present":"100","message":"ようこそ！"}])", 2, "ようこそ！"},
        {"[]", 1, ""},
        {R"([{"present":5}])", 2, ""},
        {R"([{"present":5,"message":7}])", 2, ""},
        {R"({"message":"既に受け取り済みです"})", 3, ""},
        {"not json", 0, ""},
    };
    // Old text is put in first to show that a reply replaces it. The empty array that follows the
    // first grant then has to clear that grant's message, so the screen cannot show it for the
    // wrong code.
    backend().presentMessage = "left over";
    for (const Case& c : cases) {
        fake.Set(c.body);
        Status s;
        ASSERT_TRUE(backend().GetPresentData(s.cb(), "CODE"));
        EXPECT_EQ(Wait(s), c.status) << c.body;
        EXPECT_EQ(backend().presentMessage, c.message) << c.body;
    }
}

TEST_F(ServerClientTest, SecondGiftOrTakeOverRequestWhileOneRunsIsRefused) {
    Status a, b;
    EXPECT_TRUE(backend().GetPresentData(a.cb(), "GIFT100"));
    EXPECT_FALSE(backend().GetPresentData(b.cb(), "GIFT100"));  // a double tap
    EXPECT_EQ(Wait(a), 2);
    Settle();
    // A refused call returns false and never runs its callback, so a caller must not wait for one.
    EXPECT_FALSE(b.has());
    EXPECT_EQ(save().commonSaveData.freeCrystal, 100);
    EXPECT_EQ(SeenAt(kTake + "giftdata_get.php").size(), 1u);
    // The guard lasts only until the answer. The new request does go out and gets 3, since the
    // first one used the code up.
    Status c;
    EXPECT_TRUE(backend().GetPresentData(c.cb(), "GIFT100"));  // free again once answered
    EXPECT_EQ(Wait(c), 3);

    Status up1, up2;
    EXPECT_TRUE(backend().SendSaveData(up1.cb()));
    EXPECT_FALSE(backend().SendSaveData(up2.cb()));
    EXPECT_EQ(Wait(up1), 2);
    Status down1, down2;
    // No save is stored under this password and ID, hence the 1 below; the refusal of the second
    // call does not depend on that.
    EXPECT_TRUE(backend().GetSaveData(down1.cb(), "x", "y"));
    EXPECT_FALSE(backend().GetSaveData(down2.cb(), "x", "y"));
    EXPECT_EQ(Wait(down1), 1);
    // This call takes no callback, so the request list after Settle is the only sign of what it
    // sent.
    EXPECT_TRUE(backend().SendSavedData());
    EXPECT_FALSE(backend().SendSavedData());
    Settle();
    // One request on each path shows that the refused calls never reached the server.
    EXPECT_EQ(SeenAt(kTake + "savedata_post.php").size(), 1u);
    EXPECT_EQ(SeenAt(kTake + "savedata_get.php").size(), 1u);
    EXPECT_EQ(SeenAt(kTake + "saveddata_post.php").size(), 1u);
}

TEST_F(ServerClientTest, WithoutARandomSourceNoTakeOverPasswordIsMadeAndNothingIsSent) {
    save().commonSaveData.pass = "oldpass12";
    // The replacement source reports failure. It applies to the whole process, so the regular one
    // is put back right after the call, before any other code needs random bytes.
    engine::crypto::SetRandomSourceForTests([](uint8_t*, size_t) { return false; });
    Status up;
    EXPECT_FALSE(backend().SendSaveData(up.cb()));
    engine::crypto::SetRandomSourceForTests({});
    // Unlike a refused double tap, this failure returns false and also reports 0 through the
    // callback.
    EXPECT_EQ(Wait(up), 0);
    // The old password has to survive, as a new one is stored only when it could be made.
    EXPECT_EQ(save().commonSaveData.pass, "oldpass12");
    Settle();
    EXPECT_TRUE(SeenAt(kTake + "savedata_post.php").empty());
    // The source back, the upload goes (the busy flag was cleared).
    Status again;
    EXPECT_TRUE(backend().SendSaveData(again.cb()));
    EXPECT_EQ(Wait(again), 2);
}

TEST_F(ServerClientTest, TakeOverUploadCarriesTheNewPasswordAndTheDownloadOverlaysTheSave) {
    auto& c = save().commonSaveData;
    c.crystal = 55;
    save().GetNowSaveSlot().gold = 1234;
    const std::string uid = c.userID;
    Status up;
    ASSERT_TRUE(backend().SendSaveData(up.cb()));
    ASSERT_EQ(Wait(up), 2);
    const std::string pass = c.pass;
    ASSERT_EQ(pass.size(), 9u);
    // No character outside the allowed set was found.
    EXPECT_EQ(pass.find_first_not_of(game::PasswordGenerator::passwordChars), std::string::npos);
    auto posts = SeenAt(kTake + "savedata_post.php");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(Keys(posts[0]), (std::vector<std::string>{"pass", "uid", "savedata", "version"}));
    EXPECT_EQ(posts[0].Field("pass"), pass);
    EXPECT_EQ(posts[0].Field("uid"), uid);
    EXPECT_EQ(posts[0].Field("version"), "29");
    auto doc = JsonCompressor::DecompressJson(posts[0].Field("savedata"));
    ASSERT_TRUE(doc);
    // The uploaded document contains the new password too, so the password must be put into the
    // save before the document is made from it.
    EXPECT_EQ(json::parse(*doc)["commonSaveData"]["pass"], pass);
    Boot();
    EXPECT_EQ(save().commonSaveData.pass, pass);  // saved before the upload

    // Another device: a fresh save, then the transfer-in.
    save().ResetCall();
    save().commonSaveData.freeCrystal = 9;
    const std::string otherUid = save().commonSaveData.userID;
    // Stops the test if the reset kept the ID, because the checks below could then not tell the
    // two saves apart.
    ASSERT_NE(otherUid, uid);

    Status none;
    // The right password with another ID finds nothing: both have to match.
    backend().GetSaveData(none.cb(), pass, "someone-else");
    EXPECT_EQ(Wait(none), 1);
    EXPECT_EQ(save().commonSaveData.userID, otherUid);  // untouched

    Status got;
    backend().GetSaveData(got.cb(), pass, uid);
    ASSERT_EQ(Wait(got), 2);
    auto gets = SeenAt(kTake + "savedata_get.php");
    ASSERT_EQ(gets.size(), 2u);
    // The second request is the matching one; the first was the try with the wrong ID.
    EXPECT_EQ(Keys(gets[1]), (std::vector<std::string>{"pass", "uid", "version"}));
    EXPECT_EQ(save().commonSaveData.userID, uid);
    EXPECT_EQ(save().commonSaveData.crystal, 55);
    EXPECT_EQ(save().commonSaveData.pass, pass);
    EXPECT_EQ(save().GetNowSaveSlot().gold, 1234);
    // Not written by the download itself.
    EXPECT_NE(json::parse(*store_->Load(game::SaveModel::_saveFileName, game::SaveModel::_saveKey))["commonSaveData"]["userID"],
              uid);

    // The confirmation takes no arguments and sends the password and ID now in the save, so it has
    // to follow the download that put them there. After it the server no longer hands out this
    // save, and the same request gets 1.
    ASSERT_TRUE(backend().SendSavedData());
    Settle();
    auto done = SeenAt(kTake + "saveddata_post.php");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(Keys(done[0]), (std::vector<std::string>{"pass", "uid", "complete"}));
    EXPECT_EQ(done[0].Field("pass"), pass);
    EXPECT_EQ(done[0].Field("uid"), uid);
    Status again;
    backend().GetSaveData(again.cb(), pass, uid);
    EXPECT_EQ(Wait(again), 1);  // handed over once
}

TEST_F(ServerClientTest, MalformedOrUnsafeDownloadsGiveZeroAndLeaveTheSaveUntouched) {
    ReplyServer fake;
    backend().SetBaseUrl(fake.base());
    // Builds a reply of one row: the outer braces list the array's elements, and the inner name
    // and value pairs become an object.
    auto wrap = [](const std::string& savedata) { return json::array({{{"pass", "p"}, {"savedata", savedata}}}).dump(); };
    // Packs a document with just the given account fields and one empty slot, the way an upload is
    // packed.
    auto docWith = [](const std::string& common) {
        return JsonCompressor::CompressJson(R"({"commonSaveData":)" + common + R"(,"saveSlots":[{}]})");
    };
    // More than 16 MiB of spaces shrinks to very little, so the size shows only while the text is
    // being unpacked.
    const std::string bomb = JsonCompressor::CompressJson(std::string((16u << 20) + 1, ' ') + "{}");
    // The cases fail at ever deeper stages: the reply, its row, the Base64 text, the compressed
    // data, the JSON inside and the account values. 4294967296 is 2 to the power of 32 and would
    // become 0 if cut to 32 bits. An empty array is a failure here, whereas for gifts it means an
    // unknown code.
    const std::string cases[] = {
        "[]",
        "not json",
        "{}",
        R"([{"pass":"p"}])",
        wrap("@@not base64@@"),
        wrap(engine::crypto::Base64Encode(std::string("plain bytes, no gzip"))),
        wrap(JsonCompressor::CompressJson("not json either")),
        wrap(JsonCompressor::CompressJson("[1,2]")),
        wrap(docWith(R"({"crystal":4294967296})")),
        wrap(docWith(R"({"freeCrystal":-1})")),
        wrap(docWith(R"({"crystal":"12"})")),
        wrap(bomb),
    };
    // The whole save is compared as text, so a download that changed even one field before failing
    // would show.
    const std::string before = save().ToJsonText();
    for (const auto& body : cases) {
        fake.Set(body);
        Status s;
        ASSERT_TRUE(backend().GetSaveData(s.cb(), "p", "u"));
        EXPECT_EQ(Wait(s), 0) << body.substr(0, 80);
        EXPECT_EQ(save().ToJsonText(), before) << body.substr(0, 80);
    }
    // The same word counts as "nothing found" only in a successful reply. With status 500 it gives
    // 0; with success it gives 1, even with blanks around it.
    fake.Set("null", 500);
    Status failed;
    backend().GetSaveData(failed.cb(), "p", "u");
    EXPECT_EQ(Wait(failed), 0);
    fake.Set(" null\n");
    Status nothing;
    backend().GetSaveData(nothing.cb(), "p", "u");
    EXPECT_EQ(Wait(nothing), 1);
}

TEST_F(ServerClientTest, VersionAndTakeOverAvailabilityReportTheIntegerOrZero) {
    ReplyServer fake;
    backend().SetBaseUrl(fake.base());
    struct Case {
        std::string body;
        int status;
        int want;
    };
    // The whole body has to be one integer, with blanks allowed only around it: " 31\r\n" reads as
    // 31, but "3 1" gives 0. A number too large for 32 bits gives 0, and so does a good number in
    // a reply with status 503.
    const Case cases[] = {{"29", 200, 29}, {" 31\r\n", 200, 31}, {"abc", 200, 0}, {"3 1", 200, 0}, {"99999999999", 200, 0}, {"30", 503, 0}, {"", 200, 0}};
    for (const auto& c : cases) {
        fake.Set(c.body, c.status);
        Status v, t;
        backend().GetVersion(v.cb());
        backend().GetTrans(t.cb());
        EXPECT_EQ(Wait(v), c.want) << c.body;
        EXPECT_EQ(Wait(t), c.want) << c.body;
    }
    // Back to the fixture's server, which answers with its own version and availability.
    backend().SetBaseUrl(engine::Settings::Get().serverUrl);
    Status v, t;
    backend().GetVersion(v.cb());
    backend().GetTrans(t.cb());
    EXPECT_EQ(Wait(v), 29);
    EXPECT_EQ(Wait(t), 1);
    for (const char* path : {"update.php", "trans.php"}) {
        auto seen = SeenAt(kUser + path);
        // The requests above went to the other server, so this one has seen a single request for
        // each path.
        ASSERT_EQ(seen.size(), 1u) << path;
        EXPECT_EQ(seen[0].method, "GET");
        EXPECT_TRUE(seen[0].fields.empty());
    }
}

TEST_F(ServerClientTest, FishAndRaceRecordsAreSentAndTheRankingsCached) {
    // No fish caught: nothing goes out and no callback comes.
    Status nofish;
    EXPECT_FALSE(backend().SendFishData(nofish.cb()));
    auto& slot = save().GetNowSaveSlot();
    // The argument is the fish's size. Rows 4 and 6 tie at 2500, so row 4 is the one sent.
    slot.GetFishSaveData(2).AddAmount(1500);
    slot.GetFishSaveData(4).AddAmount(2500);
    slot.GetFishSaveData(6).AddAmount(2500);  // a tie: the first row wins
    save().commonSaveData.userName = "<color=red>me</color>";
    Status fish;
    ASSERT_TRUE(backend().SendFishData(fish.cb()));
    EXPECT_EQ(Wait(fish), 2);

    // Times are held in seconds and sent as whole milliseconds, cut and not rounded: 83.4567
    // becomes 83456. 0.7f is slightly below 0.7, so a product taken in double and then cut would
    // give 699; the expected 700 pins this down.
    slot.GetTimeAtkData(1).bestTime = 83.4567f;
    slot.GetTimeAtkData(3).bestTime = 0.7f;
    Status r1, r3;
    backend().SendCrono1(r1.cb(), 1);
    EXPECT_EQ(Wait(r1), 2);
    backend().SendCrono1(r3.cb(), 3);  // one after the other, so the server sees them in order
    EXPECT_EQ(Wait(r3), 2);
    Settle();
    EXPECT_TRUE(nofish.has() == false);

    auto fishSeen = SeenAt(kUser + "fishdata_post.php");
    ASSERT_EQ(fishSeen.size(), 1u);
    EXPECT_EQ(Keys(fishSeen[0]), (std::vector<std::string>{"uid", "name", "fish", "fishsize", "version"}));
    EXPECT_EQ(fishSeen[0].Field("fish"), "4");
    EXPECT_EQ(fishSeen[0].Field("fishsize"), "2500");
    auto race = SeenAt(kUser + "crono1_post.php");
    ASSERT_EQ(race.size(), 2u);
    EXPECT_EQ(Keys(race[0]), (std::vector<std::string>{"uid", "name", "cronorank", "crono1", "version"}));
    // The rank number sent is one less than the row asked for: 1 gives "0" and 3 gives "2".
    EXPECT_EQ(race[0].Field("cronorank"), "0");
    EXPECT_EQ(race[0].Field("crono1"), "83456");
    EXPECT_EQ(race[1].Field("cronorank"), "2");
    EXPECT_EQ(race[1].Field("crono1"), "700");

    // No value means that no ranking was ever read, which differs from a ranking that is empty.
    EXPECT_FALSE(backend().fishRankingList.has_value());
    Status fr, rr;
    // The two rankings can be fetched at the same time; neither request blocks the other.
    backend().GetFishRankingData(fr.cb());
    backend().GetRaceRankingData(rr.cb());
    EXPECT_EQ(Wait(fr), 2);
    EXPECT_EQ(Wait(rr), 2);
    for (const char* path : {"fishranking_get.php", "raceranking_get.php"}) {
        auto rq = SeenAt(kUser + path);
        ASSERT_EQ(rq.size(), 1u) << path;
        EXPECT_EQ(rq[0].method, "GET");
        EXPECT_EQ(Keys(rq[0]), (std::vector<std::string>{"version", "uid", "lang"}));
        EXPECT_EQ(rq[0].Field("version"), "29");
        EXPECT_EQ(rq[0].Field("uid"), save().commonSaveData.userID);
        EXPECT_EQ(rq[0].Field("lang"), "22");
    }
    ASSERT_TRUE(backend().fishRankingList);
    ASSERT_EQ(backend().fishRankingList->size(), 1u);
    const auto& row = backend().fishRankingList->front();
    EXPECT_EQ(row.fish, "4");
    EXPECT_EQ(row.fishsize, "2500");
    EXPECT_EQ(row.name, "<color=red>me</color>");  // kept as the text it is
    ASSERT_TRUE(backend().raceRankingList);
    ASSERT_EQ(backend().raceRankingList->size(), 2u);
    EXPECT_EQ(backend().raceRankingList->at(1).crono1, "700");

    // Replies that do not read keep the caches and give 0.
    ReplyServer fake;
    backend().SetBaseUrl(fake.base());
    // The array rows fail on a missing fishsize and on a fish that is not a number. One bad row
    // refuses the whole reply.
    for (const char* body : {"null", "not json", R"({"uid":"x"})", R"([{"uid":"x","fish":"1","name":"n"}])",
                             R"([{"uid":"x","fish":"one","fishsize":"1","name":"n"}])"}) {
        fake.Set(body);
        Status f;
        backend().GetFishRankingData(f.cb());
        EXPECT_EQ(Wait(f), 0) << body;
        // The earlier list stays, so a failed refresh does not empty the ranking.
        EXPECT_EQ(backend().fishRankingList->size(), 1u) << body;
    }
    // This row has no name, which refuses a race reply as well.
    fake.Set(R"([{"uid":"x","crono1":"1","cronorank":"0"}])");
    Status r;
    backend().GetRaceRankingData(r.cb());
    EXPECT_EQ(Wait(r), 0);
    EXPECT_EQ(backend().raceRankingList->size(), 2u);
    // An empty array is a good answer here: status 2, and the cached rows are replaced by none.
    fake.Set("[]");
    Status empty;
    backend().GetRaceRankingData(empty.cb());
    EXPECT_EQ(Wait(empty), 2);
    EXPECT_TRUE(backend().raceRankingList->empty());
}

}  // namespace
}  // namespace servertest

namespace servertest {
namespace {

// Once the save was handed to another device, nothing goes up under the player's ID.
TEST_F(ServerClientTest, AHandedOverSaveSendsNothingUnderThePlayersId) {
    save().commonSaveData.kakinCount = 1;
    // Without a catch the fish upload would be refused anyway, and its case would prove nothing
    // about the hand-over.
    save().GetNowSaveSlot().GetFishSaveData(2).AddAmount(1500);
    save().commonSaveData.isTakeOvered = true;
    using Send = std::function<bool(BackendMaster&, BackendMaster::Callback)>;
    // The wrappers give the uploads one signature for the loop. The gift report has no callback to
    // pass on, so for it only the return value and the request list tell anything.
    const std::pair<const char*, Send> uploads[] = {
        {"player data", [](BackendMaster& b, BackendMaster::Callback cb) { return b.SendMyData(cb); }},
        {"take-over", [](BackendMaster& b, BackendMaster::Callback cb) { return b.SendSaveData(cb); }},
        {"race time", [](BackendMaster& b, BackendMaster::Callback cb) { return b.SendCrono1(cb, 1); }},
        {"fish record", [](BackendMaster& b, BackendMaster::Callback cb) { return b.SendFishData(cb); }},
        {"gift used", [](BackendMaster& b, BackendMaster::Callback) { return b.PresentSavedData("WELC100"); }},
    };
    const std::string pass = save().commonSaveData.pass;
    server_->ClearSeen();
    for (const auto& [what, send] : uploads) {
        Status s;
        // The refusal has to be silent: false is returned, no callback runs and nothing is sent.
        EXPECT_FALSE(send(backend(), s.cb())) << what;
        Settle();
        EXPECT_FALSE(s.has()) << what;
    }
    EXPECT_TRUE(server_->Seen().empty());
    // The take-over upload normally stores a new password before sending, so the hand-over check
    // has to come before that step.
    EXPECT_EQ(save().commonSaveData.pass, pass) << "no new password either";
    // Reading is still allowed.
    Status ranking;
    EXPECT_TRUE(backend().GetFishRankingData(ranking.cb()));
    Wait(ranking);
    // Only the ranking request is in the list, which also shows that no refused upload went out
    // late.
    EXPECT_EQ(server_->Seen().size(), 1u);
}

}  // namespace
}  // namespace servertest
