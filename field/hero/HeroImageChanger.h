#pragma once
// The hero's picture: facing from the movement stick, the walk frames, the weapon's pose
// and wobble, and the blinking invincibility after a revive.
#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/tween/Tween.h"

namespace game {

// The walk animation "CharacterAnim": a looping clip whose frame events call a function.
// Play(normalizedTime) jumps inside the clip; an event standing exactly there fires at
// the next advance.
class WalkAnimation {
public:
    float length = 0.6f;
    std::vector<float> events;

    void Play(float normalizedTime) { time_ = normalizedTime * length; }
    // Advances by dt and returns how many frame events passed.
    int Advance(float dt);
    float time() const { return time_; }

private:
    float time_ = 0.0f;
};

class HeroImageChanger : public engine::Component {
public:
    static constexpr int kDown = 0, kLeft = 3, kRight = 6, kUp = 9;

    WalkAnimation anim;
    engine::Ref<engine::SpriteRenderer> charaImage;
    engine::Ref<engine::SpriteRenderer> bukiImage;
    std::vector<engine::SpritePtr> charaImageList = std::vector<engine::SpritePtr>(12);
    int stateNumber = 0;
    int spriteNum = 0;
    std::array<int, 4> intList{1, 0, 1, 2};
    std::array<engine::Vector2, 4> bukiPosList{};
    float invincibleDuration = 2.0f;
    float blinkInterval = 0.08f;
    bool isInvincible = false;
    bool rotateClockwise = true;
    // The sorting order of the character picture; the weapon draws at this - 1 + its
    // pose's order.
    int baseSortingOrder = 101;
    float pixelsPerUnit = 32.0f;

    // The weapon's pose as last set (angle, order, position index).
    float bukiAngle() const;
    int bukiOrder() const { return bukiOrder_; }
    int bukiPosIndex() const { return bukiPosIndex_; }
    // Plays of the animation state (restarts on a change of facing).
    int animRestarts() const { return animRestarts_; }
    const engine::TweenPtr& blinkTween() const { return blink_; }

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SetCharacterImage(const std::string& imagePass);
    void ImageUpdate();
    void ChangeBukiImage(int addRotate, int orderNum, int posListNum);
    void Changer();
    void RotateSprite();
    void ChangeSkin(int skinNum);
    void PositionInit();
    engine::SpritePtr GetCurrentHeroImage() const;
    void SetState0();
    int GetStateNumber() const { return stateNumber; }
    void Revive();

private:
    void Pose(int facing);
    void LoadFrames(const std::string& path);
    int bukiOrder_ = 0;
    int bukiPosIndex_ = 0;
    int animRestarts_ = 0;
    engine::TweenPtr blink_;
};

}  // namespace game
