#pragma once
// What the workshop's panels share: the slot in play, sounds, the message box, the save,
// the hub's panels, sprites, the material accounting of spending and the drill texts.
//
// Every panel and cell keeps a drill by its uniqueId and looks it up in the slot when it
// acts: creation and deletion reshape SaveSlot::drillSaveList, so a pointer into it would
// dangle.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Seam.h"

namespace engine {
class Image;
class GameObject;
}  // namespace engine

namespace game {

class SaveSlot;
class DrillSaveData;
class DrillData;
class SozaiData;
class EnchantData;
class CommonCanvas;

namespace workshop {

// Hooks the game may replace (tests do): the save of the document (SaveModel.SaveCall()
// by default).
struct Hooks {
    static engine::Seam<void()> saveCall;
    // Whether the status menu (built later) is open; unset: it is not.
    static engine::Seam<bool()> statusPanelOpen;
    static void ResetForTests();
};

SaveSlot* Slot();
CommonCanvas* Hub();
bool StatusPanelOpen();
void Se(int n);
void LongSe(int n);
// The message box with the caution text of key (the key itself when the table lacks it).
void Caution(const std::string& key);
std::string CautionText(const std::string& key);
std::string HomeText(const std::string& key);
// SaveModel.SaveCall().
void SaveNow();
// HeroStatusManager.CalculateCurrentStatus().
void RecomputeHero();
// The drill bar (BottomDrillParent.ContentInit()).
void RefreshDrillBar();
// Computing a drill hands its spirits, shurikens and view size to the hero; this sets
// them back from the drill in hand (none: no spirits, no shurikens, view size 12).
void RestoreHeldDrillExtras();

// The owned drill of that id, or nullptr (id 0 is never a drill).
DrillSaveData* FindDrill(int uniqueId);
const DrillData* DrillRow(int row);
const SozaiData* SozaiRow(int row);
const EnchantData* EnchantRow(int row);
int Held(int sozai);

// Materials needed by a list of (material, amount) rows, rows naming one material summed;
// rows with a material below 0 are skipped.
std::map<int, int> Needs(const std::vector<std::pair<int, int>>& rows);
// Whether the slot holds every summed need.
bool Covers(const std::map<int, int>& needs);
// Takes the needs (SozaiSaveData.DecAmount).
void Spend(const std::map<int, int>& needs);

// A drill value as the views show it: "" for 0, "+" and N0 when positive, N0 (with its
// minus sign) when negative.
std::string StatusText(int v);
// A nickname as stored: at most 16 characters of plain text (control characters
// dropped), cut at a character boundary.
std::string CleanNickname(const std::string& text);
constexpr int NICKNAME_MAX_CHARS = 16;

// Sprites, loaded from the staged data folder (null when missing).
engine::SpritePtr DrillSprite(int row);
engine::SpritePtr SozaiSprite(int row);
engine::SpritePtr WorkshopSprite(const std::string& name);  // Workshop/<name>
engine::SpritePtr FrameSprite(int enchants);                // Workshop/drill_frame_<n>, 0..5
// Puts the sprite on the image (a missing sprite leaves a plain rect of the colour).
void SetSprite(engine::Image* img, engine::SpritePtr sprite);

// The workshop's panels that are open (shown).
bool IsShown(const engine::GameObject* obj);

// Destroys every object under parent at once (a list's rows before it is rebuilt).
void DestroyChildren(engine::GameObject* parent);

// A scene data file of the staged data folder (scenes/<file>) with its path, or nullopt
// (logged with what) when it is missing.
std::optional<std::pair<std::string, std::string>> ReadSceneFile(const std::string& file, const std::string& what);

// The message window shows the question and the yes/no dialog asks; answer gets 1 or 0
// (at once 1 when the hub has no dialog). CloseQuestion() closes the message window.
void Ask(const std::string& question, std::function<void(int)> answer);
void CloseQuestion();

}  // namespace workshop
}  // namespace game
