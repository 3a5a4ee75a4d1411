#pragma once
// The moonstone quest of map 5: dig stone 123 more than 15,000 times and the NPC gives
// 100 moonstones (material 20), once per account (CommonSaveData.isPatch54).
#include <cstdint>
#include <string>

#include "field/npc/FieldPoint.h"

namespace game {

class Map5NPC : public FieldPoint {
public:
    static constexpr int QUEST_STONE = 123;
    static constexpr int64_t QUEST_GOAL = 15000;
    static constexpr int REWARD_SOZAI = 20;
    static constexpr int REWARD_AMOUNT = 100;

    // The count of the quest stone destroyed so far in the slot in play.
    static int64_t DestroyedCount();
    // What the NPC says at count (the quest not done yet).
    static std::string QuestText(int64_t count);
    // The reward, given only while isPatch54 is still false: the caution text
    // "月の石探し", the moonstones, the flag set and the save written. True when given.
    static bool GiveReward();
    // The reward step when the achievement text closes.
    static void Callback() { GiveReward(); }

protected:
    std::optional<engine::Vector2> PlacePosition(int halfW, int rows) override;
    void OnHeroNear() override;
};

}  // namespace game
