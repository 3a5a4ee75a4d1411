#pragma once
// Small helpers of the shops and the sale: the slot in play, table rows by number (null
// outside the table), the caution box, system sounds, the header.
#include <string>

namespace game {

class SaveSlot;
class ItemData;
class RareItemData;
class SozaiData;

namespace shop {

SaveSlot* Slot();
const ItemData* ItemRow(int n);
const RareItemData* RareItemRow(int n);
const SozaiData* SozaiRow(int n);
void ShowCaution(const std::string& key);
void Se(int n);
void HeaderUpdate();

}  // namespace shop
}  // namespace game
