#pragma once
// Attaching an enchant to the drill selected in the drill list (a picked one from the
// enchant list, or a random one-star enchant with nothing picked), upgrading a slot in
// place, granting the ultimate-recall mark, and removing an enchant back to the stock.
// Panels keep their drill by uniqueId and look it up when they act.
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class ScrollView;
}

namespace game {

class DrillSaveData;
class DrillContent;
class UseSozaiContent;
class NagaoshiButton;
class EnchantListContent;

class DrillEnchantPanel : public Panel {
public:
    static constexpr float ATTACH_WAIT = 0.7f;

    TextSlot drillName;
    engine::Ref<DrillContent> drillContent;
    int dsdId = 0;  // the drill worked on
    TextSlot cationText;
    engine::Ref<UseSozaiContent> useSozaiContent;
    engine::Ref<engine::GameObject> resetButton;
    engine::Ref<engine::GameObject> addSokanButton;
    engine::Ref<NagaoshiButton> nagaoshiButton;
    engine::Ref<EnchantListContent> currentEnchant;
    int enchantSozaiNum = 59;
    int needSozaiAmount = 1;

    // The built-in refusal when the cost material is short (by the system language).
    static std::string ShortText();

    void PanelInit() override;
    void SelfClose() override;
    bool isOpen() const;
    DrillSaveData* GetDrillSaveData() const;
    void SetEnchant();
    void RemoveEnchant();
    // Opens the enchant list to pick from (scene button).
    void OpenEnchantList();
    void EnableCheck();
    void OnLongPressComplete();
    void Callback();
    void PressAddSokanButton();
    void Callback(int num);

private:
    static int Pick();
    static void SetPick(int n);
    void ShowSokanButton();
    // The message box without its sound.
    static void Message(const std::string& text);
};
}  // namespace game
