/*
 * Connects the master data code to the locale, sprites, text files and the save slot through
 * static replaceable functions. Locale and text reading have a default here; the others stay unset
 * until installed, and the wrappers test a function before calling it. The two caches go through
 * those wrappers and keep what they found, so a function installed later does not change a record
 * that has already cached its text or sprite.
 */
#include "core/masterdata/MasterSeams.h"

#include <fstream>
#include <sstream>

#include "engine/config/Settings.h"
#ifdef VELMORA_HAVE_DEVICE
#include "engine/device/Device.h"
#endif

namespace game {

namespace {

std::optional<std::string> DefaultLocale() {
#ifdef VELMORA_HAVE_DEVICE
    return engine::Device::IsSystemLanguageJapanese() ? std::string("ja") : std::string("en");
#else
    const auto& lang = engine::Settings::Get().lang;
    return lang ? *lang : std::string("en");
#endif
}

std::optional<std::string> DefaultReadTextResource(const std::string& path) {
    // Binary mode passes the bytes on unchanged. An empty file gives an empty string, so nullopt
    // means only that the file did not open.
    std::ifstream in(engine::Settings::Get().dataDir + "/" + path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

engine::Seam<std::optional<std::string>()> MasterSeams::locale{"MasterSeams.locale", DefaultLocale};
engine::Seam<SpriteHandle(const std::string&)> MasterSeams::spriteLookup{"MasterSeams.spriteLookup"};
engine::Seam<std::optional<std::string>(const std::string&)> MasterSeams::readTextResource{"MasterSeams.readTextResource", DefaultReadTextResource};
MasterSeams::Slot MasterSeams::slot;
engine::Seam<std::optional<int>()> MasterSeams::currentMapNumber{"MasterSeams.currentMapNumber"};

std::optional<std::string> MasterSeams::Locale() { return locale ? locale() : std::nullopt; }

SpriteHandle MasterSeams::LookupSprite(const std::string& path) { return spriteLookup ? spriteLookup(path) : nullptr; }

std::optional<std::string> MasterSeams::ReadTextResource(const std::string& path) {
    return readTextResource ? readTextResource(path) : std::nullopt;
}

// The functions are static, so without this one a test installed would still be in place for the
// next test.
void MasterSeams::ResetForTests() {
    locale = DefaultLocale;
    spriteLookup = nullptr;
    readTextResource = DefaultReadTextResource;
    slot = Slot{};
    currentMapNumber = nullptr;
}

void LocalizedCache::Choose(const std::string& ja, const std::string& en, const std::string* jaDisc,
                            const std::string* enDisc) {
    if (chosen) return;
    // Set even when no locale is selected yet: nullopt counts as not Japanese, so a record read
    // that early keeps its English text.
    chosen = true;
    auto code = MasterSeams::Locale();
    bool japanese = code && *code == "ja";
    name = japanese ? ja : en;
    if (jaDisc && enDisc) disc = japanese ? *jaDisc : *enDisc;
}

SpriteHandle SpriteCache::Get(const char* folder, const std::string& imagePass) {
    if (!sprite) sprite = MasterSeams::LookupSprite(std::string(folder) + imagePass);
    return sprite;
}

}  // namespace game
