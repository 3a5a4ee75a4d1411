#pragma once
// The fishing screen of a spot: the hero's fishing power, the total and this opening's
// catch counts, the player's name (shown in the fish ranking), the spot's fish (in white
// once caught, as silhouettes before) and the one button that casts, reels in and
// strikes. It makes a fishing set at the spot when it opens and destroys it when it closes.
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/Object.h"
#include "field/map/FishingPointStatus.h"

namespace engine {
class Image;
class InputField;
}  // namespace engine

namespace game {

class FishingSet;

class FishingPanel : public Panel {
public:
    static constexpr const char* kSetTemplate = "FishingSet";

    FishingPointStatus status;
    engine::Ref<FishingSet> fishingSet;
    int currentFishSize = 0;  // the pending bite, hundredths of a cm
    int gotSize = 0;          // the last catch, hundredths of a cm (0 after a material)
    TextSlot fishingPowText, totalCountText, countText;
    engine::Ref<engine::InputField> nameField;
    std::vector<engine::Ref<engine::Image>> enableFishImageList;

    void PanelInit(const FishingPointStatus& fps);
    void UpdateText();
    void ChangeName();
    void FishingButton();
    void SelfClose() override;

    bool isOpen() const;

private:
    using Panel::PanelInit;
};

}  // namespace game
