/*
 * Checks the ways a Settings object gets its values: the staged defaults behind Settings::Get(),
 * command line arguments and JSON files. The tests also fix which source wins when two give the
 * same field, and what remains after a bad value.
 */
#include "engine/config/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using engine::Settings;

namespace {

// Takes args by value because argv needs writable characters. The pointers refer to those strings,
// which live until the call returns.
std::vector<std::string> ApplyArgs(Settings& s, std::vector<std::string> args, std::string* error) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return s.ApplyCommandLine(static_cast<int>(argv.size()), argv.data(), error);
}

}  // namespace

TEST(Settings, TheStagedFileGivesUsableDefaults) {
    const Settings& s = Settings::Get();
    // The macro must be a string literal, since it is joined with "/data" at compile time.
    EXPECT_EQ(s.dataDir, VELMORA_BINARY_DIR "/data");
    EXPECT_EQ(s.tableKey.size(), 32u);
    EXPECT_EQ(s.tableIv.size(), 16u);
    EXPECT_FALSE(s.stringEncryptorPassword.empty());
    EXPECT_FALSE(s.stringEncryptorSalt.empty());
    EXPECT_FALSE(s.adUnitId.empty());
    for (const std::string* url : {&s.storePageUrl, &s.otherGameStoreUrl, &s.privacyPolicyUrl})
        EXPECT_EQ(url->rfind("https://", 0), 0u) << *url;
    EXPECT_FALSE(s.serverUrl.empty());
}

TEST(Settings, CommandLineOverridesAndBadValues) {
    Settings s;
    s.serverUrl = "https://old.example.com";
    std::string error;
    // Covers both "--name value" and "--name=value". The seed is 2^64 - 1, the largest value 64
    // bits can hold.
    auto rest = ApplyArgs(s, {"game", "--server", "http://127.0.0.1:9000", "--save-dir=/tmp/saves", "--lang", "ja", "--seed", "18446744073709551615", "--headless", "--frames", "30", "--unknown", "extra"},
                          &error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(s.serverUrl, "http://127.0.0.1:9000");
    EXPECT_EQ(s.saveDir, "/tmp/saves");
    EXPECT_EQ(s.lang, "ja");
    EXPECT_EQ(s.seed, 18446744073709551615ull);
    EXPECT_TRUE(s.headless);
    EXPECT_EQ(s.screenshotFrames, 30);
    // Unrecognised arguments come back in their order, without the program name.
    EXPECT_EQ(rest, (std::vector<std::string>{"--unknown", "extra"}));

    // In turn: an unsupported language, a negative seed, trailing text, a seed above 2^64 - 1, a
    // negative count and a missing value.
    const std::vector<std::string> bad[] = {
        {"game", "--lang", "fr"},
        {"game", "--seed", "-1"},
        {"game", "--seed", "12x"},
        {"game", "--seed", "99999999999999999999"},
        {"game", "--frames", "-3"},
        {"game", "--server"},
    };
    for (const auto& args : bad) {
        // A fresh object per case, so a value from an earlier case cannot hide a failure.
        Settings t;
        std::string err;
        ApplyArgs(t, args, &err);
        EXPECT_FALSE(err.empty()) << args[1];
        EXPECT_FALSE(t.lang);
        EXPECT_FALSE(t.seed);
        EXPECT_EQ(t.screenshotFrames, 0);
    }
}

TEST(Settings, ADataFolderBringsItsSettingsButTheCommandLineWins) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("velmora-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(dir / "settings.json") << R"({"serverUrl": "https://file.example.com", "adUnitId": "unit-7",
        "allowLoopbackHttp": false, "lang": "en"})";
    Settings s;
    std::string error;
    // --server comes before --data-dir on purpose: the folder's file must not replace it even
    // though its option comes later.
    ApplyArgs(s, {"game", "--server", "https://cli.example.com", "--data-dir", dir.string()}, &error);
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(s.dataDir, dir.string());
    EXPECT_EQ(s.adUnitId, "unit-7");
    EXPECT_EQ(s.serverUrl, "https://cli.example.com");
    EXPECT_EQ(s.lang, "en");

    // A malformed file or a wrong type is reported; the fields it could not give keep their value.
    std::ofstream(dir / "bad.json") << R"({"serverUrl": 5, "adUnitId": "unit-8", "seed": -2})";
    // False does not mean nothing was loaded: serverUrl has the wrong type and stays, while
    // adUnitId is still taken.
    EXPECT_FALSE(s.LoadFile((dir / "bad.json").string()));
    EXPECT_EQ(s.serverUrl, "https://cli.example.com");
    EXPECT_EQ(s.adUnitId, "unit-8");
    std::ofstream(dir / "broken.json") << "{\"serverUrl\": ";
    EXPECT_FALSE(s.LoadFile((dir / "broken.json").string()));
    EXPECT_FALSE(s.LoadFile((dir / "missing.json").string()));
    std::filesystem::remove_all(dir);
}
