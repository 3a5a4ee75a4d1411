/*
 * Checks language detection, version, clock, quitting, web addresses and pause listeners. Device
 * is used through static calls and reads the global Settings, so state would carry over from one
 * test to the next. The fixture therefore resets Device and restores the settings around each
 * test.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/config/Settings.h"
#include "engine/runtime/Game.h"

using engine::Device;
using engine::Settings;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::ResetForTests();
        saved_ = Settings::Get();
        // The language of the machine running the tests would otherwise leak into the cases.
        for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(v);
    }
    void TearDown() override {
        // Get() returns a reference, so this overwrites the shared object itself.
        Settings::Get() = saved_;
        Device::ResetForTests();
    }
    Settings saved_;
};

}  // namespace

TEST_F(DeviceTest, LanguageFromEnvironmentInOrderAndSettingOverride) {
    // A null pointer means the variable is unset, which differs from "", a variable that is set
    // but empty.
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        bool japanese;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, false},
        {nullptr, nullptr, nullptr, "ja_JP.UTF-8", true},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", false},
        {nullptr, nullptr, "ja_JP", "en_US.UTF-8", true},   // LC_MESSAGES before LANG
        {nullptr, "en_GB.UTF-8", "ja_JP", "ja_JP", false},  // LC_ALL before both
        {"ja:en", "en_GB.UTF-8", nullptr, nullptr, true},   // LANGUAGE first, its first entry
        {"en:ja", nullptr, nullptr, "ja_JP.UTF-8", false},
        {"", nullptr, nullptr, "ja", true},            // empty values are skipped
        {nullptr, nullptr, nullptr, "jav_ID", false},  // Javanese is not Japanese
        {nullptr, nullptr, nullptr, "JA_jp", true},
        {nullptr, nullptr, nullptr, "C", false},
    };
    for (const Case& c : cases) {
        // Unsetting matters as much as setting: a value from the previous row would otherwise stay
        // and could take precedence.
        auto set = [](const char* name, const char* v) {
            if (v) ::setenv(name, v, 1);
            else ::unsetenv(name);
        };
        set("LANGUAGE", c.language);
        set("LC_ALL", c.lcAll);
        set("LC_MESSAGES", c.lcMessages);
        set("LANG", c.lang);
        // The previous row ends with lang set to "en", which would override the environment.
        Settings::Get().lang.reset();
        EXPECT_EQ(Device::IsSystemLanguageJapanese(), c.japanese)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
        // The setting wins in both directions, whatever the row put in the environment.
        Settings::Get().lang = "ja";
        EXPECT_TRUE(Device::IsSystemLanguageJapanese());
        Settings::Get().lang = "en";
        EXPECT_FALSE(Device::IsSystemLanguageJapanese());
    }
}

TEST_F(DeviceTest, VersionClockAndQuit) {
    const std::string v = Device::ApplicationVersion();
    ASSERT_FALSE(v.empty());
    for (char ch : v) EXPECT_TRUE((ch >= '0' && ch <= '9') || ch == '.') << v;

    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const auto fixed = std::chrono::system_clock::from_time_t(1767225600 + 3 * 3600 + 25 * 60);  // 2026-01-01 03:25 UTC
    Device::SetClockForTests([fixed] { return fixed; });
    EXPECT_EQ(Device::Now(), fixed);
    // Local time depends on the zone, so TZ is fixed to UTC first; otherwise hour 3 would hold
    // only on some machines.
    const std::tm t = Device::LocalTime();
    // tm_year counts from 1900, so 126 is 2026, and tm_mon counts from 0.
    EXPECT_EQ(t.tm_year, 126);
    EXPECT_EQ(t.tm_mon, 0);
    EXPECT_EQ(t.tm_mday, 1);
    EXPECT_EQ(t.tm_hour, 3);
    EXPECT_EQ(t.tm_min, 25);
    // Null brings back the real clock, which has to be past the fixed time.
    Device::SetClockForTests(nullptr);
    EXPECT_GT(Device::Now(), fixed);

    // Quit() is not given the game, yet the request must reach it as well as Device.
    engine::Game game;
    EXPECT_FALSE(Device::quitRequested());
    Device::Quit();
    EXPECT_TRUE(Device::quitRequested());
    EXPECT_TRUE(game.quitRequested());  // the frame loop stops too
}

TEST_F(DeviceTest, WebAddressesAreRecordedHeadlessAndOthersRefused) {
    Settings::Get().headless = true;
    EXPECT_TRUE(Device::OpenURL("https://velmora.example.com/privacy.html"));
    EXPECT_TRUE(Device::OpenURL("http://127.0.0.1:8765/page"));
    // Refused for another scheme, a space, no scheme at all, a line break and being empty. None of
    // them may show up in openedUrls() below.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://x.example.com/a b", "; rm -rf ~",
                            "https://x.example.com/\n", ""})
        EXPECT_FALSE(Device::OpenURL(bad)) << bad;
    EXPECT_EQ(Device::openedUrls(),
              (std::vector<std::string>{"https://velmora.example.com/privacy.html", "http://127.0.0.1:8765/page"}));
}

TEST_F(DeviceTest, PauseListenersCanBeRemovedEvenWhileBeingCalled) {
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference; it gets its real id
    // below, before any notification.
    int second = 0;
    const int first = Device::AddPauseListener([&](bool p) {
        calls.push_back(std::string("first ") + (p ? "pause" : "resume"));
        Device::RemovePauseListener(second);  // removed before its turn: not called
    });
    second = Device::AddPauseListener([&](bool) { calls.push_back("second"); });
    // Ids are distinct and not 0, so the initial 0 in second stands for no listener.
    EXPECT_NE(first, 0);
    EXPECT_NE(first, second);
    Device::NotifyPause(true);
    Device::RemovePauseListener(first);
    Device::NotifyPause(false);
    // The first notification reaches only the first listener, which removes the second. It is then
    // removed itself, so the resume reaches nobody.
    EXPECT_EQ(calls, (std::vector<std::string>{"first pause"}));
}
