#pragma once
// The hero's death: opened when his hit points reach 0 (off the race courses). It marks
// the slot as dying and saves at once, drops the stored field of the map he died on (the
// home cave's is saved instead) and offers a revive on the spot for one crystal, or, by a
// long press, the present chosen by his level, the death penalty and the way home.
#include <functional>

#include "core/masterdata/MasterSeams.h"
#include "core/ui/CloseAction.h"
#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Seam.h"

namespace game {

class NagaoshiButton;

class HeroDeadPanel : public Panel {
public:
    enum PresentKind {
        SOZAI = 0,
        ITEM = 1,
        RARE_ITEM = 99
    };
    struct Present {
        int syurui = SOZAI;
        int num = 50;
        int amount = 1;
        bool operator==(const Present&) const = default;
    };
    static constexpr int REVIVE_PRICE = 1;
    static constexpr float BONUS_BELOW = 10.0f;  // r < 10 of 0..100: five times the present
    static constexpr int BONUS_FACTOR = 5;

    // The crystal shop, opened by a revive without crystals (unset: the caution
    // "クリスタル不足" over the panel).
    static engine::Seam<void()> openCrystalShop;

    TextSlot valueText;
    TextSlot amountText;
    engine::Ref<NagaoshiButton> nagaoshiButton;
    std::function<void(SpriteHandle)> presentImage;
    engine::Ref<engine::GameObject> gekiatuBG;
    int presentSyurui = SOZAI;
    int presentNum = 50;
    int presentAmount = 1;
    bool isGot = false;

    void PanelInit() override;
    void DecidePresent();
    // The present at a level, with the draw r (0 to 100) of the five-times bonus; above
    // the level cap the previous kind and row with amount 1.
    static Present PresentFor(int level, float r, Present previous);
    static Present PresentFor(int level, float r) { return PresentFor(level, r, Present{SOZAI, 50, 1}); }
    void Revival();
    void OnLongPressComplete();
    bool isOpen() const;

private:
    // The back key on this panel does nothing: closing it would unpause the field under
    // a dead hero.
    CloseAction BackKeyAction();
    void ClosePanel();
    void ApplyPresent(float r);
};

}  // namespace game
