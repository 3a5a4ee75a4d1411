#pragma once
// What the master records and ResourcesMaster need from systems built elsewhere
// (the save slot, the localisation manager, sprite loading, the field). Each is a
// replaceable function; the owning module installs it when it starts, tests install
// their own. Unset functions answer 0 / false / nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/Math.h"
#include "engine/runtime/Seam.h"

namespace game {

// Opaque sprite handle from the sprite loader; nullptr when there is no such sprite.
using SpriteHandle = const void*;

class MasterSeams {
public:
    // Selected locale code ("ja", "en", ...), or nullopt while none is selected.
    // Default: "ja" when the device language (or the settings' lang) is Japanese, else "en".
    static engine::Seam<std::optional<std::string>()> locale;
    // Sprite by resource path without extension, e.g. "StoneImage/stone_001".
    static engine::Seam<SpriteHandle(const std::string& path)> spriteLookup;
    // Text resource by path, e.g. "Table/velmora - stone_data"; nullopt when missing.
    // Default: the file Settings::Get().dataDir + "/" + path.
    static engine::Seam<std::optional<std::string>(const std::string& path)> readTextResource;

    // The current save slot, read at each call.
    struct Slot {
        engine::Seam<int(int)> kokuinLevel{"MasterSeams::slot.kokuinLevel"};              // artifact level, 0 while switched off
        engine::Seam<int(int)> storedKokuinLevel{"MasterSeams::slot.storedKokuinLevel"};  // stored artifact level, switch ignored
        engine::Seam<int(int)> rareItemAmount{"MasterSeams::slot.rareItemAmount"};        // held amount of a rare item
        engine::Seam<bool(int)> sozaiFirstGot{"MasterSeams::slot.sozaiFirstGot"};         // material ever obtained
        engine::Seam<void(engine::Vector2Int)> setBackVelmoraCavePos{"MasterSeams::slot.setBackVelmoraCavePos"};
        engine::Seam<void()> deleteSaveData{"MasterSeams::slot.deleteSaveData"};  // new slot with defaults, saved
    };
    static Slot slot;
    // Map number of the current map controller; nullopt when there is none.
    static engine::Seam<std::optional<int>()> currentMapNumber;

    // Wrappers that apply the "unset answers nothing" rule.
    static std::optional<std::string> Locale();
    static SpriteHandle LookupSprite(const std::string& path);
    static std::optional<std::string> ReadTextResource(const std::string& path);
    static int KokuinLevel(int i) { return slot.kokuinLevel ? slot.kokuinLevel(i) : 0; }
    static int StoredKokuinLevel(int i) { return slot.storedKokuinLevel ? slot.storedKokuinLevel(i) : 0; }
    static int RareItemAmount(int i) { return slot.rareItemAmount ? slot.rareItemAmount(i) : 0; }
    static bool SozaiFirstGot(int i) { return slot.sozaiFirstGot ? slot.sozaiFirstGot(i) : false; }

    // Puts every function back to its default.
    static void ResetForTests();
};

// Cached localised text pair and cached sprite of a record; see MasterRecordCache.
struct LocalizedCache {
    bool chosen = false;
    std::string name;
    std::string disc;
    // Japanese columns when the locale selected at first use is "ja", else English.
    // The choice is fixed for the record's lifetime.
    void Choose(const std::string& ja, const std::string& en, const std::string* jaDisc = nullptr,
                const std::string* enDisc = nullptr);
};

struct SpriteCache {
    SpriteHandle sprite = nullptr;
    // A missing sprite stays empty and is looked up again next time.
    SpriteHandle Get(const char* folder, const std::string& imagePass);
};

}  // namespace game
