#pragma once
// The home cave's mushroom NPC: for one Magic Mushroom (material 88) it sends the hero
// to the mushroom dream (map 300), after a question.
#include <string>

#include "field/npc/FieldPoint.h"

namespace game {

class MagicKinokoNPC : public FieldPoint {
public:
    static constexpr int KINOKO_SOZAI = 88;
    static constexpr int TRIP_MAP = 300;
    // The trip's row of the trip table: one frame after the veil, the save; 1 s later
    // the mushroom spent and the map changed.
    static inline const std::string TRIP = "mushroom";

    static void OpenYesNo();
    static void Callback(int num);
    // The trip; false when another trip is under way or no runner exists.
    static bool Move();
    // Adds the trip's row to the trip table.
    static void RegisterTrip();

protected:
    std::optional<engine::Vector2> PlacePosition(int halfW, int rows) override;
    void OnHeroNear() override;
};

}  // namespace game
