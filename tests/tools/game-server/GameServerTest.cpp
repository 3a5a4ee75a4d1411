/*
 * Tests the local game server through real HTTP requests and, where a reply cannot show it,
 * through its database object. The fixture gives each test its own folder with a gift code file
 * and a database, and starts the server on them; calling StartServer again inside a test acts as a
 * restart on the same data. The tests at the end need no server and call the form and gift code
 * parsers directly.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <random>
#include <thread>

#include "tools/game-server/GameServer.h"

namespace {

namespace fs = std::filesystem;
using devserver::GameServer;
using devserver::GameServerOptions;
using nlohmann::json;

// Request paths are one of these two prefixes plus a script name. Version, rankings and player
// uploads lie under the first, gift codes and take-over saves under the second.
const std::string kUser = "/Velmora/UserData_ver5/";
const std::string kTake = "/Velmora/TakeOverData_ver7/";

class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("game-server-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before StartServer hands its path to the server. The first code holds a blank
        // and an ampersand, so it only arrives whole if it is encoded and decoded correctly.
        std::ofstream(dir_ / "codes.json") << R"([
            {"code": "GIFT 100&A", "crystals": 100, "message": "thanks"},
            {"code": "OLD", "crystals": 5, "expired": true}])";
        StartServer();
    }
    void TearDown() override {
        server_.reset();
        fs::remove_all(dir_);
    }
    // Also serves as a restart in the middle of a test. Because of its assertions it returns
    // nothing, and a failure in here leaves only this method, not the test that called it.
    void StartServer() {
        // The old server has to let go of the database file before a new one opens it; assigning
        // the new one directly would have both alive for a moment.
        server_.reset();
        GameServerOptions o;
        o.dbPath = (dir_ / "server.db").string();
        o.giftCodesPath = (dir_ / "codes.json").string();
        o.version = 31;
        server_ = std::make_unique<GameServer>(o);
        std::string error;
        ASSERT_TRUE(server_->Start(&error)) << error;
        ASSERT_GT(server_->port(), 0);
    }
    // The port is asked for on every call, since it may differ after a restart.
    httplib::Client Client() {
        httplib::Client c("127.0.0.1", server_->port());
        c.set_connection_timeout(5, 0);
        c.set_read_timeout(5, 0);
        return c;
    }
    // Gives the body for status 200 and otherwise a marker in angle brackets, such as "<404>" or
    // "<no reply>". Tests can therefore compare the result with an expected body and see the
    // reason when it differs.
    std::string Get(const std::string& path, const httplib::Params& q = {}) {
        auto c = Client();
        auto r = c.Get(httplib::append_query_params(path, q));
        if (!r) return "<no reply>";
        return r->status == 200 ? r->body : "<" + std::to_string(r->status) + ">";
    }
    // Returns the status, or -1 if no reply came, which equals no HTTP status.
    int Post(const std::string& path, const httplib::Params& form) {
        auto c = Client();
        auto r = c.Post(path, form);
        return r ? r->status : -1;
    }

    fs::path dir_;
    std::unique_ptr<GameServer> server_;
};

TEST_F(GameServerTest, GiftCodeIsGrantedOnceEvenUnderConcurrentRequestsAndAfterARestart) {
    const httplib::Params q{{"pass", "GIFT 100&A"}, {"version", "29"}};
    std::atomic<int> grants{0}, already{0}, other{0};
    std::vector<std::thread> threads;
    // Eight requests for one code run at the same time, each with its own client. One must be
    // granted and the other seven told that it has been received; a check and a write that are not
    // one step would let two through.
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            // An exception leaving a thread would end the program. With exceptions off, an
            // unreadable reply becomes a value that is neither array nor object and is counted
            // under other.
            json r = json::parse(Get(kTake + "giftdata_get.php", q), nullptr, false);
            if (r.is_array() && r.size() == 1 && r[0].value("present", "") == "100") {
                ++grants;
            } else if (r.is_object() && r.value("message", "") == "既に受け取り済みです") {
                ++already;
            } else {
                ++other;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(grants.load(), 1);
    EXPECT_EQ(already.load(), 7);
    EXPECT_EQ(other.load(), 0);

    EXPECT_EQ(Post(kTake + "giftgotdata_post.php", {{"pass", "GIFT 100&A"}, {"uid", "player1"}, {"complete", "1"}}),
              200);
    EXPECT_EQ(server_->database().GiftReceiver("GIFT 100&A").value_or(""), "player1");

    StartServer();  // same database file
    // The new server object has nothing in memory from the first one, so this answer shows that
    // the grant was written to the database.
    EXPECT_EQ(json::parse(Get(kTake + "giftdata_get.php", q)), json({{"message", "既に受け取り済みです"}}));
    EXPECT_EQ(Get(kTake + "giftdata_get.php", {{"pass", "nope"}, {"version", "29"}}), "[]");
    // An expired code answers as an unknown one (the game reads "[]" as "invalid"),
    // every time, and is never granted.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Get(kTake + "giftdata_get.php", {{"pass", "OLD"}, {"version", "29"}}), "[]");
    EXPECT_FALSE(server_->database().GiftReceiver("OLD").has_value());
}

TEST_F(GameServerTest, TakeOverSaveIsHandedOverOnceAndOnlyForItsPasswordAndId) {
    // The text contains / and =, characters with a meaning of their own in URLs and forms, and
    // must come back unchanged.
    const std::string save = "H4sIAAAAAAAA/6tWKkktLlGyUlAqS8wpTVWqBQCbzFbBEQAAAA==";
    ASSERT_EQ(Post(kTake + "savedata_post.php", {{"pass", "abc123def"}, {"uid", "u1"}, {"savedata", save}, {"version", "29"}}),
              200);
    // Both wrong lookups come before the right one: the correct password with another id, then the
    // correct id with another password. Neither may give out the save or use it up.
    EXPECT_EQ(Get(kTake + "savedata_get.php", {{"pass", "abc123def"}, {"uid", "u2"}, {"version", "29"}}), "null");
    EXPECT_EQ(Get(kTake + "savedata_get.php", {{"pass", "wrong"}, {"uid", "u1"}, {"version", "29"}}), "null");

    json got = json::parse(Get(kTake + "savedata_get.php", {{"pass", "abc123def"}, {"uid", "u1"}, {"version", "29"}}));
    ASSERT_TRUE(got.is_array());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["savedata"], save);
    EXPECT_EQ(got[0]["pass"], "abc123def");
    EXPECT_TRUE(got[0]["version"].is_string());

    // This path has a second d in "saveddata" and is not the upload path used above. It reports
    // that the save has arrived, after which the same password and id read "null", also after a
    // restart.
    ASSERT_EQ(Post(kTake + "saveddata_post.php", {{"pass", "abc123def"}, {"uid", "u1"}, {"complete", "1"}}), 200);
    EXPECT_EQ(Get(kTake + "savedata_get.php", {{"pass", "abc123def"}, {"uid", "u1"}, {"version", "29"}}), "null");
    StartServer();
    EXPECT_EQ(Get(kTake + "savedata_get.php", {{"pass", "abc123def"}, {"uid", "u1"}, {"version", "29"}}), "null");
}

TEST_F(GameServerTest, RankingsKeepEachPlayersBestAndReadNullWhenEmpty) {
    const httplib::Params rq{{"version", "29"}, {"uid", "a"}, {"lang", "22"}};
    EXPECT_EQ(Get(kUser + "fishranking_get.php", rq), "null");
    EXPECT_EQ(Get(kUser + "raceranking_get.php", rq), "null");

    // The name carries a piece of markup so that the ranking shows whether names come back exactly
    // as they were sent.
    auto fish = [&](const char* uid, const char* row, const char* size) {
        return Post(kUser + "fishdata_post.php", {{"uid", uid}, {"name", std::string("<b>") + uid}, {"fish", row}, {"fishsize", size}, {"version", "29"}});
    };
    EXPECT_EQ(fish("a", "3", "1500"), 200);
    EXPECT_EQ(fish("b", "7", "9000"), 200);
    EXPECT_EQ(fish("a", "4", "1200"), 200);  // smaller: a keeps row 3
    EXPECT_EQ(fish("c", "1", "3000"), 200);
    // The refused upload must leave the row just stored for c as it was.
    EXPECT_EQ(fish("c", "x", "3000"), 400);
    json f = json::parse(Get(kUser + "fishranking_get.php", rq));
    // Comparing parsed JSON ignores the order of keys within a row but not the order of the rows:
    // 9000, 3000, then 1500.
    EXPECT_EQ(f, json::parse(R"([
        {"uid":"b","fish":"7","fishsize":"9000","name":"<b>b"},
        {"uid":"c","fish":"1","fishsize":"3000","name":"<b>c"},
        {"uid":"a","fish":"3","fishsize":"1500","name":"<b>a"}])"));

    auto race = [&](const char* uid, const char* rank, const char* ms) {
        return Post(kUser + "crono1_post.php",
                    {{"uid", uid}, {"name", uid}, {"cronorank", rank}, {"crono1", ms}, {"version", "29"}});
    };
    race("a", "0", "83456");
    race("b", "0", "70000");
    race("a", "0", "90000");  // slower: a keeps 83456
    // Bests are kept per player and course, so this slower time on course 1 becomes a second row
    // for a and leaves 83456 on course 0 alone.
    race("a", "1", "120000");
    json r = json::parse(Get(kUser + "raceranking_get.php", rq));
    EXPECT_EQ(r, json::parse(R"([
        {"uid":"b","crono1":"70000","cronorank":"0","name":"b"},
        {"uid":"a","crono1":"83456","cronorank":"0","name":"a"},
        {"uid":"a","crono1":"120000","cronorank":"1","name":"a"}])"));
}

TEST_F(GameServerTest, PlayerDataIsStoredWithBankInFullAndMalformedUploadsAreRefused) {
    // The gold is the largest signed 32-bit number and the bank lies far beyond that range. The
    // bank is compared as text below and the gold as a number.
    httplib::Params form{{"uid", "u1"}, {"name", "名前 & co"}, {"savedata", "x"}, {"gold", "2147483647"}, {"bank", "9000000000000"}, {"crystal", "5"}, {"freecrystal", "6"}, {"kakin", "1"}, {"language", "22"}, {"version", "29"}};
    EXPECT_EQ(Post(kUser + "newmydata_post.php", form), 200);
    auto p = server_->database().GetPlayer("u1");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, "名前 & co");
    EXPECT_EQ(p->bank, "9000000000000");
    EXPECT_EQ(p->gold, 2147483647);

    auto missing = form;
    missing.erase("kakin");
    EXPECT_EQ(Post(kUser + "mydata_post.php", missing), 400);
    auto bad = form;
    // Params is a multimap without operator[], so the value is changed through find. "12x" begins
    // with digits, and a parser that stops at the first other character would take it for 12.
    bad.find("gold")->second = "12x";
    EXPECT_EQ(Post(kUser + "mydata_post.php", bad), 400);
    EXPECT_EQ(Get(kUser + "update.php"), "31");
    EXPECT_EQ(Get(kUser + "nothing.php"), "<404>");

    auto seen = server_->Seen();
    ASSERT_FALSE(seen.empty());
    // The log is in order of arrival, so its front is the first upload of this test, although
    // refused and unknown requests followed. All ten form fields must be listed.
    EXPECT_EQ(seen.front().method, "POST");
    EXPECT_EQ(seen.front().path, kUser + "newmydata_post.php");
    ASSERT_EQ(seen.front().fields.size(), form.size());
}

TEST_F(GameServerTest, AOneMegabyteSaveIsAcceptedByThePlayerUploadAndTheTakeOverRoundTrip) {
    // Base64 text like the game's save text, 1 MB (a save with 200 drills is 20 KB).
    std::string save;
    save.reserve(1u << 20);
    // A fixed seed gives the same text on every run. The alphabet includes +, which a form decoder
    // turns into a blank unless it was sent encoded.
    std::mt19937 rng(7);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    while (save.size() < (1u << 20)) save += alphabet[rng() % 64];
    httplib::Params player{{"uid", "u1"}, {"name", "n"}, {"savedata", save}, {"gold", "1"}, {"bank", "0"}, {"crystal", "0"}, {"freecrystal", "0"}, {"kakin", "0"}, {"language", "22"}, {"version", "29"}};
    EXPECT_EQ(Post(kUser + "newmydata_post.php", player), 200);
    auto p = server_->database().GetPlayer("u1");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->savedata, save);

    ASSERT_EQ(Post(kTake + "savedata_post.php", {{"pass", "abc123def"}, {"uid", "u1"}, {"savedata", save}, {"version", "29"}}),
              200);
    json got = json::parse(Get(kTake + "savedata_get.php", {{"pass", "abc123def"}, {"uid", "u1"}, {"version", "29"}}),
                           nullptr, false);
    ASSERT_TRUE(got.is_array());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["savedata"], save);
}

TEST_F(GameServerTest, AnOlderTakeOverPasswordIsRefusedOnceANewOneIsIssued) {
    auto put = [&](const char* pass, const char* uid, const char* save) {
        return Post(kTake + "savedata_post.php", {{"pass", pass}, {"uid", uid}, {"savedata", save}, {"version", "29"}});
    };
    auto get = [&](const char* pass, const char* uid) {
        return Get(kTake + "savedata_get.php", {{"pass", pass}, {"uid", uid}, {"version", "29"}});
    };
    ASSERT_EQ(put("aaaaaaaaa", "u1", "first"), 200);
    // The upload of u2 stands between the two of u1, so dropping the older password has to go by
    // player id; removing whatever was stored before would lose this save.
    ASSERT_EQ(put("zzzzzzzzz", "u2", "other player"), 200);
    ASSERT_EQ(put("bbbbbbbbb", "u1", "second"), 200);
    EXPECT_EQ(get("aaaaaaaaa", "u1"), "null");
    json now = json::parse(get("bbbbbbbbb", "u1"), nullptr, false);
    ASSERT_TRUE(now.is_array());
    EXPECT_EQ(now[0]["savedata"], "second");
    // Another player's password is not touched.
    json other = json::parse(get("zzzzzzzzz", "u2"), nullptr, false);
    ASSERT_TRUE(other.is_array());
    EXPECT_EQ(other[0]["savedata"], "other player");
    // Issuing the same password again keeps it.
    ASSERT_EQ(put("bbbbbbbbb", "u1", "third"), 200);
    // Uploading again under the current password replaces the save text instead of dropping the
    // password.
    EXPECT_EQ(json::parse(get("bbbbbbbbb", "u1"))[0]["savedata"], "third");
    StartServer();  // same database file
    EXPECT_EQ(get("aaaaaaaaa", "u1"), "null");
}

TEST_F(GameServerTest, TwoHundredIdleConnectionsDoNotDelayARequest) {
    std::vector<int> idle;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(server_->port()));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Raw sockets are opened and left silent, so the server has 200 connections on which no byte
    // of a request arrives.
    for (int i = 0; i < 200; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << i;
        idle.push_back(fd);  // connected, sends nothing
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the server has taken them all

    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Get(kUser + "update.php"), "31");
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(1))
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";

    // And the idle ones are let go after a short while.
    pollfd p{idle.front(), POLLIN, 0};
    // Waits up to 5 seconds for something to happen on the first connection. The recv result of 0
    // below then means an orderly close, not a reply and not a reset.
    ASSERT_EQ(::poll(&p, 1, 5000), 1);
    char c;
    EXPECT_EQ(::recv(idle.front(), &c, 1, 0), 0);
    for (int fd : idle) ::close(fd);
}

TEST(GameServerParsing, UrlEncodedFieldsKeepTheirOrderAndDecode) {
    struct Case {
        std::string text;
        devserver::Fields want;
    };
    // Pairs must be split before they are decoded, or the %26 in "a%20b%26c" would start a new
    // field. An empty pair between two ampersands is skipped, a name without = gets an empty
    // value, and the broken escapes %zz and %4 stay as they are.
    const Case cases[] = {
        {"", {}},
        {"b=2&a=1", {{"b", "2"}, {"a", "1"}}},
        {"pass=a%20b%26c&x=%E5%90%8D+y", {{"pass", "a b&c"}, {"x", "名 y"}}},
        {"k=&&flag", {{"k", ""}, {"flag", ""}}},
        {"bad=%zz%4", {{"bad", "%zz%4"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(devserver::ParseUrlEncoded(c.text), c.want) << c.text;
}

// The gift codes the local server is started with: the game sends a code only when it is
// exactly seven characters long, so every code of the file must have seven.
TEST(GameServerParsing, TheShippedGiftCodesHaveTheLengthTheGameSends) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/data/server/gift-codes.json");
    ASSERT_TRUE(in) << "data/server/gift-codes.json";
    std::stringstream text;
    text << in.rdbuf();
    std::vector<devserver::GiftCode> codes;
    std::string error;
    ASSERT_TRUE(devserver::ParseGiftCodes(text.str(), &codes, &error)) << error;
    ASSERT_FALSE(codes.empty());
    // Expired codes must have the right length too but do not count as live, so a file holding
    // nothing else fails the last check.
    int live = 0;
    for (const auto& c : codes) {
        EXPECT_EQ(c.code.size(), 7u) << c.code;
        live += c.expired ? 0 : 1;
    }
    EXPECT_GT(live, 0) << "no code that can be redeemed";
}

TEST(GameServerParsing, GiftCodeFileIsCheckedEntryByEntry) {
    std::vector<devserver::GiftCode> codes;
    std::string error;
    ASSERT_TRUE(devserver::ParseGiftCodes(R"([{"code":"A","crystals":3,"message":"m"}])", &codes, &error));
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].crystals, 3);
    // The cases cover a wrong outer type, a wrong entry type, a missing or empty code, and
    // crystals given as text, below zero or too large. 4294967296 is 2 to the 32nd, which would
    // become 0 if it were cut to 32 bits.
    for (const char* bad : {"{}", "[1]", R"([{"crystals":3}])", R"([{"code":"","crystals":3}])",
                            R"([{"code":"A","crystals":"3"}])", R"([{"code":"A","crystals":-1}])",
                            R"([{"code":"A","crystals":4294967296}])", "not json"}) {
        EXPECT_FALSE(devserver::ParseGiftCodes(bad, &codes, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
