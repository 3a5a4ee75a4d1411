#pragma once
// The enchant draws: ten for star coins (or a hundred, or a thousand at once), ten
// treasure boxes, ten golden boxes and ten dark stars. Every draw of a press is made,
// credited and saved before anything is shown; the ten-draw kinds then open ten boxes one
// by one, the hundred and thousand kinds report how many rare results came out.
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "progression/enchant/EnchantRules.h"
#include "progression/enchant/TamatebakoContent.h"

namespace engine {
class Image;
}

namespace game {

class CreateEnchantPanel : public Panel {
public:
    static constexpr float OPEN_SPEED = 0.2f;

    engine::Ref<engine::GameObject> tamatebakoParentObject;
    std::vector<engine::Ref<TamatebakoContent>> tamatebakoContents;  // 10
    engine::Ref<engine::GameObject> gachaEffectCloseButton;
    engine::Ref<engine::GameObject> rank10Object;
    TextSlot starCoinAmountText;
    TextSlot tamatebakoAmountText;
    TextSlot goldTamatebakoAmountText;
    TextSlot darkStarAmountText;
    TextSlot kakurituText;
    int starMetalValue = 50;
    int tamatebakoValue = 10;
    float tamatebakoOpenSpd = OPEN_SPEED;
    bool isSkip = false;
    // The hundred or thousand draw is running: the panel stays open until it ends.
    bool isManyRunning = false;

    void PanelInit() override;
    void SelfClose() override;
    bool isOpen() const;
    void PanelUpdate();

    void PressNormalGachaButton();
    void Press100Button();
    void Press1000Button();
    void PressTamatebakoGachaButton();
    void PressGoldGachaButton();
    void PressDarkGachaButton();
    void PressSkipButton() { isSkip = true; }
    void GachaEffectClose();
    // Whether the boxes are up (from a paid ten draw until GachaEffectClose).
    bool isRevealing() const;

private:
    enum class Pay {
        StarCoin,
        TreasureBox,
        GoldenBox,
        DarkStar
    };
    // The common steps of a press: count, check the pools and the payment, pay.
    bool Start(int count, Pay pay, int cost, const char* refusal, const std::vector<enchant::Pool>& pools, int* counter);
    void TenDraw(Pay pay, int cost, float threshold, int* counter);
    // The hundred or thousand draw: count / 10 times the ten draw's star coins.
    void ManyDraw(int count);
    void ResetBoxes();
    static engine::Routine Direction(engine::Ref<CreateEnchantPanel> self, std::vector<int> drawn);
    static engine::Routine DirectionMany(engine::Ref<CreateEnchantPanel> self, int loopCount);
};

}  // namespace game
