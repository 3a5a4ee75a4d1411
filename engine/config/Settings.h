#pragma once
// Build-time settings (data/settings.json, copied next to the game's data) with
// command-line overrides for development and tests.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Settings {
    std::string serverUrl;          // game server, e.g. "https://..." (loopback http in development)
    std::string storePageUrl;       // this game's store page
    std::string otherGameStoreUrl;  // the maker's other game
    std::string privacyPolicyUrl;
    std::string adUnitId;
    std::string tableKey;  // master tables: 32 ASCII characters
    std::string tableIv;   // master tables: 16 ASCII characters
    std::string stringEncryptorPassword;
    std::string stringEncryptorSalt;
    bool allowLoopbackHttp = false;   // development and tests only
    std::string dataDir;              // the staged data folder (tables, sprites, scenes...)
    std::string saveDir;              // the save-file store's root
    std::optional<std::string> lang;  // "ja" or "en": overrides the system language
    std::optional<uint64_t> seed;     // seeds the engine random source
    // Display and capture options of the app.
    std::string screenshotPath;
    int screenshotFrames = 0;
    bool headless = false;

    // Reads a JSON object of the fields above; keys missing keep their value.
    // False (and a log line) when the file is missing or malformed.
    bool LoadFile(const std::string& path);
    // --server URL, --data-dir DIR, --save-dir DIR, --lang ja|en, --seed N,
    // --screenshot FILE, --frames N, --headless, --allow-loopback-http.
    // Returns the arguments it did not know; error text in *error on a bad value.
    std::vector<std::string> ApplyCommandLine(int argc, char** argv, std::string* error = nullptr);

    static Settings& Get();
};

}  // namespace engine
