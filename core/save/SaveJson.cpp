/*
 * Converts the save records to and from ordered JSON, using the member names as keys. Writing
 * assigns each member to its key. Reading starts in a record's from_json, which checks for an
 * object, looks up each key through Get or GetList and passes the value to the ReadValue overload
 * for the member's type; a nested record leads back through get_to to its own from_json. A
 * mistyped field does not stop the reading, so a caller that has to know about it must keep a
 * SaveReadNotes alive on the same thread meanwhile. Ranges of meaning, such as row numbers, are
 * left to SaveDocumentValidator.
 */
#include "core/save/SaveJson.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/save/SaveLimits.h"
#include "engine/runtime/Math.h"

namespace game {

namespace {
// Head of a chain of live collectors linked through outer_, null when there is none. Being per
// thread, it needs no lock, and a collector on one thread receives nothing from reads on another.
thread_local SaveReadNotes* g_notes = nullptr;
}  // namespace

// outer_ takes the previous head before the body replaces it. The destructor puts that head back,
// so collectors must end in reverse order of creation and on the thread that made them, as local
// variables do.
SaveReadNotes::SaveReadNotes() : outer_(g_notes) { g_notes = this; }
SaveReadNotes::~SaveReadNotes() { g_notes = outer_; }
void SaveReadNotes::Note(std::string what) {
    // Only the first few: a document with thousands of bad fields needs no thousand notes.
    constexpr size_t kMaxNotes = 16;
    // Notes past the sixteenth are dropped, so the size of notes() is not a count of the problems.
    // empty() stays exact, since the first note is always kept.
    if (g_notes && g_notes->notes_.size() < kMaxNotes) g_notes->notes_.push_back(std::move(what));
}

namespace {

// The name is turned into a std::string first because two character pointers cannot be joined with
// +.
void WrongType(const char* name, const char* what = "has the wrong type") {
    SaveReadNotes::Note(std::string("field '") + name + "' " + what);
}

// Numbers are read with their range checked: a value beyond the field's type saturates
// (with a log line) instead of wrapping or overflowing a float-to-int conversion.
template <class Int>
bool ReadInteger(const SaveJsonValue& src, Int& dst, const char* name) {
    if (src.is_number_integer()) {
        // nlohmann's parser stores integers without a minus sign as unsigned, and
        // is_number_integer is true for those too. They are compared as uint64_t, because a value
        // above the int64_t maximum would turn negative if fetched as signed. For an int field
        // 3000000000 becomes 2147483647.
        if (src.is_number_unsigned()) {
            const uint64_t u = src.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<Int>::max())) {
                spdlog::warn("save: field '{}' is out of range, saturated", name);
                dst = std::numeric_limits<Int>::max();
            } else {
                dst = static_cast<Int>(u);
            }
            return true;
        }
        // Clamping is done in 64 bits before the narrowing cast, so for an int field -3000000000
        // becomes -2147483648 instead of wrapping.
        const int64_t v = src.get<int64_t>();
        constexpr int64_t lo = static_cast<int64_t>(std::numeric_limits<Int>::min());
        constexpr int64_t hi = static_cast<int64_t>(std::numeric_limits<Int>::max());
        if (v < lo || v > hi) spdlog::warn("save: field '{}' is out of range, saturated", name);
        dst = static_cast<Int>(std::clamp(v, lo, hi));
        return true;
    }
    // The parser stores a number written with a fraction or an exponent, such as 1e3, as a float.
    // It still counts as a number for an integer field, not as a wrong type.
    if (src.is_number_float()) {
        dst = engine::math::TruncToInt<Int>(src.get<double>());
        return true;
    }
    // dst is untouched here, and the caller does the logging. JSON true and false end up here as
    // well: nlohmann does not count them as numbers.
    return false;
}

// The branch is chosen at compile time from the field's type. A branch that accepts the value
// returns; one that does not falls through to the shared warning at the end, with dst unchanged.
// Arrays and vectors have overloads of their own below.
template <class T>
void ReadValue(const SaveJsonValue& src, T& dst, const char* name) {
    try {
        if constexpr (std::is_same_v<T, std::string>) {
            // Texts that default to none are stored as null.
            if (src.is_null()) {
                dst.clear();
                return;
            }
        }
        // bool has to be tested before the integral branch, because std::is_integral is true for
        // it as well. A stored 0 or 1 is therefore a wrong type for a bool field.
        if constexpr (std::is_same_v<T, bool>) {
            if (src.is_boolean()) {
                dst = src.get<bool>();
                return;
            }
        } else if constexpr (std::is_integral_v<T>) {
            if (ReadInteger(src, dst, name)) return;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (src.is_number()) {
                const double d = src.get<double>();
                // The bound of 3.0e38 lies just under the largest float, about 3.4e38, so
                // narrowing from double cannot overflow. NaN and infinity become 0.
                dst = std::isfinite(d) ? static_cast<T>(std::clamp(d, -3.0e38, 3.0e38)) : T{};
                return;
            }
        } else if constexpr (std::is_same_v<T, engine::Vector2Int>) {
            // The coordinates are read independently and a missing one keeps its value. From {"x":
            // 3, "y": "a"}, x becomes 3, y stays as it was and one note is added.
            if (src.is_object()) {
                if (auto it = src.find("x"); it != src.end() && !ReadInteger(*it, dst.x, name)) {
                    spdlog::warn("save: field '{}.x' has the wrong type, kept its value", name);
                    WrongType(name);
                }
                if (auto it = src.find("y"); it != src.end() && !ReadInteger(*it, dst.y, name)) {
                    spdlog::warn("save: field '{}.y' has the wrong type, kept its value", name);
                    WrongType(name);
                }
                return;
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (src.is_string()) {
                dst = src.get<std::string>();
                return;
            }
        } else {
            // Other types, the nested records among them, go through nlohmann, which finds their
            // from_json by argument-dependent lookup.
            src.get_to(dst);
            return;
        }
        spdlog::warn("save: field '{}' has the wrong type, kept its value", name);
        WrongType(name);
    } catch (const nlohmann::json::exception& e) {
        // Catching per field keeps one bad value from ending the read of the rest of the record.
        spdlog::warn("save: field '{}' has the wrong type, kept its value ({})", name, e.what());
        WrongType(name);
    }
}

// Entries are overwritten in place, so those the document does not supply keep their values: with
// N = 5 and 3 stored entries, the last two stay. A wrong length is logged but not noted, so it
// does not count as a wrong type in SaveReadNotes.
template <class T, size_t N>
void ReadValue(const SaveJsonValue& src, std::array<T, N>& dst, const char* name) {
    if (!src.is_array()) {
        spdlog::warn("save: field '{}' is not an array, kept its value", name);
        WrongType(name, "is not an array");
        return;
    }
    if (src.size() != N) {
        spdlog::warn("save: field '{}' holds {} entries instead of {}; only those that fit are taken", name,
                     src.size(), N);
    }
    const size_t n = std::min(N, src.size());
    for (size_t i = 0; i < n; ++i) {
        // Starting from the current entry means a mistyped element leaves that entry as it was.
        T v = dst[i];
        ReadValue(src[i], v, name);
        dst[i] = v;
    }
}

// Lists are read up to a cap, before any record is built: a list longer than the game
// can ever hold is damage (or an attack), and building it would cost time and memory.
template <class T>
void ReadValue(const SaveJsonValue& src, std::vector<T>& dst, const char* name,
               size_t cap = savelimits::MAX_LIST_RECORDS) {
    if (!src.is_array()) {
        spdlog::warn("save: field '{}' is not an array, kept its value", name);
        WrongType(name, "is not an array");
        return;
    }
    // The cut takes entries off the end, and like a wrong array length it is logged but not noted.
    const size_t n = std::min(src.size(), cap);
    if (n < src.size()) {
        spdlog::warn("save: field '{}' holds {} entries, more than the {} it can hold; the rest is dropped", name,
                     src.size(), cap);
    }
    // The new list is built aside and then replaces the old one whole, so nothing of the old
    // content is merged in. An element that cannot be read still takes its place as a default T,
    // because later elements must keep their index: with a bad second entry, the third one stays
    // third.
    std::vector<T> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        T v{};
        ReadValue(src[i], v, name);
        out.push_back(std::move(v));
    }
    dst = std::move(out);
}

// Only a missing name leaves the field without a word. A stored null is a present value: it clears
// a text, while any other field keeps its value and a note is made.
template <class T>
void Get(const SaveJsonValue& j, const char* name, T& dst) {
    auto it = j.find(name);
    if (it == j.end()) return;
    ReadValue(*it, dst, name);
}

// Get with a cap chosen by the caller, for lists that have a limit of their own instead of
// MAX_LIST_RECORDS.
template <class T>
void GetList(const SaveJsonValue& j, const char* name, std::vector<T>& dst, size_t cap) {
    auto it = j.find(name);
    if (it == j.end()) return;
    ReadValue(*it, dst, name, cap);
}

// Each record reader calls this first and returns on false. It reports instead of throwing, so a
// bad record inside a list stays at its defaults and the rest of the list is still read.
bool CheckObject(const SaveJsonValue& j, const char* what) {
    if (j.is_object()) return true;
    spdlog::warn("save: a {} record is not an object; it keeps its values", what);
    SaveReadNotes::Note(std::string("a ") + what + " record is not an object");
    return false;
}

// The counterpart of the null case in ReadValue. An empty text written with SAVE_PUT is stored as
// "" instead, and both forms read back as empty.
void PutText(SaveJsonValue& j, const char* name, const std::string& s) {
    if (s.empty()) {
        j[name] = nullptr;
    } else {
        j[name] = s;
    }
}

}  // namespace

// The member name itself becomes the JSON key, so renaming a member changes the stored format: the
// value in an existing document would then count as missing. Both macros expect the JSON value to
// be called j and the record v.
#define SAVE_PUT(f) j[#f] = v.f
#define SAVE_GET(f) Get(j, #f, v.f)

// Starting from a new object drops whatever j held, and since the JSON type keeps insertion order,
// the keys come out in the order of the lines below. The other writers follow the same pattern.
void to_json(SaveJsonValue& j, const StoneSaveData& v) {
    j = SaveJsonValue::object();
    SAVE_PUT(destroyAmount);
    SAVE_PUT(getAmount);
    SAVE_PUT(isKouka);
}
// A field added to a record needs a line in both functions: without the one here it is written but
// never restored, and without the one above it is missing from new documents.
void from_json(const SaveJsonValue& j, StoneSaveData& v) {
    if (!CheckObject(j, "stone")) return;
    SAVE_GET(destroyAmount);
    SAVE_GET(getAmount);
    SAVE_GET(isKouka);
}

void to_json(SaveJsonValue& j, const SozaiSaveData& v) {
    j = SaveJsonValue::object();
    SAVE_PUT(isFirstGot);
    SAVE_PUT(totalGotAmount);
    SAVE_PUT(haveAmount);
    SAVE_PUT(useAmount);
    SAVE_PUT(isShow);
}
void from_json(const SaveJsonValue& j, SozaiSaveData& v) {
    if (!CheckObject(j, "material")) return;
    SAVE_GET(isFirstGot);
    SAVE_GET(totalGotAmount);
    SAVE_GET(haveAmount);
    SAVE_GET(useAmount);
    SAVE_GET(isShow);
}

void to_json(SaveJsonValue& j, const FishSaveData& v) {
    j = SaveJsonValue::object();
    SAVE_PUT(isFirstGot);
    SAVE_PUT(haveAmount);
    SAVE_PUT(maxSize);
}
void from_json(const SaveJsonValue& j, FishSaveData& v) {
    if (!CheckObject(j, "fish")) return;
    SAVE_GET(isFirstGot);
    SAVE_GET(haveAmount);
    SAVE_GET(maxSize);
}

void to_json(SaveJsonValue& j, const EnchantSaveData& v) {
    j = SaveJsonValue::object();
    SAVE_PUT(isFirstGot);
    SAVE_PUT(isFab);
    SAVE_PUT(haveAmount);
}
void from_json(const SaveJsonValue& j, EnchantSaveData& v) {
    if (!CheckObject(j, "enchant")) return;
    SAVE_GET(isFirstGot);
    SAVE_GET(isFab);
    SAVE_GET(haveAmount);
}

void to_json(SaveJsonValue& j, const ItemSaveData& v) {
    j = SaveJsonValue::object();
    SAVE_PUT(getBoolInt);
    SAVE_PUT(haveAmount);
    SAVE_PUT(useAmount);
}
void from_json(const SaveJsonValue& j, ItemSaveData& v) {
    if (!CheckObject(j, "item")) return;
    SAVE_GET(getBoolInt);
    SAVE_GET(haveAmount);
    SAVE_GET(useAmount);
}

void to_json(SaveJsonValue& j, const RareItemSaveData& v) {
    j = SaveJsonValue::object();
    SAVE_PUT(getBoolInt);
    SAVE_PUT(haveAmount);
}
// The haveAmount of the fourth record in a slot's list also sets how many drills the slot reader
// accepts. In a list, a mistyped amount stays at 0.
void from_json(const SaveJsonValue& j, RareItemSaveData& v) {
    if (!CheckObject(j, "rare item")) return;
    SAVE_GET(getBoolInt);
    SAVE_GET(haveAmount);
}

void to_json(SaveJsonValue& j, const AccessorySaveData& v) {
    j = SaveJsonValue::object();
    SAVE_PUT(isFab);
    SAVE_PUT(plusAmount);
}
void from_json(const SaveJsonValue& j, AccessorySaveData& v) {
    if (!CheckObject(j, "accessory")) return;
    SAVE_GET(isFab);
    SAVE_GET(plusAmount);
}

void to_json(SaveJsonValue& j, const AccessoryPresetData& v) {
    j = SaveJsonValue::object();
    SAVE_PUT(presetName);
    SAVE_PUT(acceIndexList);
}
// Row numbers are taken as stored. Too low ones are emptied later by Repair and too high ones by
// RepairRows.
void from_json(const SaveJsonValue& j, AccessoryPresetData& v) {
    if (!CheckObject(j, "accessory preset")) return;
    SAVE_GET(presetName);
    SAVE_GET(acceIndexList);
}

void to_json(SaveJsonValue& j, const TimeAtkSaveData& v) {
    j = SaveJsonValue::object();
    SAVE_PUT(playCount);
    SAVE_PUT(bestTime);
    SAVE_PUT(isFastClear);
}
void from_json(const SaveJsonValue& j, TimeAtkSaveData& v) {
    if (!CheckObject(j, "race")) return;
    SAVE_GET(playCount);
    SAVE_GET(bestTime);
    SAVE_GET(isFastClear);
}

void to_json(SaveJsonValue& j, const WarpSaveData& v) {
    j = SaveJsonValue::object();
    SAVE_PUT(mapNumber);
    SAVE_PUT(setPosition);
    SAVE_PUT(pointName);
    SAVE_PUT(isRock);
}
void from_json(const SaveJsonValue& j, WarpSaveData& v) {
    if (!CheckObject(j, "warp")) return;
    SAVE_GET(mapNumber);
    SAVE_GET(setPosition);
    SAVE_GET(pointName);
    SAVE_GET(isRock);
}

void to_json(SaveJsonValue& j, const HeroStatusSaveData& v) {
    j = SaveJsonValue::object();
    SAVE_PUT(kisoStatusList);
    SAVE_PUT(setDrillIndex);
    SAVE_PUT(activeDrillUniqueIdList);
    SAVE_PUT(accessoryUnlockList);
    SAVE_PUT(currentAccePresetNum);
    SAVE_PUT(currentHp);
}
// setDrillIndex and currentAccePresetNum are not checked against any list here; Repair does that
// once the whole slot has been read.
void from_json(const SaveJsonValue& j, HeroStatusSaveData& v) {
    if (!CheckObject(j, "hero")) return;
    SAVE_GET(kisoStatusList);
    SAVE_GET(setDrillIndex);
    SAVE_GET(activeDrillUniqueIdList);
    SAVE_GET(accessoryUnlockList);
    SAVE_GET(currentAccePresetNum);
    SAVE_GET(currentHp);
}

void to_json(SaveJsonValue& j, const DrillSaveData& v) {
    j = SaveJsonValue::object();
    SAVE_PUT(drillTableNumber);
    PutText(j, "drillName", v.drillName);
    SAVE_PUT(isRock);
    SAVE_PUT(maxDurability);
    SAVE_PUT(nowDurability);
    SAVE_PUT(uniqueId);
    SAVE_PUT(creationIndex);
    SAVE_PUT(plusAmount);
    SAVE_PUT(isNoneDestroy);
    SAVE_PUT(lightAmount);
    SAVE_PUT(seireLevel);
    SAVE_PUT(syurikenLevel);
    SAVE_PUT(expAmount);
    SAVE_PUT(goldAmount);
    SAVE_PUT(addVision);
    SAVE_PUT(isAddHori8);
    SAVE_PUT(isAddHori44);
    SAVE_PUT(drillKisoStatusList);
    SAVE_PUT(calcStatusList);
    SAVE_PUT(enchantNumList);
    SAVE_PUT(isSokan);
}
void from_json(const SaveJsonValue& j, DrillSaveData& v) {
    if (!CheckObject(j, "drill")) return;
    SAVE_GET(drillTableNumber);
    // Written by PutText but read like any other field, because the text branch of ReadValue
    // accepts null.
    SAVE_GET(drillName);
    SAVE_GET(isRock);
    SAVE_GET(maxDurability);
    SAVE_GET(nowDurability);
    SAVE_GET(uniqueId);
    SAVE_GET(creationIndex);
    SAVE_GET(plusAmount);
    SAVE_GET(isNoneDestroy);
    SAVE_GET(lightAmount);
    SAVE_GET(seireLevel);
    SAVE_GET(syurikenLevel);
    SAVE_GET(expAmount);
    SAVE_GET(goldAmount);
    SAVE_GET(addVision);
    SAVE_GET(isAddHori8);
    SAVE_GET(isAddHori44);
    SAVE_GET(drillKisoStatusList);
    SAVE_GET(calcStatusList);
    SAVE_GET(enchantNumList);
    SAVE_GET(isSokan);
}

// heroData and the record lists are assigned whole, and nlohmann finds the to_json of each record
// type by argument-dependent lookup. Those functions must therefore stand in the namespace of
// their type, not in the unnamed one with the helpers.
void to_json(SaveJsonValue& j, const SaveSlot& v) {
    j = SaveJsonValue::object();
    SAVE_PUT(storyRank);
    SAVE_PUT(raceStageLevel);
    PutText(j, "slotName", v.slotName);
    SAVE_PUT(totalExp);
    SAVE_PUT(gold);
    SAVE_PUT(bankGold);
    SAVE_PUT(totalPlayTime);
    SAVE_PUT(makeDrillAmount);
    SAVE_PUT(awakenDrillAmount);
    SAVE_PUT(makeDrillAmountSyuruiList);
    SAVE_PUT(useGateAmount);
    SAVE_PUT(totalEnchantAmount);
    SAVE_PUT(totalRepairAmount);
    SAVE_PUT(totaldeleteDrillAmount);
    SAVE_PUT(totalFinishDrillAmount);
    SAVE_PUT(heroDeadCount);
    SAVE_PUT(kegarePoint);
    SAVE_PUT(gachaCount);
    SAVE_PUT(goldenGachaCount);
    SAVE_PUT(darkGachaCount);
    SAVE_PUT(totalFishingCount);
    SAVE_PUT(isChangeStoneData);
    SAVE_PUT(drillSortingPattern);
    SAVE_PUT(sozaiSellBairituIndex);
    SAVE_PUT(statusPointBairituIndex);
    SAVE_PUT(createBombBairituIndex);
    SAVE_PUT(createTenkeBairituIndex);
    SAVE_PUT(awakenBairituIndex);
    SAVE_PUT(bankBairituIndex);
    SAVE_PUT(isEnchantFab);
    SAVE_PUT(heroData);
    SAVE_PUT(currentMapNumber);
    SAVE_PUT(isDeading);
    SAVE_PUT(heroImageNum);
    SAVE_PUT(isMapReset);
    SAVE_PUT(backVelmoraCavePos);
    SAVE_PUT(bombAmount);
    SAVE_PUT(kokuinLevelList);
    SAVE_PUT(kokuinEnableBool);
    // The capital K is part of the stored key, and JSON keys are case-sensitive.
    SAVE_PUT(KokuinToggleBool);
    SAVE_PUT(kakinItemKouka);
    SAVE_PUT(is100Catch);
    SAVE_PUT(timeAtkList);
    SAVE_PUT(stoneSaveList);
    SAVE_PUT(sozaiSaveList);
    SAVE_PUT(fishSaveList);
    SAVE_PUT(enchantSaveList);
    SAVE_PUT(itemSaveList);
    SAVE_PUT(rareItemSaveList);
    SAVE_PUT(drillSaveList);
    SAVE_PUT(accessorySaveDataList);
    SAVE_PUT(accessoryPresetDataList);
    SAVE_PUT(warpTotalAmount);
    SAVE_PUT(warpSaveDataList);
}
// The order of the reads matters in one place: rareItemSaveList has to come before drillSaveList,
// whose cap is worked out from it.
void from_json(const SaveJsonValue& j, SaveSlot& v) {
    if (!CheckObject(j, "slot")) return;
    SAVE_GET(storyRank);
    SAVE_GET(raceStageLevel);
    SAVE_GET(slotName);
    SAVE_GET(totalExp);
    SAVE_GET(gold);
    SAVE_GET(bankGold);
    SAVE_GET(totalPlayTime);
    SAVE_GET(makeDrillAmount);
    SAVE_GET(awakenDrillAmount);
    SAVE_GET(makeDrillAmountSyuruiList);
    SAVE_GET(useGateAmount);
    SAVE_GET(totalEnchantAmount);
    SAVE_GET(totalRepairAmount);
    SAVE_GET(totaldeleteDrillAmount);
    SAVE_GET(totalFinishDrillAmount);
    SAVE_GET(heroDeadCount);
    SAVE_GET(kegarePoint);
    SAVE_GET(gachaCount);
    SAVE_GET(goldenGachaCount);
    SAVE_GET(darkGachaCount);
    SAVE_GET(totalFishingCount);
    SAVE_GET(isChangeStoneData);
    SAVE_GET(drillSortingPattern);
    SAVE_GET(sozaiSellBairituIndex);
    SAVE_GET(statusPointBairituIndex);
    SAVE_GET(createBombBairituIndex);
    SAVE_GET(createTenkeBairituIndex);
    SAVE_GET(awakenBairituIndex);
    SAVE_GET(bankBairituIndex);
    SAVE_GET(isEnchantFab);
    SAVE_GET(heroData);
    SAVE_GET(currentMapNumber);
    SAVE_GET(isDeading);
    SAVE_GET(heroImageNum);
    SAVE_GET(isMapReset);
    SAVE_GET(backVelmoraCavePos);
    SAVE_GET(bombAmount);
    SAVE_GET(kokuinLevelList);
    SAVE_GET(kokuinEnableBool);
    SAVE_GET(KokuinToggleBool);
    SAVE_GET(kakinItemKouka);
    SAVE_GET(is100Catch);
    SAVE_GET(timeAtkList);
    SAVE_GET(stoneSaveList);
    SAVE_GET(sozaiSaveList);
    SAVE_GET(fishSaveList);
    // This list has a cap of its own, which ReadValue applies before it builds a record.
    GetList(j, "enchantSaveList", v.enchantSaveList, savelimits::MaxStoredEnchants());
    SAVE_GET(itemSaveList);
    SAVE_GET(rareItemSaveList);
    // The drill limit grows with rare item 3, read just before.
    const int rack = v.rareItemSaveList.size() > 3 ? v.rareItemSaveList[3].haveAmount : 0;
    // Index 3 needs at least four records; a shorter list counts as an amount of 0. The amount is
    // used as read, before Repair has raised negative ones to 0. If the document has no
    // rareItemSaveList, the list already in the slot decides.
    GetList(j, "drillSaveList", v.drillSaveList, savelimits::MaxStoredDrills(rack));
    GetList(j, "accessorySaveDataList", v.accessorySaveDataList, savelimits::MaxStoredAccessories());
    SAVE_GET(accessoryPresetDataList);
    SAVE_GET(warpTotalAmount);
    GetList(j, "warpSaveDataList", v.warpSaveDataList, savelimits::MAX_WARP_POINTS);
}

void to_json(SaveJsonValue& j, const CommonSaveData& v) {
    j = SaveJsonValue::object();
    SAVE_PUT(isKiyaku);
    SAVE_PUT(isReadHowToPlay);
    SAVE_PUT(userID);
    SAVE_PUT(userName);
    SAVE_PUT(isNoAds);
    PutText(j, "mapCreateVersionCode", v.mapCreateVersionCode);
    SAVE_PUT(isPatch50);
    SAVE_PUT(isPatch51);
    SAVE_PUT(isPatch54);
    SAVE_PUT(isPatch58);
    SAVE_PUT(isPatch68);
    SAVE_PUT(isPatch71);
    SAVE_PUT(isPatch72);
    SAVE_PUT(isPatch73);
    SAVE_PUT(isPatch93);
    SAVE_PUT(isPatch97);
    SAVE_PUT(isPatch99);
    SAVE_PUT(isPatch107);
    SAVE_PUT(isPatch110);
    SAVE_PUT(isPatch120);
    SAVE_PUT(currentVersion);
    SAVE_PUT(loginSlotNum);
    SAVE_PUT(owabiAmount);
    SAVE_PUT(isKinen01);
    SAVE_PUT(isTakeOvered);
    SAVE_PUT(hikitugiEnableCount);
    SAVE_PUT(isReviewed);
    SAVE_PUT(bgmValue);
    SAVE_PUT(seValue);
    SAVE_PUT(nagaoshiValue);
    SAVE_PUT(damageTextSyurui);
    SAVE_PUT(isNotShowItem);
    SAVE_PUT(isShowAccePreset);
    SAVE_PUT(isDamageEffect);
    SAVE_PUT(crystal);
    SAVE_PUT(freeCrystal);
    SAVE_PUT(kakinCount);
    SAVE_PUT(isRestore);
    SAVE_PUT(firstDataSendBool);
    SAVE_PUT(saveVersionCode);
    PutText(j, "pass", v.pass);
    SAVE_PUT(grantedOrderIds);
}
// A document without one of the isPatch flags leaves that flag at the value the record had before.
// Settings and counters are limited only by their type here: a crystal count of 3000000000 is
// saturated to 2147483647, and RepairAccount then applies MAX_CRYSTAL_AMOUNT.
void from_json(const SaveJsonValue& j, CommonSaveData& v) {
    if (!CheckObject(j, "account")) return;
    SAVE_GET(isKiyaku);
    SAVE_GET(isReadHowToPlay);
    SAVE_GET(userID);
    SAVE_GET(userName);
    SAVE_GET(isNoAds);
    SAVE_GET(mapCreateVersionCode);
    SAVE_GET(isPatch50);
    SAVE_GET(isPatch51);
    SAVE_GET(isPatch54);
    SAVE_GET(isPatch58);
    SAVE_GET(isPatch68);
    SAVE_GET(isPatch71);
    SAVE_GET(isPatch72);
    SAVE_GET(isPatch73);
    SAVE_GET(isPatch93);
    SAVE_GET(isPatch97);
    SAVE_GET(isPatch99);
    SAVE_GET(isPatch107);
    SAVE_GET(isPatch110);
    SAVE_GET(isPatch120);
    SAVE_GET(currentVersion);
    SAVE_GET(loginSlotNum);
    SAVE_GET(owabiAmount);
    SAVE_GET(isKinen01);
    SAVE_GET(isTakeOvered);
    SAVE_GET(hikitugiEnableCount);
    SAVE_GET(isReviewed);
    SAVE_GET(bgmValue);
    SAVE_GET(seValue);
    SAVE_GET(nagaoshiValue);
    SAVE_GET(damageTextSyurui);
    SAVE_GET(isNotShowItem);
    SAVE_GET(isShowAccePreset);
    SAVE_GET(isDamageEffect);
    SAVE_GET(crystal);
    SAVE_GET(freeCrystal);
    SAVE_GET(kakinCount);
    SAVE_GET(isRestore);
    SAVE_GET(firstDataSendBool);
    SAVE_GET(saveVersionCode);
    SAVE_GET(pass);
    // Beyond the cap the first IDs are kept and the later ones dropped.
    GetList(j, "grantedOrderIds", v.grantedOrderIds, savelimits::MAX_GRANTED_ORDERS);
}

void to_json(SaveJsonValue& j, const StoneParentSaveData& v) {
    j = SaveJsonValue::object();
    SAVE_PUT(stoneIndexNum);
    SAVE_PUT(aliveStatusInt);
    SAVE_PUT(colorCount);
    SAVE_PUT(myPos);
    SAVE_PUT(originalPos);
    SAVE_PUT(mySize);
    SAVE_PUT(isOriginal);
    SAVE_PUT(isPutObject);
}
// As with the other records, a mistyped field does not make this throw, so a caller learns of it
// only from the log or a live SaveReadNotes.
void from_json(const SaveJsonValue& j, StoneParentSaveData& v) {
    if (!CheckObject(j, "cell")) return;
    SAVE_GET(stoneIndexNum);
    SAVE_GET(aliveStatusInt);
    SAVE_GET(colorCount);
    SAVE_GET(myPos);
    SAVE_GET(originalPos);
    SAVE_GET(mySize);
    SAVE_GET(isOriginal);
    SAVE_GET(isPutObject);
}

// Gives other files access to the vector overload, which is local to this one. j is the array
// itself, not an object holding it, and "cells" serves only as the label in logs and notes. If j
// is no array, out keeps its content; otherwise it is replaced whole.
void ReadCellList(const SaveJsonValue& j, std::vector<engine::Vector2Int>& out) { ReadValue(j, out, "cells"); }

#undef SAVE_PUT
#undef SAVE_GET

}  // namespace game

namespace engine {
// Placed in engine because nlohmann looks for the conversion in the namespace of Vector2Int.
void to_json(nlohmann::ordered_json& j, const Vector2Int& v) {
    j = nlohmann::ordered_json::object();
    j["x"] = v.x;
    j["y"] = v.y;
}
void from_json(const nlohmann::ordered_json& j, Vector2Int& v) {
    // Save documents read cells through the checked reader above; this one is for other
    // callers and accepts integers only.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a cell must be an object", &j);
    // A coordinate that is missing or not an integer keeps its value without a log line or a note.
    // Even 2.0 is passed over here, while the checked reader would take it as a number.
    if (auto it = j.find("x"); it != j.end() && it->is_number_integer()) v.x = it->get<int>();
    if (auto it = j.find("y"); it != j.end() && it->is_number_integer()) v.y = it->get<int>();
}
}  // namespace engine
