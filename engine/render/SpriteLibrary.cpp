/*
 * Turns sprite paths into shared sprites, reading a PNG below the root folder on first use and
 * answering from a map afterwards. Load, LoadAll and Register all pass their path through Key, so
 * different spellings of one path meet in one entry. The root and the map are static state shared
 * by all callers, and changing the root leaves earlier entries in place.
 */
#include "engine/render/SpriteLibrary.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {
std::string& Root() {
    static std::string r = "data";
    return r;
}
std::map<std::string, SpritePtr>& Cache() {
    static std::map<std::string, SpritePtr> c;
    return c;
}
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

void SpriteLibrary::SetRoot(std::string dataDir) { Root() = std::move(dataDir); }
const std::string& SpriteLibrary::root() { return Root(); }

// "/Drill/drill_3.png" loses its ending, then its leading slash, and becomes "Drill/drill_3".
std::string SpriteLibrary::Key(const std::string& path) {
    std::string k = path;
    if (EndsWith(k, ".png")) k.resize(k.size() - 4);
    while (!k.empty() && k.front() == '/') k.erase(k.begin());
    return k;
}

SpritePtr SpriteLibrary::Load(const std::string& path) {
    std::string key = Key(path);
    // Refused before the map is searched, so a key containing ".." is not found even when
    // registered.
    if (key.empty() || key.find("..") != std::string::npos) return nullptr;
    auto it = Cache().find(key);
    if (it != Cache().end()) return it->second;
    std::string file = Root() + "/" + key + ".png";
    auto img = PixelImage::LoadPng(file);
    if (!img) return nullptr;
    auto sprite = Sprite::FromImage(key, img);
    Cache()[key] = sprite;
    return sprite;
}

std::vector<SpritePtr> SpriteLibrary::LoadAll(const std::string& folder) {
    namespace fs = std::filesystem;
    std::string dir = Key(folder);
    std::vector<std::string> names;
    std::error_code ec;
    // Passing ec makes a folder that cannot be opened an empty range instead of an exception.
    for (auto& e : fs::directory_iterator(Root() + "/" + dir, ec)) {
        if (e.is_regular_file() && e.path().extension() == ".png") names.push_back(e.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    std::vector<SpritePtr> out;
    for (auto& n : names) {
        if (auto s = Load(dir.empty() ? n : dir + "/" + n)) out.push_back(s);
    }
    // Sprites made in code under that folder count too.
    for (auto& [k, s] : Cache()) {
        // For "Drill", the key "Drill/a" passes and "Drill/x/a" does not.
        if (k.rfind(dir + "/", 0) == 0 && k.find('/', dir.size() + 1) == std::string::npos &&
            std::find(out.begin(), out.end(), s) == out.end())
            out.push_back(s);
    }
    return out;
}

void SpriteLibrary::Register(const std::string& path, SpritePtr sprite) { Cache()[Key(path)] = std::move(sprite); }
void SpriteLibrary::Clear() { Cache().clear(); }

}  // namespace engine
