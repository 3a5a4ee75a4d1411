#pragma once
// From story rank 6, a point on the home cave's surface that asks for a review in the
// app store; it goes away once the store page was opened (CommonSaveData.isReviewed).
#include <string>

#include "field/npc/FieldPoint.h"

namespace game {

class ReviewPoint : public FieldPoint {
public:
    static constexpr int MIN_RANK = 6;
    static inline const std::string DEFAULT_PANEL = "ReviewPanel";

protected:
    bool KeepOnStart() override;
    std::optional<engine::Vector2> PlacePosition(int halfW, int rows) override {
        return engine::Vector2{static_cast<float>(halfW) + 3.0f, static_cast<float>(rows)};
    }
    bool RemoveNow() override;
    void OnHeroNear() override;
};

}  // namespace game
