#pragma once
#include "field/stones/Stone.h"

namespace game {

class EnemyAtkManager;
enum class EffectCue;

// Enemies and bosses (Category above 9): hit with the hero's Attack, strike back next to
// him (EnemyAtkManager), raise the story rank when defeated.
class Stone_Enemy : public Stone {
public:
    static constexpr int BOSS = 10;
    static constexpr int ENEMY = 11;

    engine::Ref<engine::GameObject> atkSlider;
    engine::Ref<engine::SpriteRenderer> atkFill;

    void Init(StoneParent& parent) override;
    void AddDamage() override;
    void DestroyStone() override;
    void DisableStone() override;

    // The attack bar: shown or not, its value.
    void ShowAtkSlider(bool shown);
    void SetAtkSliderValue(float v);
    float atkSliderValue() const { return atkValue_; }
    bool atkSliderShown() const;

    // The story rank a defeat gives (a rank below the row's StoryRank becomes it).
    static void RaiseStoryRank(int storyRank);

private:
    // The scene data's effects for the moment, at this stone.
    void PlayCue(EffectCue cue);
    bool isBoss_ = false;
    float atkValue_ = 0.0f;
};

}  // namespace game
