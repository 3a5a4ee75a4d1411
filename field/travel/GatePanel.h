#pragma once
// The gate's destinations: the gate table rows the story rank opens, browsed from 1 (row
// 0 is the home cave itself), with the material one trip costs. Moving spends it and
// travels through the trip runner.
#include <functional>
#include <vector>

#include "core/masterdata/MasterSeams.h"
#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"

namespace game {

class MapGateData;

class GatePanel : public Panel {
public:
    static constexpr int NO_DESTINATION = 0;

    TextSlot titleName;
    TextSlot subTitleName;
    TextSlot indexText;
    TextSlot cautionText;
    TextSlot amountText;
    FlagSlot moveButtonInteractable;
    std::function<void(SpriteHandle)> mapImage;
    std::function<void(SpriteHandle)> needSozaiImage;

    // The destination shown: gate table row and map number. Kept while the hub lives.
    int currrentNum = 1;
    // The row shown (its index in the gate table; -1 for none).
    int mgdRow = -1;
    std::vector<int> enableMapNumList;

    void PanelInit() override;
    void PanelUpdate();
    void PressBackButton();
    void PressNextButton();
    void PressMyButton();
    void SelfClose() override;

    // Destinations offered: open rows less the home cave; 0 when fewer than two are open.
    int destinationCount() const;
    bool isOpen() const;

private:
    const MapGateData* Row(int n) const;
};

}  // namespace game
