#pragma once
// The look and facing of an NPC: a sheet of 12 pictures (4 facings by 3 frames) under
// "NPC/" + npcImageName, shown by the child "NPCImage"; the walk cycle advances on
// Changer(). When the hero's body touches it, it turns towards him and calls
// HitedHero(). The behaviour components beside it decide what talking does.
#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace game {

class NPC : public engine::Component {
public:
    static inline const std::string IMAGE_PASS_NAME = "NPC/";
    static inline const std::string DEFAULT_IMAGE = "001";
    static constexpr int SHEET_SIZE = 12;
    // The sheets are drawn like the hero's: 32 pixels a cell.
    static constexpr float PIXELS_PER_UNIT = 32.0f;
    // Seconds between two steps of the walk cycle (the scene's animation).
    static constexpr float CHANGE_INTERVAL = 0.25f;
    // An NPC turned towards the hero faces its own way again once the talk is over
    // (TalkCallBack), or after this long when no talk opened (StateInit).
    static constexpr float NO_TALK_SECONDS = 1.0f;

    std::string npcImageName;
    int defaultStateNumber = 0;
    std::vector<engine::SpritePtr> charaImageList;
    engine::Ref<engine::SpriteRenderer> sp;
    int spriteNum = 0;
    int stateNumber = 0;
    static constexpr std::array<int, 4> intList{1, 0, 1, 2};

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(engine::Collider2D* other) override;

    void StateInit() { stateNumber = defaultStateNumber; }
    virtual void HitedHero() {}
    virtual void TalkCallBack() { stateNumber = defaultStateNumber; }
    void Changer();

    // Angle in degrees from p1 to p2.
    static float GetAim(engine::Vector2 p1, engine::Vector2 p2);
    // The facing towards a hero seen at angle a: (-135, -45) down 0, at most -135 or at
    // least 135 left 3, (45, 135) up 9, [-45, 45] right 6.
    static int FacingForAngle(float a);
    // The sheet's name: empty, or a sheet of fewer than 12 pictures, gives "001".
    static std::string SheetName(const std::string& name);
    // A facing at rest outside 0, 3, 6, 9 becomes 0.
    static int ValidFacing(int state);

    // Turned towards the hero and waiting for the talk to end.
    bool facingHero() const { return facingHero_; }

private:
    // The turn back after a talk (see NO_TALK_SECONDS).
    void WatchTalk();

    float changeTimer_ = 0.0f;
    bool facingHero_ = false;
    bool talkSeen_ = false;
    float facingSeconds_ = 0.0f;
};

}  // namespace game
