#pragma once
// Small lookups the travel objects and panels share: the hub and its panels, the slot in
// play, the field's state, the veil, texts and sounds, and moving the hero inside a map.
#include <cstdint>
#include <string>

#include "core/masterdata/MasterSeams.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Math.h"

namespace engine {
class Collider2D;
}

namespace game {

class CommonCanvas;
class CommonSaveData;
class HeroStatusManager;
class MapMaster;
class SaveSlot;
struct TextSlot;

namespace travel {

CommonCanvas* Hub();
SaveSlot* Slot();
CommonSaveData* Common();
// The field is built and shown (StoneManager.isStoneInited).
bool FieldReady();
// The warp veil is up.
bool VeilUp();
void VeilUpNow();
void VeilDown();
// The field is ready, the veil down and no trip under way.
bool FieldPlayable();
// A collider of the hero entered, on a playable field.
bool HeroMayTouch(engine::Collider2D* other);

MapMaster* CurrentMap();
// The map in play: the controller's number, else the slot's.
int CurrentMapNumber();
HeroStatusManager* HeroStatus();

std::string CautionText(const std::string& key);
std::string HomeText(const std::string& key);
// The message box with the caution text of key.
void ShowCaution(const std::string& key);

void SaveStoneData();
void GoToNextMap(int mapNum);
void HeaderUpdate();
void PlayBgm(int n);
void SystemSe(int n);
void LongSe(int n);

// Where the hero comes up on a map: (W / 2, H + G - 2).
engine::Vector2Int SurfaceCell(const MapMaster& map);
// Moves the hero inside the field as a jump does: the window of shown stones taken down
// around the old cell, the hero and camera set, the window built around the new cell.
void MoveHeroInMap(engine::Vector2Int cell);

// prefix followed by the number (built by appending: GCC 12 warns falsely on a
// literal + std::to_string).
std::string Join(const char* prefix, int64_t n);

// The engine picture of a master record's sprite handle (null for none).
engine::SpritePtr SpriteOf(SpriteHandle handle);

}  // namespace travel
}  // namespace game
