/*
 * Loads the engine's options from a JSON file and lets command-line options override them. Get
 * builds one process-wide object on first use, from settings.json in the build-time data folder,
 * and later calls hand out that same mutable object. ApplyCommandLine changes the object it is
 * called on, so it has to run before other code reads the options it may replace. Bad values are
 * logged and leave their field as it was, and reading goes on with the remaining ones.
 */
#include "engine/config/Settings.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <sstream>
#include <sys/stat.h>

#include "engine/json/Json.h"

namespace engine {

namespace {

#ifndef VELMORA_STAGED_DATA_DIR
// Fallback for builds that define no folder. It is a relative path, so it resolves against the
// working directory.
#define VELMORA_STAGED_DATA_DIR "data"
#endif

// Follows symbolic links and accepts regular files only, so a directory named settings.json counts
// as absent.
bool FileThere(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The whole text must be the number: for "12x" from_chars stops at the x, so p is short of the end
// and the result is false. A sign, a leading space or a value beyond 64 bits fails too.
bool ParseSeed(const std::string& s, uint64_t* out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    return ec == std::errc() && p == s.data() + s.size();
}

// "-5" parses as an int but fails the range test. *out may already hold the rejected number by
// then, which is why the caller parses into a local first.
bool ParseFrames(const std::string& s, int* out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    return ec == std::errc() && p == s.data() + s.size() && *out >= 0;
}

// Copies one optional key into a field. A missing or null key is no error, and on a type mismatch
// get throws before the assignment, so the field keeps its value and only *ok changes.
template <typename T>
void Take(const nlohmann::json& doc, const char* key, T* field, bool* ok) {
    auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) return;
    try {
        *field = it->get<T>();
    } catch (const std::exception&) {
        spdlog::error("settings: \"{}\" has the wrong type", key);
        *ok = false;
    }
}

}  // namespace

bool Settings::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        spdlog::error("settings: cannot read {}", path);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto doc = json::Parse(ss.str());
    // The key lookups below need an object, so valid JSON such as an array or a bare number is
    // refused here, before a field is touched.
    if (doc.is_discarded() || !doc.is_object()) {
        spdlog::error("settings: {} is not a JSON object", path);
        return false;
    }
    // From here on a false result does not mean that nothing was loaded: keys with good values are
    // stored even when another key is wrong.
    bool ok = true;
    Take(doc, "serverUrl", &serverUrl, &ok);
    Take(doc, "storePageUrl", &storePageUrl, &ok);
    Take(doc, "otherGameStoreUrl", &otherGameStoreUrl, &ok);
    Take(doc, "privacyPolicyUrl", &privacyPolicyUrl, &ok);
    Take(doc, "adUnitId", &adUnitId, &ok);
    Take(doc, "tableKey", &tableKey, &ok);
    Take(doc, "tableIv", &tableIv, &ok);
    Take(doc, "stringEncryptorPassword", &stringEncryptorPassword, &ok);
    Take(doc, "stringEncryptorSalt", &stringEncryptorSalt, &ok);
    Take(doc, "allowLoopbackHttp", &allowLoopbackHttp, &ok);
    Take(doc, "dataDir", &dataDir, &ok);
    Take(doc, "saveDir", &saveDir, &ok);
    Take(doc, "screenshotPath", &screenshotPath, &ok);
    Take(doc, "screenshotFrames", &screenshotFrames, &ok);
    Take(doc, "headless", &headless, &ok);
    if (auto it = doc.find("lang"); it != doc.end() && !it->is_null()) {
        if (it->is_string() && (*it == "ja" || *it == "en")) lang = it->get<std::string>();
        else {
            spdlog::error("settings: \"lang\" must be \"ja\" or \"en\"");
            ok = false;
        }
    }
    // The parser stores whole numbers from 0 up as unsigned, so -1 and 1.5 are refused here rather
    // than converted.
    if (auto it = doc.find("seed"); it != doc.end() && !it->is_null()) {
        if (it->is_number_unsigned()) seed = it->get<uint64_t>();
        else {
            spdlog::error("settings: \"seed\" must be a whole number");
            ok = false;
        }
    }
    // AES-256-CBC takes a 32-byte key and a 16-byte IV. Other lengths only warn and do not change
    // the result, so the remaining settings stay usable.
    if (tableKey.size() != 32) spdlog::warn("settings: tableKey should be 32 characters, not {}", tableKey.size());
    if (tableIv.size() != 16) spdlog::warn("settings: tableIv should be 16 characters, not {}", tableIv.size());
    return ok;
}

std::vector<std::string> Settings::ApplyCommandLine(int argc, char** argv, std::string* error) {
    std::vector<std::string> rest;
    // Options are collected first and applied in two passes, so their order relative to --data-dir
    // does not matter.
    std::vector<std::pair<std::string, std::string>> opts;
    auto fail = [&](const std::string& msg) {
        if (error) *error = msg;
        spdlog::error("command line: {}", msg);
    };
    static const char* kWithValue[] = {"--server", "--data-dir", "--save-dir", "--lang", "--seed", "--screenshot", "--frames"};
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i] ? argv[i] : "";
        std::string value;
        bool inlineValue = false;
        if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
            inlineValue = true;
        }
        bool takes = false;
        for (const char* w : kWithValue) takes = takes || a == w;
        if (takes) {
            if (!inlineValue) {
                if (i + 1 >= argc) {
                    fail(a + " needs a value");
                    continue;
                }
                value = argv[++i];
            }
            opts.emplace_back(a, value);
        } else if (a == "--headless" || a == "--allow-loopback-http") {
            opts.emplace_back(a, "");
        } else {
            // Pushes the untouched argument, not a, which has lost its "=value" part by now.
            rest.push_back(argv[i]);
        }
    }
    // A new data folder brings its own settings file; the other options apply over it.
    for (auto& [k, v] : opts) {
        if (k != "--data-dir") continue;
        dataDir = v;
        if (FileThere(v + "/settings.json")) LoadFile(v + "/settings.json");
        // Set again because the loaded file may carry its own dataDir key, and the folder named on
        // the command line has to win.
        dataDir = v;
    }
    for (auto& [k, v] : opts) {
        if (k == "--server") serverUrl = v;
        else if (k == "--save-dir") saveDir = v;
        else if (k == "--lang") {
            if (v == "ja" || v == "en") lang = v;
            else fail("--lang takes ja or en, not " + v);
        } else if (k == "--seed") {
            uint64_t s = 0;
            if (ParseSeed(v, &s)) seed = s;
            else fail("--seed takes a whole number, not " + v);
        } else if (k == "--screenshot") screenshotPath = v;
        else if (k == "--frames") {
            int f = 0;
            if (ParseFrames(v, &f)) screenshotFrames = f;
            else fail("--frames takes a whole number, not " + v);
        } else if (k == "--headless") headless = true;
        else if (k == "--allow-loopback-http") allowLoopbackHttp = true;
    }
    return rest;
}

Settings& Settings::Get() {
    // The initialiser runs once, and C++ makes that first call thread-safe. Later changes through
    // the returned reference are not synchronised.
    static Settings s = [] {
        Settings d;
        d.dataDir = VELMORA_STAGED_DATA_DIR;
        if (FileThere(d.dataDir + "/settings.json")) d.LoadFile(d.dataDir + "/settings.json");
        else spdlog::warn("settings: no settings file in {}", d.dataDir);
        // The file may set dataDir to an empty string, which would turn later paths into ones at
        // the file system root.
        if (d.dataDir.empty()) d.dataDir = VELMORA_STAGED_DATA_DIR;
        return d;
    }();
    return s;
}

}  // namespace engine
