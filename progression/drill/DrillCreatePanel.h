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

// One material-cost row: the material, "name x need", and "have → have - total" where
// total is the need of every row naming this material (the held amount in red and
// "→ 0" when short).
class UseSozaiContent : public engine::Component {
public:
    engine::Ref<engine::Image> sozaiImage;
    TextSlot sozaiName;
    TextSlot calcText;  // rich text
    int saveNumber = -1;
    int needAmount = 0;

    // Whether the player holds the total (true for a hidden row, num below 0).
    bool ContentInit(int num, int need, int total);
    bool ContentInit(int num, int need) { return ContentInit(num, need, need); }
    // Fills the rows from (material, amount) pairs, rows naming one material reading
    // their summed need; whether the player holds every summed need.
    static bool InitRows(const std::vector<engine::Ref<UseSozaiContent>>& contents,
                         const std::vector<std::pair<int, int>>& rows);
    void UseSozai() {}
};

// One makeable drill in the list.
class DrillCreateSelectContent : public engine::Component {
public:
    TextSlot drillNameText;
    TextSlot haveAmountText;
    engine::Ref<engine::Image> drillImage;
    std::vector<engine::Ref<NeedSozaiImageBG>> sozaiImageList;  // 5
    int saveNumber = -1;

    void ContentInit(int saveNum);
    void ContentUpdate();
    void PressMyButton();
};

class DrillCreateSelectPanel : public Panel {
public:
    engine::Ref<engine::GameObject> noneEnableDrillText;
    std::string rowTemplate = "DrillCreateSelectContent";  // a prefab name
    engine::Ref<engine::GameObject> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<int> haveAmountList;
    std::vector<engine::Ref<DrillCreateSelectContent>> contentList;

    void PanelInit() override;
    void SelfClose() override;
    void PanelUpdate();
    void SetNormalizedPos();
    bool isOpen() const;
    // The row of a drill table row, or nullptr.
    DrillCreateSelectContent* RowOf(int saveNumber) const;

private:
    void DestroyRows();
};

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
