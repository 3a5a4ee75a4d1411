#pragma once
// What the accessory views share: the table row of an accessory, the NPC texts, the
// message window and the rainbow of a maxed level.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/Math.h"

namespace game {

class AccessoryData;

namespace gear {

// The accessory table's row n, or nullptr (no table, or n out of range).
const AccessoryData* AccessoryRow(int n);
int AccessoryRowCount();
// The accessory's picture (null when missing) and the empty slot's.
engine::SpritePtr AccessorySprite(const AccessoryData& row);
engine::SpritePtr EmptySlotSprite();
// The NPC-table text of key (the key itself when the table lacks it).
std::string NpcText(const std::string& key);
// The message window with that text (logged without a hub).
void ShowMessage(const std::string& text);
// The colour of hue ResourcesMaster.floatCount, saturation 0.8, value 1.
engine::Color Rainbow();

}  // namespace gear
}  // namespace game
