#pragma once
// The elf on the home cave's surface, at (W / 2 - 9.5, R + 0.4): coming within 1.5 she
// talks, and when the talk closes her warp panel opens.
#include "field/npc/FieldPoint.h"

namespace game {

class ElfPoint : public FieldPoint {
public:
    static constexpr const char* TEMPLATE = "ElfPoint";
    void Callback();

protected:
    std::optional<engine::Vector2> PlacePosition(int halfWidth, int rows) override;
    void OnHeroNear() override;
};

}  // namespace game
