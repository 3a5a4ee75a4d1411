#pragma once
// The elf on the home cave's surface, at (W / 2 - 9.5, R + 0.4): coming within 1.5 she
// talks, and when the talk closes her warp panel opens.
#include "field/world/WorldPoint.h"

namespace game {

class ElfPoint : public WorldPoint {
public:
    static constexpr const char* TEMPLATE = "ElfPoint";
    void Callback();

protected:
    engine::Vector2 PlaceAt(int halfWidth, int rows) const override;
    void Action() override;
};

// The vault portal: from story rank 6 at (W / 2 + 6, R); the hero coming within 1.5
// travels to the vault at once.
class KinkoPoint : public WorldPoint {
public:
    static constexpr const char* TEMPLATE = "VaultPortal";
    static constexpr int VAULT_MAP = 9999;
    void Start() override;

protected:
    engine::Vector2 PlaceAt(int halfWidth, int rows) const override;
    void Action() override;
};

// The under-map entrance at the bottom of the field, (W / 2 + 0.5, 0): the hero within
// 1.2 of the spot half a cell left of it opens the under-map list.
class UnderMapPoint : public WorldPoint {
public:
    static constexpr const char* TEMPLATE = "UnderMapEntrance";

protected:
    engine::Vector2 PlaceAt(int halfWidth, int rows) const override;
    engine::Vector2 MeasureOffset() const override { return {-0.5f, 0.0f}; }
    float Range() const override { return 1.2f; }
    void Action() override;
};

}  // namespace game
