#pragma once
// What the NPCs and gifts say and ask through the hub: the texts of the NPC and caution
// tables, the message window, the yes/no dialog, the progress overlay and the message box.
// Every call does nothing without the hub (or the panel it needs).
#include <functional>
#include <string>
#include <vector>

namespace game {

class SaveSlot;
class CommonSaveData;

namespace npc {

// The NPC table's text of key (the key itself when the table lacks it).
std::string NpcText(const std::string& key);
std::string CautionText(const std::string& key);
// The current language is Japanese (the chosen locale, else the device's language).
bool JapaneseTalk();

// The message window: one page, pages one after another, or one page whose closing runs then.
void ShowText(const std::string& text);
void ShowPages(const std::vector<std::string>& pages);
void ShowTextThen(const std::string& text, std::function<void()> then);
// A single message that cannot be closed during its first 0.5 s.
void ShowMsg(const std::string& text);
// The message box (CautionPanel) with text.
void ShowCautionBox(const std::string& text);
// The yes/no dialog answering into answer, with the question shown again in the window.
void AskYesNo(const std::string& question, std::function<void(int)> answer);
// The progress overlay: action runs after seconds.
void Progress(std::function<void()> action, float seconds);

// A talk stands on screen: the message window, the yes/no dialog or a panel (the bank).
bool TalkOpen();

SaveSlot* Slot();
CommonSaveData* Common();
void HeaderUpdate();
void SaveCall();

}  // namespace npc
}  // namespace game
