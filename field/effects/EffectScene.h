#pragma once

namespace game {

class EffectCanvas;

// The persistent effect layers and the drop manager of the field, with their templates:
// the damage number, the hit spark, the enemy appearance, the chest burst, the boss
// explosion, the level-up effect, the enemy heal effect, the summon effect, the pet
// picture and the drop. Made once; later calls find what exists.
class EffectScene {
public:
    // Template names.
    static constexpr const char* kHitEffect = "HitEffect";
    static constexpr const char* kEnemyCreate = "EnemyCreateEffect";
    static constexpr const char* kTresureOpen = "TresureOpenEffect";
    static constexpr const char* kBossDeath = "BossDeathEffect";
    static constexpr const char* kEnemyHeel = "EnemyHeelEffect";
    static constexpr const char* kSummon = "SummonEffect";
    static constexpr const char* kPetGet = "PetGetEffect";
    static constexpr const char* kMagicCircle = "MagicCircle";
    // Sorting order of effect pictures (above stones and the hero) and of the layer
    // under the field.
    static constexpr int kEffectOrder = 150;
    static constexpr int kUnderOrder = -50;
    // The canvas of damage numbers: over the field, under the hub's screens.
    static constexpr int kNumberCanvasOrder = 5;

    static void RegisterTemplates();
    // The canvases, pools and drop manager (the drop manager is also handed to
    // ResourcesMaster when it exists). Returns the effect canvas.
    static EffectCanvas* Ensure();
};

}  // namespace game
