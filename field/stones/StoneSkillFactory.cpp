/*
 * Turns a skill number into a component on a stone's object. A table built at compile time holds
 * one adding function per number; the chosen one creates the skill or returns null when the object
 * already has it. The stone records a newly added skill before SkillInit runs on it.
 */
#include "field/stones/StoneSkillFactory.h"

#include <array>

#include "engine/runtime/GameObject.h"
#include "field/stones/Stone.h"
#include "field/stones/StoneSkill.h"

namespace game {

namespace {

using Adder = StoneSkillBase* (*)(engine::GameObject&);

template <int N>
StoneSkillBase* Add(engine::GameObject& g) {
    // StoneSkillOf<N> is a separate type for each N, so this finds the same number and nothing
    // else; skill 3 does not block skill 4.
    if (g.GetComponent<StoneSkillOf<N>>()) return nullptr;
    return g.AddComponent<StoneSkillOf<N>>();
}

// The pack 0 to COUNT - 1 expands in order, so index n holds Add<n>, and a larger COUNT lengthens
// the table by itself.
template <int... N>
constexpr std::array<Adder, sizeof...(N)> MakeMap(std::integer_sequence<int, N...>) {
    return {&Add<N>...};
}

// skillMap: number n to StoneSkill n.
constexpr auto skillMap = MakeMap(std::make_integer_sequence<int, StoneSkillRow::COUNT>{});

}  // namespace

StoneSkillBase* StoneSkillFactory::AddSkillComponent(Stone* stone, int skillIndex) {
    if (!stone || skillIndex < 0 || skillIndex >= static_cast<int>(skillMap.size())) return nullptr;
    StoneSkillBase* skill = skillMap[static_cast<size_t>(skillIndex)](*stone->gameObject());
    if (!skill) return nullptr;
    stone->AddSkill(skill);
    skill->SkillInit(stone);
    return skill;
}

}  // namespace game
