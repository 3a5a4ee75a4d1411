/*
 * Checks the helper classes: time texts, random choices and identities, key derivation and
 * encryption, object pools and material drops. The plain helpers are called directly with tables
 * of cases, while the pool tests run in a simulated game with a registered "spark" prefab. Several
 * tests replace shared state, such as the settings, the random source or a static hook, and put it
 * back before they end, so that the tests stay independent of their order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/util/DebugObject.h"
#include "core/util/DropSozaiManager.h"
#include "core/util/Extensions.h"
#include "core/util/FloatForString.h"
#include "core/util/MakeHashCode.h"
#include "core/util/PlayerCode.h"
#include "core/util/Pool.h"
#include "core/util/RandomNumberGenerator.h"
#include "core/util/StringEncryptor.h"
#include "engine/crypto/Crypto.h"
#include "engine/config/Settings.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Random.h"

using namespace game;
using engine::GameObject;

namespace {

std::string Hex(const std::string& bytes) {
    static const char* d = "0123456789abcdef";
    std::string out;
    // The bytes are read as unsigned: a negative char would give an index below the table. Byte
    // 0x0c becomes "0" and "c".
    for (unsigned char c : bytes) {
        out.push_back(d[c >> 4]);
        out.push_back(d[c & 15]);
    }
    return out;
}

TEST(FloatForStringTest, TimeTexts) {
    // Plain function pointers let one table cover the four formatters.
    struct Case {
        std::string (*fn)(float);
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {FloatForString::ChangeFloatForString, 3725.9f, "01:02:05"},
        {FloatForString::ChangeFloatForString, 25 * 3600.0f, "25:00:00"},
        {FloatForString::ChangeFloatForString, 0.0f, "00:00:00"},
        {FloatForString::ChangeFloatForMillString, 3725.5f, "02:05.500"},  // the hour is dropped
        {FloatForString::ChangeFloatForMillString, 1.0078125f, "00:01.07"},
        {FloatForString::ChangeFloatForMillString, 1.0625f, "00:01.62"},
        {FloatForString::ChangeFloatForMillString, 1.25f, "00:01.250"},
        {FloatForString::ChangeFloatForMillString, 65.005f, "01:05.04"},  // the float lies just below
        {FloatForString::ChangeFloatForMinMillString, 3725.5f, "02:05.500"},
        {FloatForString::ChangeFloatForHourMillString, 3725.5f, "01:02:05.500"},
    };
    // Fractions are cut, not rounded: 1.0078125 s has 7.8 ms and shows 07. Milliseconds are padded
    // to two digits, not three, so 7 reads "07" and 250 reads "250". Hours are not wrapped at 24.
    for (const auto& c : cases) EXPECT_EQ(c.fn(c.seconds), c.text) << c.seconds;
}

// Race times from whole milliseconds: every millisecond reads as itself.
TEST(FloatForStringTest, MillisecondTimeTexts) {
    const std::pair<int64_t, const char*> cases[] = {
        {65123, "01:05.123"},
        {251, "00:00.251"},
        {599999, "09:59.999"},
        {61001, "01:01.01"},  // the two-digit pattern
        {0, "00:00.00"},
        {3600000 + 62500, "01:02.500"},  // whole hours dropped
        {-5, "00:00.00"},
    };
    // A negative time is shown as zero, and 3662500 ms loses its whole hour to leave 62.5 seconds.
    for (const auto& [ms, text] : cases) EXPECT_EQ(FloatForString::ChangeMillisecondsForMinMillString(ms), text) << ms;
    // Through a float the same times would differ at about one in 150; not here.
    for (int64_t ms = 0; ms < 60000; ++ms) {
        const std::string t = FloatForString::ChangeMillisecondsForMinMillString(ms);
        // The digits after the point are a count of milliseconds, not a decimal fraction: "07"
        // means 7, so they are parsed as an integer. ASSERT stops at the first mismatch instead of
        // reporting thousands.
        ASSERT_EQ(std::stoll(t.substr(t.find('.') + 1)), ms % 1000) << ms;
    }
}

TEST(RandomNumberGeneratorTest, KeepsItsDistanceFromTakenNumbers) {
    // A fixed seed makes the draws below the same on each run.
    RandomNumberGenerator::SeedForTests(7);
    struct Case {
        int maxSize;
        std::vector<int> taken;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {10, {3}, {0, 1, 2, 3, 4, 7, 8, 9, 10}},  // 0 to 4 are never excluded
        {10, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {7, {4, 8}, {0, 1, 2, 3, 4}},
        {5, {5}, {0, 1, 2, 3, 4}},
    };
    // Numbers within 3 of a taken one are excluded, except 0 to 4. With 3 taken that covers 0 to
    // 6, so 5 and 6 drop out and 7 is allowed again. The upper end, maxSize, can itself be drawn.
    for (const auto& c : cases) {
        std::set<int> seen;
        // 2000 draws over at most 11 values are ample to see each allowed one, so the sets can be
        // compared for equality.
        for (int i = 0; i < 2000; ++i) seen.insert(RandomNumberGenerator::GetRandomNumber(c.maxSize, c.taken));
        EXPECT_EQ(seen, c.allowed) << "maxSize " << c.maxSize;
    }
    // A negative size leaves nothing to draw from and gives -1.
    EXPECT_EQ(RandomNumberGenerator::GetRandomNumber(-1, {}), -1);
}

TEST(ShuffleTest, PermutesAndLeavesOneElementWithoutADraw) {
    engine::Random::InitState(11);
    std::vector<int> one{42};
    Extensions::Shuffle(one);
    // Both reads start from seed 11. Had the shuffle drawn a number, this would be the second of
    // the sequence and differ from the first, read below.
    const uint64_t afterShuffle = engine::Random::NextU64();
    engine::Random::InitState(11);
    EXPECT_EQ(engine::Random::NextU64(), afterShuffle);  // no number was drawn
    EXPECT_EQ(one, std::vector<int>{42});

    std::vector<int> list(50);
    for (int i = 0; i < 50; ++i) list[static_cast<size_t>(i)] = i;
    auto shuffled = list;
    Extensions::Shuffle(shuffled);
    EXPECT_NE(shuffled, list);
    // Sorting must bring back the original list, which shows that no element was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);
}

TEST(MakeHashCodeTest, NonZeroAndVaried) {
    std::set<int> ids;
    for (int i = 0; i < 200; ++i) {
        const int id = MakeHashCode::GenerateValidHashCode();
        EXPECT_NE(id, 0);
        ids.insert(id);
    }
    // Random values may repeat now and then, so a few duplicates among the 200 are tolerated.
    EXPECT_GT(ids.size(), 190u);
}

TEST(PlayerCodeTest, LengthsAndAlphabet) {
    for (const std::string& code : {PlayerCode::NewUserId(), PlayerCode::NewTakeOverPassword()}) {
        // Membership is checked against the class's own alphabet, whose size of 33 is fixed
        // separately below.
        for (char ch : code) EXPECT_NE(PlayerCode::passwordChars.find(ch), std::string_view::npos) << ch;
    }
    EXPECT_EQ(PlayerCode::NewUserId().size(), 12u);
    EXPECT_EQ(PlayerCode::NewTakeOverPassword().size(), 9u);
    EXPECT_EQ(PlayerCode::passwordChars.size(), 33u);
    EXPECT_NE(PlayerCode::NewUserId(), PlayerCode::NewUserId());
}

TEST(StringEncryptorTest, KeyDerivationMatchesPublishedVectors) {
    struct Case {
        std::string password, salt;
        int iterations;
        size_t len;
        const char* hex;
    };
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
    };
    // One SHA-1 block gives 20 bytes. The last case asks for 25, so it also covers a second block
    // cut to its first 5 bytes, as well as a password and salt longer than a digest.
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(StringEncryptor::Pbkdf2HmacSha1(c.password, c.salt, c.iterations, c.len)), c.hex);
    }
}

TEST(StringEncryptorTest, RoundTripWithTheSettingsAndRejectsDamagedText) {
    auto& s = engine::Settings::Get();
    // Copies of the shared settings, put back at the end; the key depends on both values.
    const auto oldPass = s.stringEncryptorPassword;
    const auto oldSalt = s.stringEncryptorSalt;
    s.stringEncryptorPassword = "Pq7rT2x9Z";
    s.stringEncryptorSalt = "Sa1tS4ltSa1tX";
    // Includes characters of several bytes, to show that the text returns byte for byte.
    const std::string text = "採掘 mining 123";
    const std::string enc = StringEncryptor::Encrypt(text);
    EXPECT_NE(enc, text);
    EXPECT_EQ(StringEncryptor::Decrypt(enc), text);
    EXPECT_FALSE(StringEncryptor::Decrypt("not base64!").has_value());
    EXPECT_FALSE(StringEncryptor::Decrypt("QUJD").has_value());  // not a whole block
    s.stringEncryptorPassword = "OtherPass";
    EXPECT_NE(StringEncryptor::Encrypt(text), enc);
    // With another password the result may be empty or may be wrong text; what matters is that it
    // is not the original.
    EXPECT_NE(StringEncryptor::Decrypt(enc), std::optional<std::string>(text));
    s.stringEncryptorPassword = oldPass;
    s.stringEncryptorSalt = oldSalt;
}

// Gives each pool test its own game and registers the prefab by name, which is how a pool finds
// what to copy.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefabs::Register("spark", [](GameObject* parent) { return GameObject::Create("spark", parent); });
    }
    engine::Game game;
};

TEST_F(PoolTest, FullPoolRefusesAndReusesAnObjectSwitchedOffUnmoved) {
    GameObject* owner = GameObject::Create("pool");
    Pool* pool = owner->AddComponent<Pool>();
    pool->prefab = "spark";
    // The limit counts objects that exist, so with both in use the third request gets null and
    // callers must be ready for that.
    pool->maxCount = 2;
    pool->SetInterval(0);
    GameObject* a = pool->GetInstance();
    GameObject* b = pool->GetInstance();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool->GetInstance(), nullptr);
    a->transform().SetPosition({4, 5, 0});
    a->SetActive(false);
    // A switched-off object is handed out again, switched on but still at its old position; the
    // caller has to place it.
    EXPECT_EQ(pool->GetInstance(), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().position(), engine::Vector3(4, 5, 0));

    // Objects destroyed by others are pruned; the pool then makes new copies.
    GameObject::Destroy(a);
    GameObject::Destroy(b);
    // Destruction needs a frame to complete; after that the destroyed objects no longer count
    // towards the limit of two.
    game.RunFrames(1);
    GameObject* c = pool->GetInstance();
    GameObject* d = pool->GetInstance();
    EXPECT_TRUE(c && d);
    EXPECT_EQ(pool->GetInstance(), nullptr);
}

TEST_F(PoolTest, SweepDestroysObjectsSwitchedOffWithinASecond) {
    GameObject* owner = GameObject::Create("pool");
    Pool* pool = owner->AddComponent<Pool>();
    pool->prefab = "spark";
    game.RunFrames(1);
    // A Ref becomes empty when its object is destroyed, so it can be tested after the sweep, where
    // a raw pointer would dangle.
    engine::Ref<GameObject> kept = pool->GetInstance();
    engine::Ref<GameObject> dropped = pool->GetInstance();
    dropped->SetActive(false);
    // Just past one second, the time by which a switched-off object has to be gone.
    game.Advance(1.05);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(kept);  // active objects are never swept
    EXPECT_EQ(pool->pooledObjectList.size(), 1u);
}

TEST_F(PoolTest, RunTimePoolsLiveOnTheHolder) {
    Pool* p = Pool::GetObjectPool("spark");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gameObject()->name(), "ObjectPool");
    // Asking again for the same prefab name returns the existing pool. Another name gets its own
    // Pool component on the same holder object.
    EXPECT_EQ(Pool::GetObjectPool("spark"), p);
    Pool* other = Pool::GetObjectPool("smoke");
    EXPECT_NE(other, p);
    EXPECT_EQ(other->gameObject(), p->gameObject());
}

TEST_F(PoolTest, DropsStandExactlyWhereMadeAndAreClearedTogether) {
    GameObject* holder = GameObject::Create("drops");
    auto* mgr = holder->AddComponent<DropSozaiManager>();
    mgr->dropSozaiPrefab = "spark";
    std::vector<std::vector<int>> inits;
    // The hook is static and outlives the test, but it refers to the local list, so it has to be
    // cleared before the test ends.
    DropSozaiManager::sozaiInit = [&](GameObject*, int syurui, int num, int amount) {
        inits.push_back({syurui, num, amount});
    };
    // Moving the holder away from the origin shows that the drop's position is in world space: the
    // child ends up at (3.5, -10), not shifted by (1, 1).
    holder->transform().SetPosition({1, 1, 0});
    GameObject* drop = mgr->CreateDropSozai({3.5f, -10.0f}, 5, 3, 2);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->transform().position(), engine::Vector3(3.5f, -10.0f, 0.0f));
    EXPECT_EQ(drop->transform().parent(), &holder->transform());
    mgr->CreateDropSozai({0, 0}, 0, 0, 1);
    // The three numbers reach the hook in the order they were passed, and zeros are handed on like
    // other values.
    EXPECT_EQ(inits, (std::vector<std::vector<int>>{{5, 3, 2}, {0, 0, 1}}));
    mgr->DestroyAllChildren();
    // The children leave the holder only once a frame has run.
    game.RunFrames(1);
    EXPECT_EQ(holder->transform().childCount(), 0);
    DropSozaiManager::sozaiInit = nullptr;
    DropSozaiManager::landDrop = nullptr;
}

TEST_F(PoolTest, DebugObjectHidesItsObject) {
    GameObject* g = GameObject::Create("debug");
    g->AddComponent<DebugObject>();
    // No frame has run: adding the component is enough to switch the object off.
    EXPECT_FALSE(g->activeSelf());
}

}  // namespace

// The player ID and a drill identity are never made from a failed random draw (a player
// ID of "000000000000" for every player, or a draw repeated for ever).
TEST(PlayerCodeTest, AFailingRandomSourceMakesNoIdentity) {
    // The replacement reports failure and fills nothing in, so both generators must throw instead
    // of using an unfilled buffer.
    engine::crypto::SetRandomSourceForTests([](uint8_t*, size_t) { return false; });
    EXPECT_THROW(game::PlayerCode::NewUserId(), engine::crypto::RandomSourceError);
    EXPECT_THROW(game::MakeHashCode::GenerateValidHashCode(), engine::crypto::RandomSourceError);
    // An empty function brings back the normal source. EXPECT_THROW does not end the test on
    // failure, so this line is reached either way, and the check below shows that IDs can be made
    // again.
    engine::crypto::SetRandomSourceForTests({});
    EXPECT_TRUE(game::PlayerCode::IsUserId(game::PlayerCode::NewUserId()));
}
