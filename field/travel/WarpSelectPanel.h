#pragma once
// The warp list of the map in play, opened by a marker or from the camp: renaming,
// locking, deleting and jumping to the map's warp points, or returning to the surface.
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/TextSlot.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/ui/ScrollView.h"

namespace game {

class WarpSelectContent;

class WarpSelectPanel : public Panel {
public:
    static inline const char* ROW_TEMPLATE = "WarpSelectContent";
    static constexpr int ENERGY_CORE = 50;

    engine::Ref<engine::GameObject> contentParent;
    engine::Ref<engine::ScrollView> scrollRect;
    TextSlot amountText;
    std::vector<engine::Ref<WarpSelectContent>> contentList;
    bool isCamp = false;

    using Panel::PanelInit;
    void PanelInit(bool fromCamp);
    void PanelUpdate();
    void WarpToBase();
    void SetNormalizedPos();
    void SelfClose() override;
    bool isOpen() const;
    // Opened over the camp panel (its close leaves the camp's pause in place).
    bool openedAsSubPanel() const { return asSubPanel_; }

private:
    void DestroyRows();
    bool asSubPanel_ = false;
};

}  // namespace game
