#pragma once
// The limits and table facts the records need, read from ResourcesMaster at each call.
#include <cstdint>
#include <optional>

namespace game::savelimits {

int SozaiMaxAmount();
int EnchantMaxAmount();
int UseItemMaxAmount();
int64_t MaxMoney();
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
