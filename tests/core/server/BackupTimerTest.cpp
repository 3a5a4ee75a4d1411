#include "tests/core/server/ServerTestFixture.h"

namespace servertest {
namespace {

// Quarter-second frames: the fake clock moves quickly and the second waits stay exact.
constexpr double kStep = 0.25;

class BackupTimerTest : public ServerClientTest {
protected:
    // Runs one second of play; true when the backup fired in it.
    bool Second() {
        const float before = backend().backUpTimer;
        for (int i = 0; i < 4; ++i) game_->Frame(kStep);
        return backend().backUpTimer < before;
    }
    size_t Uploads() {
        Settle();
        return SeenAt("/Velmora/UserData_ver5/newmydata_post.php").size() +
               SeenAt("/Velmora/UserData_ver5/mydata_post.php").size();
    }
};

TEST_F(BackupTimerTest, FiresAbout504SecondsAfterTheTitleIsLeftThenEvery20001) {
    save().commonSaveData.kakinCount = 1;
    EXPECT_FLOAT_EQ(backend().backUpTimer, 19500.0f);
    for (int i = 0; i < 1000; ++i) ASSERT_FALSE(Second());  // the title does not count
    EXPECT_FLOAT_EQ(backend().backUpTimer, 19500.0f);

    game_->world().LoadScene("Field");
    std::vector<int> fired;
    for (int s = 1; s <= 504 + 20001 + 5 && fired.size() < 2; ++s) {
        if (Second()) fired.push_back(s);
    }
    ASSERT_EQ(fired.size(), 2u);
    // 3 s of grace, then 501 ticks of one second.
    EXPECT_GE(fired[0], 503);
    EXPECT_LE(fired[0], 505);
    EXPECT_EQ(fired[1] - fired[0], 20001);
    EXPECT_EQ(Uploads(), 2u);
}

TEST_F(BackupTimerTest, NeverFiresForANonPayingPlayerAtRankThreeAndFiresOnceTheRankPassesThree) {
    save().GetNowSaveSlot().storyRank = 3;
    game_->world().LoadScene("Field");
    for (int s = 0; s < 45000; ++s) ASSERT_FALSE(Second()) << s;
    EXPECT_GT(backend().backUpTimer, 20000.0f);  // it counts all the same
    EXPECT_EQ(Uploads(), 0u);

    save().GetNowSaveSlot().storyRank = 4;
    EXPECT_TRUE(Second() || Second());
    EXPECT_EQ(Uploads(), 1u);
}

}  // namespace
}  // namespace servertest
