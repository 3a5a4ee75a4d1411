#pragma once
// Status point allocation, over the status menu: the eight rows, the remaining free
// points, the step multiplier, commit and cancel, and the reset item (item 7) that puts
// every value back to 1. Its close leaves the pause to the menu beneath.
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class BairituButton;
class FuriwakeStatusSet;

class FuriwakePanel : public Panel {
public:
    static constexpr int LEVEL_FURIWAKE_AMOUNT = 3;
    static constexpr int POINT_RESET_ITEM = 7;
    engine::Ref<BairituButton> bairituButton;
    std::vector<engine::Ref<FuriwakeStatusSet>> furiwakeStatusSetList;
    TextSlot enablefuriwakePointText;
    TextSlot pointDisc;
    engine::Ref<engine::Image> charaImage;
    int nokoriPoint = 0;
    engine::Ref<engine::GameObject> suteriseButton;
    TextSlot suteriseAmountText;

    void PanelInit() override;
    void NokoriPointUpdate();
    static int GetNokoriPoint();
    int GetUsingPoint() const;
    void DecideButton();
    void FuriwakeCansel();
    void PressSuterise();
    void UpdateSuterise();
    void SelfClose() override;
    bool isOpen() const;

    // The multiplier's current step (1 without one).
    int Step() const;

    // max(0, A + 3·(level − 1) + F + 10·R − S + 8), saturating.
    static int FreePoints(int artifact5, int level, int fishSpecies, int rareItem6, int64_t valueSum);
};

}  // namespace game
