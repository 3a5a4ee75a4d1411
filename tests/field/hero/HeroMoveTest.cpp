// Movement on the grid, the bump test, double taps, the camera and facing.
#include <cmath>

#include "engine/tween/Tweens.h"
#include "tests/field/hero/HeroWorld.h"

using namespace game;
using herotest::HeroWorld;

namespace {

// Runs frames until the hero stands still on a cell (or the time runs out).
void RunUntilStill(HeroWorld& w, double seconds = 2.0) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && (w.move().isMoving() || i < 2); ++i) w.game.RunFrames(1);
}

}  // namespace

TEST(HeroMove, SpeedCurve) {
    struct Case {
        float spd;
        bool item;
        float cells;
    };
    const Case cases[] = {
        {0, false, 5.0f},
        {100, false, 7.5f},
        {600, false, 20.0f},
        {601, false, 20.005175f},
        {1200, false, 22.15361f},
        {15000, false, 30.0f},
        {-1000, false, 5.0f},
        {400, true, 19.5f},
        {600, true, 20.0f},
        {601, true, 20.82034f},
        {100000, true, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.spd) + (c.item ? " with the item" : ""));
        EXPECT_FLOAT_EQ(HeroMoveManager::SpeedFor(c.spd, c.item), c.cells);
    }
    // The slot's speed item counts.
    HeroWorld w;
    w.slot().kakinItemKouka[12] = 1;
    w.move().SetMoveSpeed(400);
    EXPECT_FLOAT_EQ(w.move().GetHeroMoveSpeed(), 19.5f);
    EXPECT_FLOAT_EQ(w.move().nowMoveSpeed, 19.5f);
}

TEST(HeroMove, WalksOneCellAtATimeWithTheStick) {
    HeroWorld w;
    w.EmptyField(30, 30, 10, 10);
    w.move().SetMoveSpeed(600);  // 20 cells a second
    // Held, he walks cell after cell: half a second at 20 cells a second is about 10.
    w.Push(1, 0);
    w.game.Advance(0.5);
    w.Release();
    RunUntilStill(w);
    EXPECT_GE(w.heroPos().x, 19.0f);
    EXPECT_LE(w.heroPos().x, 21.0f);
    EXPECT_EQ(w.heroPos().y, 10.0f);
    EXPECT_EQ(w.heroPos().x, std::round(w.heroPos().x));
    w.move().SetHeroPos(11, 10);
    w.Push(1, 0);
    for (int i = 0; i < 30 && !w.move().isMoving(); ++i) w.game.RunFrames(1);
    w.Release();  // mid-step: he still reaches the cell, then stops
    RunUntilStill(w);
    EXPECT_EQ(w.heroPos(), (engine::Vector3{12, 10, 0}));
    w.move().SetHeroPos(12, 10);
    struct Dir {
        float x, y;
        engine::Vector3 to;
    };
    const Dir dirs[] = {{-1, 0, {11, 10, 0}}, {0, 1, {11, 11, 0}}, {0, -1, {11, 10, 0}}, {0.9f, 0.2f, {12, 10, 0}}};
    for (const Dir& d : dirs) {
        w.Push(d.x, d.y);
        for (int i = 0; i < 30 && !w.move().isMoving(); ++i) w.game.RunFrames(1);
        w.Release();
        RunUntilStill(w);
        EXPECT_EQ(w.heroPos(), d.to) << d.x << "," << d.y;
    }
    // The camera stands on the camera point; a shake stays in its own offset.
    w.camera->shakeOffset = {0.3f, 0.2f, 0};
    w.game.RunFrames(3);
    EXPECT_EQ(w.camera->transform().position(), (engine::Vector3{12.5f, 10.5f, -10.0f}));
    EXPECT_EQ(w.camera->shakeOffset, (engine::Vector3{0.3f, 0.2f, 0}));
}

TEST(HeroMove, ThreePhysicsStepsACellAt20CellsASecond) {
    HeroWorld w;
    w.EmptyField(30, 30, 10, 10);
    w.move().SetMoveSpeed(600);
    w.move().targetPosition = {11, 10, 0};
    w.move().SetIsMoving(true);
    const int start = w.counter->steps;
    while (w.move().isMoving() && w.counter->steps - start < 20) w.game.RunFrames(1);
    EXPECT_EQ(w.counter->steps - start, 3);
    EXPECT_EQ(w.heroPos(), (engine::Vector3{11, 10, 0}));
}

TEST(HeroMove, BumpsTargetsAndTheirClearing) {
    HeroWorld w;
    w.EmptyField(30, 30, 10, 10);
    w.move().SetMoveSpeed(600);
    w.ShownStone(11, 10);
    // Walking into a shown stone does not move the hero: it becomes the one target.
    w.Push(1, 0);
    w.game.RunFrames(10);
    EXPECT_EQ(w.heroPos(), (engine::Vector3{10, 10, 0}));
    EXPECT_EQ(w.atk().targetStoneParentList(), (std::vector<engine::Vector2Int>{{11, 10}}));
    // Pushing again keeps the same single target.
    w.game.RunFrames(10);
    EXPECT_EQ(w.atk().targetStoneParentList().size(), 1u);
    // A diagonal (0.25, 0.25) is beyond the dead zone but neither axis is: no step, no target.
    w.Push(0.25f, 0.25f);
    w.game.RunFrames(5);
    EXPECT_EQ(w.heroPos(), (engine::Vector3{10, 10, 0}));
    EXPECT_TRUE(w.atk().targetStoneParentList().empty());
    // A solid cell keeps the target.
    w.Push(1, 0);
    w.game.RunFrames(5);
    ASSERT_EQ(w.atk().targetStoneParentList().size(), 1u);
    w.sm().SetDontDestroyBlock(10, 11);
    w.Push(0, 1);
    w.game.RunFrames(5);
    EXPECT_EQ(w.atk().targetStoneParentList().size(), 1u);
    EXPECT_EQ(w.heroPos(), (engine::Vector3{10, 10, 0}));
    // A big stone is targeted by its origin.
    w.Release();
    w.move().SetHeroPos(20, 20);
    w.sm().CreateBigStoneParent(21, 19, 2, 0);
    w.sm().GetParent(21, 19)->CreateMyStone();
    w.Push(1, 0);
    w.game.RunFrames(5);
    EXPECT_EQ(w.atk().targetStoneParentList(), (std::vector<engine::Vector2Int>{{21, 19}}));
    // Placing the hero clears the targets.
    w.move().SetHeroPos(5, 5);
    EXPECT_TRUE(w.atk().targetStoneParentList().empty());
    // The grid's edge clears them too.
    w.Release();
    w.move().SetHeroPos(0, 5);
    w.ShownStone(1, 5);
    w.Push(1, 0);
    w.game.RunFrames(5);
    ASSERT_EQ(w.atk().targetStoneParentList().size(), 1u);
    w.Push(-1, 0);
    w.game.RunFrames(5);
    EXPECT_TRUE(w.atk().targetStoneParentList().empty());
    EXPECT_EQ(w.heroPos(), (engine::Vector3{0, 5, 0}));
    // A stone whose object is not shown can be walked into.
    w.Release();
    w.sm().stoneParents.At(1, 5).ClearStone();
    w.Push(1, 0);
    for (int i = 0; i < 30 && !w.move().isMoving(); ++i) w.game.RunFrames(1);
    w.Release();
    RunUntilStill(w);
    EXPECT_EQ(w.heroPos(), (engine::Vector3{1, 5, 0}));
}

TEST(HeroMove, TargetsGoWhenTheGridIsReplaced) {
    HeroWorld w;
    w.EmptyField(30, 30, 10, 10);
    w.ShownStone(11, 10);
    w.Push(1, 0);
    w.game.RunFrames(5);
    ASSERT_EQ(w.atk().targetStoneParentList().size(), 1u);
    w.Release();
    // A new field is built: the targets named cells of the old one.
    w.sm().CreateMap(w.sm().currentMap.Get());
    EXPECT_TRUE(w.atk().targetStoneParentList().empty());
    EXPECT_TRUE(w.atk().TargetStones().empty());
}

TEST(HeroMove, DoubleTapsStepInTheFacing) {
    HeroWorld w;
    w.EmptyField(30, 30, 10, 10);
    w.move().SetMoveSpeed(600);
    w.image().SetState0();
    w.image().stateNumber = HeroImageChanger::kRight;
    w.h->tapDetector->heroCurrentState = HeroImageChanger::kRight;
    w.game.RunFrames(30);  // clear of time 0
    // Two taps under 0.2 s with one facing: one step right.
    w.Tap();
    w.Tap();
    EXPECT_EQ(w.h->tapDetector->doubleTaps(), 1);
    RunUntilStill(w);
    EXPECT_EQ(w.heroPos(), (engine::Vector3{11, 10, 0}));
    // Two taps far apart: nothing.
    w.game.RunFrames(30);
    w.Tap();
    w.game.RunFrames(20);
    w.Tap();
    EXPECT_EQ(w.h->tapDetector->doubleTaps(), 1);
    // A turn between the taps: no step.
    w.game.RunFrames(30);
    w.Tap();
    w.image().stateNumber = HeroImageChanger::kUp;
    w.game.RunFrames(1);
    w.Tap();
    EXPECT_EQ(w.h->tapDetector->doubleTaps(), 1);
    // A stick held beyond the dead zone cancels the pending tap.
    w.game.RunFrames(30);
    w.ShownStone(12, 10);  // so the push itself moves nothing
    w.image().stateNumber = HeroImageChanger::kRight;
    w.h->tapDetector->heroCurrentState = HeroImageChanger::kRight;
    w.Tap();
    EXPECT_GT(w.h->tapDetector->lastTapTime, 0.0f);
    w.Push(1, 0);
    w.game.RunFrames(3);
    EXPECT_FLOAT_EQ(w.h->tapDetector->lastTapTime, 0.0f);
    EXPECT_EQ(w.atk().targetStoneParentList(), (std::vector<engine::Vector2Int>{{12, 10}}));
    w.Release();
    w.game.RunFrames(1);
    // A double tap toward the target stone keeps it and does not step.
    w.game.RunFrames(30);
    w.Tap();
    w.Tap();
    EXPECT_EQ(w.h->tapDetector->doubleTaps(), 2);
    RunUntilStill(w);
    EXPECT_EQ(w.heroPos(), (engine::Vector3{11, 10, 0}));
    // (The next physics step without input clears the target again.)
    w.move().TryDoubleTapMove();
    EXPECT_EQ(w.atk().targetStoneParentList(), (std::vector<engine::Vector2Int>{{12, 10}}));
    EXPECT_FALSE(w.move().isMoving());
}

TEST(HeroImage, FacingFromTheStickAndTheWeaponPose) {
    HeroWorld w;
    w.EmptyField(30, 30, 10, 10);
    // After the skin is set the weapon shows (-134, 0, 0).
    EXPECT_FLOAT_EQ(w.image().bukiAngle(), -134.0f);
    EXPECT_EQ(w.image().bukiOrder(), 0);
    EXPECT_EQ(w.image().bukiPosIndex(), 0);
    ASSERT_EQ(w.image().charaImageList.size(), 12u);
    struct Case {
        float x, y;
        int state;
        float angle;
        int order;
        int pos;
    };
    const Case cases[] = {
        {1, 0, 6, -134, 2, 2},
        {-1, 0, 3, -315, 0, 1},
        {0, 1, 9, -45, 0, 3},
        {0, -1, 0, -224, 0, 0},
        {0.5f, 0.5f, 9, -45, 0, 3},
        {0.5f, -0.5f, 0, -224, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        w.Push(c.x, c.y);
        w.image().ImageUpdate();
        EXPECT_EQ(w.image().stateNumber, c.state);
        EXPECT_FLOAT_EQ(w.image().bukiAngle(), c.angle);
        EXPECT_EQ(w.image().bukiOrder(), c.order);
        EXPECT_EQ(w.image().bukiPosIndex(), c.pos);
        // In front of the hero only facing right.
        EXPECT_EQ(w.image().bukiImage->sortingOrder > w.image().charaImage->sortingOrder, c.state == 6);
    }
    // No input keeps facing and pose; a change of facing restarts the walk animation.
    w.Push(1, 0);
    w.image().ImageUpdate();
    const int restarts = w.image().animRestarts();
    w.Release();
    w.image().ImageUpdate();
    EXPECT_EQ(w.image().stateNumber, 6);
    EXPECT_FLOAT_EQ(w.image().bukiAngle(), -134.0f);
    EXPECT_EQ(w.image().animRestarts(), restarts);
    // Walk frames: stateNumber + (1, 0, 1, 2), the weapon wobbling by 5 degrees.
    w.image().spriteNum = 0;
    w.image().rotateClockwise = true;
    w.image().Changer();
    EXPECT_EQ(w.image().charaImage->sprite, w.image().charaImageList[7]);
    EXPECT_FLOAT_EQ(w.image().bukiAngle(), -129.0f);
    w.image().Changer();
    EXPECT_EQ(w.image().charaImage->sprite, w.image().charaImageList[6]);
    EXPECT_FLOAT_EQ(w.image().bukiAngle(), -134.0f);
    // Facing down on a map change.
    w.image().SetState0();
    EXPECT_EQ(w.image().GetStateNumber(), 0);
    EXPECT_FLOAT_EQ(w.image().bukiAngle(), -224.0f);
    EXPECT_EQ(w.image().GetCurrentHeroImage(), w.image().charaImageList[1]);
}
