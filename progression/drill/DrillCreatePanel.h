#pragma once
// The list of makeable drills, the creation panel, the cost-free gift of a
// drill and the material-cost row shared by the workshop's panels.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Seam.h"
#include "progression/drill/UseSozaiContent.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class DrillSaveData;
class NeedSozaiImageBG;
class EnchantListContent;
class NagaoshiButton;

class DrillCreatePanel : public Panel {
public:
    // The enchant chosen for the new drill: AddEnchantPanel.currentEnchantNumber of the
    // enchant workshop (a later issue). Unset: none chosen (-1), and the enchant button
    // that opens the enchant list stays hidden.
    struct EnchantSeam {
        engine::Seam<int()> currentEnchantNumber{"DrillCreatePanel::enchantSeam.currentEnchantNumber"};
        engine::Seam<void(int)> setCurrentEnchantNumber{"DrillCreatePanel::enchantSeam.setCurrentEnchantNumber"};
        engine::Seam<void()> openEnchantList{"DrillCreatePanel::enchantSeam.openEnchantList"};
    };
    static EnchantSeam enchantSeam;
    static int CurrentEnchant();
    static void SetCurrentEnchant(int n);

    static constexpr uint32_t kYellow = 0xFFEB04FF;  // (1, 0.92156863, 0.015686275)
    static constexpr float CREATE_WAIT = 0.5f;

    engine::Ref<engine::Image> drillImage;
    TextSlot drillName;
    int drill = -1;  // the drill table row being made
    TextSlot cationText;
    std::vector<engine::Ref<UseSozaiContent>> useSozaiContents;  // 5
    engine::Ref<NagaoshiButton> createButton;
    bool createEnabled = false;
    engine::Ref<engine::GameObject> resetButton;
    engine::Ref<engine::GameObject> enchantButton;
    engine::Ref<EnchantListContent> currentEnchant;
    std::array<TextSlot, 8> statusTextList;
    std::array<uint32_t, 8> statusColors{};
    std::vector<engine::Ref<engine::Text>> statusLabels;

    // The value preview of one status: base d and bonus.
    static std::string PreviewText(int d, int bonus);

    using Panel::PanelInit;
    void PanelInit(int drillNum);
    void SetEnchant();
    void RemoveEnchant();
    void OpenEnchantList();
    void ReLoad();
    void OnLongPressComplete();
    void Callback();
    void UseSozai();
    void SelfClose() override;
    bool isOpen() const;

    // A drill given at no cost (NPC trades and quests); returns its uniqueId.
    int CreateDrillByOtherScene(int drillNum);

private:
    bool RecipeCovered() const;
};

}  // namespace game
