#pragma once
// The material sale: every held material as a row with a plus button and the step of the
// multiplier; the total, the gold after the sale, and the long-press sell button.
//
// The sale credits the gold held at the moment of the sale plus the picks' total (drops
// keep adding gold while the panel is open); what passes the money limit goes to the
// bank, unless the bank could not take it all, which refuses the sale.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace engine {
class ScrollView;
}

namespace game {

class BairituButton;
class NagaoshiButton;
class SozaiSellContent;

class SozaiSellPanel : public Panel {
public:
    engine::Color defaultColor = engine::Color::White();
    engine::Color selectColor = engine::Color::White();
    std::string contentPrefab = "SozaiSellContent";  // the row template
    engine::Ref<engine::GameObject> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    std::vector<engine::Ref<SozaiSellContent>> contentList;
    engine::Ref<BairituButton> bairituButton;
    int64_t totalValue = 0;
    int64_t afterAmount = 0;
    TextSlot totalValueText;
    TextSlot afterAmountText;
    engine::Ref<NagaoshiButton> nagaoshiButton;

    void PanelInit() override;
    void PanelUpdate();
    void TextUpdate();
    void CalcNowValue();
    void OnLongPressComplete();
    void Reset();
    void SelfClose() override;
    bool isOpen() const;
    // The multiplier's step (1 without one).
    int64_t Step() const;

private:
    bool openedOverPause_ = false;
};

}  // namespace game
