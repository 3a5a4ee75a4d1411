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

// The vault portal: from story rank 6 at (W / 2 + 6, R); the hero coming within 1.5
// travels to the vault at once.
class KinkoPoint : public FieldPoint {
public:
    static constexpr const char* TEMPLATE = "VaultPortal";
    static constexpr int VAULT_MAP = 9999;

protected:
    bool KeepOnStart() override;
    std::optional<engine::Vector2> PlacePosition(int halfWidth, int rows) override;
    void OnHeroNear() override;
};

// The under-map entrance at the bottom of the field, (W / 2 + 0.5, 0): the hero within
// 1.2 of the spot half a cell left of it opens the under-map list.
class UnderMapPoint : public FieldPoint {
public:
    static constexpr const char* TEMPLATE = "UnderMapEntrance";

protected:
    std::optional<engine::Vector2> PlacePosition(int halfWidth, int rows) override;
    engine::Vector2 NearCenter() const override;
    float NearDistance() const override { return 1.2f; }
    void OnHeroNear() override;
};

}  // namespace game
