#pragma once
// The first scene: version check, player ID, start, consent, transfer-in, slot choice.
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class DataLoadPanel;
class YesNoPanel;
class DouiPanel;
class SlotSelectPanel;

class TitleMaster : public engine::Component {
public:
    engine::Ref<DataLoadPanel> dataLoadPanel;
    engine::Ref<DouiPanel> douiPanel;
    engine::Ref<engine::GameObject> storeKakuninPanel;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<SlotSelectPanel> slotSelectPanel;
    engine::Ref<engine::GameObject> parentObject;
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::Text> userIdText;
    engine::Ref<engine::Button> tarskButton;
    engine::Ref<engine::Button> startButton;
    // Opens the slot choice; follows the start button's gate.
    engine::Ref<engine::Button> slotButton;
    // The question before the data reset (its yes runs the reset).
    engine::Ref<YesNoPanel> dataResetPanel;

    void Awake() override;
    void Start() override;

    void Callback(int versionNum);
    static int ConvertVersionString(const std::string& versionString);
    void StartPatch();
    void UpdateUserIdText();
    void PressStart();
    void PressPuraporiStartButton();
    void MoveScene();
    void PressTarskButton();
    void OpenSite();
    void DataReset();
    // The reset button: asks first; yes resets the save, drops the stored fields and
    // starts the title again with the fresh data.
    void OpenDataReset();
    void DataResetAnswer(int answer);
    void OpenDataLoad();
    void OpenSlotSelect();
    // The consent dialog (start without consent, or a slot chosen before it).
    void OpenConsent();

    // The server accepted this version: start and the slot choice may load the game.
    bool startAllowed() const { return startAllowed_; }

private:
    void SetStartEnabled(bool on);
    bool startAllowed_ = false;
};

}  // namespace game
