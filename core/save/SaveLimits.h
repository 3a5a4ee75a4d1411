#pragma once
// The limits and table facts the records need, read from ResourcesMaster at each call.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace game::savelimits {

// What a save document may hold, checked before its records are built.
// The document text: well above the largest save a player can make (three slots, each
// with a record for every table row, 500 drills and 600 warp points, every name 100
// characters of four bytes: 2.5 MB, measured by LargestSaveTest), so anything longer is
// damage or an attack and is refused before it is parsed.
inline constexpr size_t MAX_DOCUMENT_BYTES = 16u << 20;
// The parse counts as it goes and stops at these: values in the whole document (the
// largest save holds about 90,000) and entries of any one list (its longest has 600).
inline constexpr size_t MAX_DOCUMENT_VALUES = 1'000'000;
inline constexpr size_t MAX_LIST_ENTRIES = 4096;
// Slots: the array the game keeps (the slot buttons address these).
inline constexpr size_t MAX_SLOTS = 3;
// Any list of row records: no master table comes near this.
inline constexpr size_t MAX_LIST_RECORDS = 4096;
// Warp points: fewer than 12 on each of the 50 maps that take them.
inline constexpr size_t MAX_WARP_POINTS = 12 * 50;
// Granted store orders awaiting the store's confirmation: a handful at most in play.
inline constexpr size_t MAX_GRANTED_ORDERS = 256;
// Owned drills: the holding limit for the given count of rare item 3 (the drill rack),
// that count taken at most at the rare item's table maximum (100 before the tables load).
size_t MaxStoredDrills(int rareItem3Amount);
// Enchant and accessory records: one per table row (MAX_LIST_RECORDS before the tables load).
size_t MaxStoredEnchants();
size_t MaxStoredAccessories();

int SozaiMaxAmount();
int EnchantMaxAmount();
int UseItemMaxAmount();
int64_t MaxMoney();
// The gold a slot holds at most with artifact 18 stored at this level, and in the bank.
int64_t MaxMoneyFor(int storedKokuin18Level);
int64_t MaxBankGold();
// The Max column of a rare-item row; nullopt when the table or row is missing.
std::optional<int> RareItemMax(int rareItemNum);
// Row counts; -1 while a table is not loaded.
int DrillRows();
int StoneRows();
int SozaiRows();
int EnchantRows();
int AccessoryRows();
// Category of a stone row; nullopt when the table or row is missing.
std::optional<int> StoneCategory(int row);
bool TablesLoaded();

}  // namespace game::savelimits
