#pragma once
// The golden box's reveal runs here, on the hub's persistent object: the shake panel
// opens, 2.4 s later the message shows and the panel closes. Closing the item list or the
// shake panel (the back key) cannot cut it short. One reveal at a time.
#include <string>

#include "core/util/SingleInstance.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace game {

class ItemRunner : public engine::Component, public SingleInstance<ItemRunner> {
public:
    static constexpr float REVEAL_SECONDS = 2.4f;

    void Awake() override;
    void OnDestroy() override;

    // False (nothing started) while another reveal runs.
    bool Reveal(int enchantNum, std::string message);
    bool revealing() const { return revealing_; }

private:
    static engine::Routine Play(engine::Ref<ItemRunner> self, int enchantNum, std::string message);
    bool revealing_ = false;
};

}  // namespace game
