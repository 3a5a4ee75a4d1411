// The shared shape of points and NPCs: placement once the field is ready, the nearness
// latch, and nothing near while the hero is dead.
#include "../FieldWorld.h"
#include "field/npc/FieldPoint.h"

using namespace game;
using fieldtest::FieldWorld;

namespace {

// A point at (W / 2 + 0.5, R + 0.4), like the NPCs on the surface, counting its actions.
class ProbePoint : public FieldPoint {
public:
    int actions = 0;
    int placements = 0;
    bool keep = true;

protected:
    bool KeepOnStart() override { return keep; }
    std::optional<engine::Vector2> PlacePosition(int halfW, int rows) override {
        ++placements;
        return engine::Vector2{halfW + 0.5f, rows + 0.4f};
    }
    void OnHeroNear() override { ++actions; }
};

struct PointWorld {
    FieldWorld w;
    ProbePoint* point = nullptr;
    engine::Ref<engine::GameObject> obj;

    explicit PointWorld(bool keep = true) {
        w.IdleMap(21, 30, 4);  // W / 2 = 10, R = 34
        auto* go = engine::GameObject::Create("Probe");
        go->transform().SetPosition({-50, -50, 0});
        point = go->AddComponent<ProbePoint>();
        point->keep = keep;
        obj = go;
    }
    void Ready() { w.sm().isStoneInited = true; }
    void HeroAt(float x, float y) { w.hero->transform().SetPosition({x, y, 0}); }
};

}  // namespace

TEST(FieldPoint, WaitsForTheFieldThenStandsOnceAtItsPlace) {
    PointWorld p;
    p.w.game.RunFrames(5);
    EXPECT_FALSE(p.point->placed());
    EXPECT_EQ(p.point->transform().position().x, -50.0f) << "not moved before the field is ready";
    p.Ready();
    p.w.game.RunFrames(2);
    ASSERT_TRUE(p.point->placed());
    EXPECT_EQ(p.point->transform().position().x, 10.5f);
    EXPECT_EQ(p.point->transform().position().y, 34.4f);
    // Moved by someone else afterwards, it stays there: the placement ran once.
    p.point->transform().SetPosition({3, 3, 0});
    p.w.game.RunFrames(3);
    EXPECT_EQ(p.point->placements, 1);
    EXPECT_EQ(p.point->transform().position().x, 3.0f);
}

TEST(FieldPoint, ReachFromTheTopRowAndTheLatch) {
    PointWorld p;
    p.Ready();
    p.HeroAt(0, 0);
    p.w.game.RunFrames(2);
    struct Case {
        float dx;  // hero's offset from the point's column, on the top row (R - 1)
        bool near;
    };
    // The point stands 1.4 above the top row: 0.5 aside is 1.4866, 1.5 aside 2.05.
    for (Case c : {Case{0.5f, true}, Case{-0.5f, true}, Case{1.5f, false}, Case{0.0f, true}}) {
        p.HeroAt(10.5f + c.dx, 33);
        EXPECT_EQ(p.point->IsHeroNear(), c.near) << "dx " << c.dx;
    }
    // Standing still next to it fires the action once.
    p.point->isHit = false;
    p.HeroAt(11, 33);
    p.w.game.RunFrames(10);
    EXPECT_EQ(p.point->actions, 1);
    EXPECT_TRUE(p.point->isHit);
    // 1.6 away clears the latch; back again fires once more.
    p.HeroAt(12.1f, 34.4f);
    p.w.game.RunFrames(2);
    EXPECT_FALSE(p.point->isHit);
    p.HeroAt(11, 33);
    p.w.game.RunFrames(3);
    EXPECT_EQ(p.point->actions, 2);
}

TEST(FieldPoint, ADeadHeroReachesNothingAndKeepsTheLatch) {
    PointWorld p;
    p.Ready();
    bool dead = true;
    FieldHooks::Get().heroIsDead = [&dead] { return dead; };
    p.HeroAt(11, 33);
    p.w.game.RunFrames(5);
    EXPECT_EQ(p.point->actions, 0) << "dead next to the point";
    dead = false;
    p.w.game.RunFrames(2);
    EXPECT_EQ(p.point->actions, 1);
    // Dead far away: the latch stays set, so coming back alive fires nothing new.
    dead = true;
    p.HeroAt(0, 0);
    p.w.game.RunFrames(2);
    EXPECT_TRUE(p.point->isHit);
    dead = false;
    p.HeroAt(11, 33);
    p.w.game.RunFrames(2);
    EXPECT_EQ(p.point->actions, 1);
}

TEST(FieldPoint, APointNotKeptRemovesItselfWhenItStarts) {
    PointWorld p(false);
    p.Ready();
    p.w.game.RunFrames(2);
    EXPECT_FALSE(p.obj.Get());
}
