// A ranking row that does not read is skipped; the rest of the list is shown.
#include "tests/core/server/ServerTestFixture.h"

namespace servertest {
namespace {

const std::string kUser = "/Velmora/UserData_ver5/";

TEST_F(ServerClientTest, ARankingRowOutOfRangeIsSkippedAndTheRestIsShown) {
    ReplyServer fake;
    backend().SetBaseUrl(fake.base());

    // One row of 2^31 among readable ones (what one upload of crono1=2147483648 did to
    // every player's list before the server refused it).
    fake.Set(R"([{"uid":"a","crono1":"70000","cronorank":"0","name":"a"},
                 {"uid":"x","crono1":"2147483648","cronorank":"0","name":"x"},
                 {"uid":"b","crono1":"83456","cronorank":"0","name":"b"}])");
    Status race;
    backend().GetRaceRankingData(race.cb());
    EXPECT_EQ(Wait(race), 2);
    ASSERT_TRUE(backend().raceRankingList);
    ASSERT_EQ(backend().raceRankingList->size(), 2u);
    EXPECT_EQ(backend().raceRankingList->at(0).uid, "a");
    EXPECT_EQ(backend().raceRankingList->at(1).uid, "b");

    fake.Set(R"([{"uid":"x","fish":"1","fishsize":"2147483648","name":"x"},
                 {"uid":"a","fish":"3","fishsize":"1500","name":"a"},
                 {"uid":"y","fish":"-2147483649","fishsize":"10","name":"y"},
                 {"uid":"z","fish":"2","fishsize":"9","name":7.5}])");
    Status fish;
    backend().GetFishRankingData(fish.cb());
    EXPECT_EQ(Wait(fish), 2);
    ASSERT_TRUE(backend().fishRankingList);
    ASSERT_EQ(backend().fishRankingList->size(), 1u);
    EXPECT_EQ(backend().fishRankingList->front().uid, "a");

    // A list of which no row reads keeps the cached one and reports 0.
    fake.Set(R"([{"uid":"x","crono1":"2147483648","cronorank":"0","name":"x"}])");
    Status none;
    backend().GetRaceRankingData(none.cb());
    EXPECT_EQ(Wait(none), 0);
    ASSERT_EQ(backend().raceRankingList->size(), 2u);
}

TEST_F(ServerClientTest, TheLocalServerRefusesRaceTimesAndFishSizesOutsideThirtyTwoBits) {
    httplib::Client c("127.0.0.1", server_->port());
    auto post = [&](const std::string& path, const httplib::Params& form) {
        auto r = c.Post(kUser + path, form);
        return r ? r->status : -1;
    };
    auto race = [&](const char* ms, const char* rank) {
        return post("crono1_post.php", {{"uid", "u"}, {"name", "n"}, {"cronorank", rank}, {"crono1", ms}, {"version", "29"}});
    };
    auto fish = [&](const char* row, const char* size) {
        return post("fishdata_post.php", {{"uid", "u"}, {"name", "n"}, {"fish", row}, {"fishsize", size}, {"version", "29"}});
    };
    EXPECT_EQ(race("2147483648", "0"), 400);
    EXPECT_EQ(race("-2147483649", "0"), 400);
    EXPECT_EQ(race("1000", "4294967296"), 400);
    EXPECT_EQ(fish("1", "2147483648"), 400);
    EXPECT_EQ(fish("9999999999", "10"), 400);
    EXPECT_EQ(race("2147483647", "0"), 200);
    EXPECT_EQ(fish("1", "2147483647"), 200);

    // What the server kept reads back whole.
    Status r, f;
    backend().GetRaceRankingData(r.cb());
    backend().GetFishRankingData(f.cb());
    EXPECT_EQ(Wait(r), 2);
    EXPECT_EQ(Wait(f), 2);
    ASSERT_EQ(backend().raceRankingList->size(), 1u);
    EXPECT_EQ(backend().raceRankingList->front().crono1, "2147483647");
    ASSERT_EQ(backend().fishRankingList->size(), 1u);
    EXPECT_EQ(backend().fishRankingList->front().fishsize, "2147483647");
}

}  // namespace
}  // namespace servertest
