#pragma once
#include <functional>

namespace game {

class Stone;
class StoneSkillBase;

// Skill number to skill class, one table.
class StoneSkillFactory {
public:
    // Attaches skill `skillIndex` to the stone's object: nothing for a number outside the
    // table or when the object already carries that skill; else the skill is added, bound
    // to the stone and recorded in its attachedSkills. The skill added, or null.
    static StoneSkillBase* AddSkillComponent(Stone* stone, int skillIndex);
};

}  // namespace game
