#pragma once

namespace game {

class Stone;

// A skill of a stone table row, attached to the stone's object when it is shown.
class IStoneSkill {
public:
    virtual ~IStoneSkill() = default;
    virtual void SkillInit(Stone* stone) = 0;
};

}  // namespace game
