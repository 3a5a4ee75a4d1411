// The fishing spots and the gate are touched by a one-cell hero on the open ring the
// controller clears around their solid cores, through the physics triggers.
#include "FieldWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "field/map/FishingPoint.h"

using namespace game;
using fieldtest::FieldWorld;

namespace {

// Counts the hero's entries into the trigger of the object it is put on.
class TouchProbe : public engine::Component {
public:
    int touches = 0;
    void OnTriggerEnter2D(engine::Collider2D* other) override {
        if (other && other->gameObject()->CompareTag("Hero")) ++touches;
    }
};

// The hero as the field moves him: a one-cell body over the cell [x, x + 1) x [y, y + 1).
void GiveHeroABody(FieldWorld& w) {
    auto* body = w.hero->AddComponent<engine::BoxCollider2D>();
    body->size = {1, 1};
    body->offset = {0.5f, 0.5f};
}

// Puts the hero far away, then on the cell, a few frames each (physics steps at its own
// fixed rate): whether that entry touched (counted by touches()).
template <class Touches>
bool TouchesAt(FieldWorld& w, engine::Vector2Int cell, Touches touches) {
    w.PutHero(cell.x, cell.y + 100);
    w.game.RunFrames(3);
    int before = touches();
    w.PutHero(cell.x, cell.y);
    w.game.RunFrames(3);
    return touches() > before;
}

}  // namespace

TEST(MapObjectTriggers, TheFishingSpotIsTouchedFromEveryCellOfItsOpenRingOnly) {
    FieldWorld w;
    int touched = 0;
    FieldHooks::Get().fishingPointTouched = [&touched](int) { ++touched; };
    w.EnterMap(1);  // one fishing spot
    GiveHeroABody(w);
    auto spots = engine::World::Get().FindObjectsOfType<FishingPoint>();
    ASSERT_EQ(spots.size(), 1u);
    engine::Vector2Int p = spots[0]->status.fishingPosition;
    auto count = [&touched] { return touched; };
    for (engine::Vector2Int c : StoneManager::GetBorderPositions(p.x, p.y, 3)) {
        ASSERT_EQ(w.sm().stoneParents.At(c.x, c.y).aliveStatusInt, 2) << "the ring is open";
        EXPECT_TRUE(TouchesAt(w, c, count)) << "ring cell " << c.x << "," << c.y;
    }
    for (engine::Vector2Int c : StoneManager::GetBorderPositions(p.x, p.y, 4)) {
        EXPECT_FALSE(TouchesAt(w, c, count)) << "cell " << c.x << "," << c.y << " beyond the ring";
    }
}

TEST(MapObjectTriggers, TheGateIsTouchedFromEveryCellOfItsOpenRingOnly) {
    FieldWorld w;
    w.EnterMap(0);
    GiveHeroABody(w);
    engine::GameObject* gate = engine::GameObject::Find("GatePoint");
    ASSERT_NE(gate, nullptr);
    auto* probe = gate->AddComponent<TouchProbe>();
    auto count = [probe] { return probe->touches; };
    const engine::Vector2Int g{MapMaster::GATE_X, 500 - MapMaster::GATE_DEPTH};
    for (engine::Vector2Int c : StoneManager::GetBorderPositions(g.x, g.y, 2)) {
        ASSERT_EQ(w.sm().stoneParents.At(c.x, c.y).aliveStatusInt, 2) << "the ring is open";
        EXPECT_TRUE(TouchesAt(w, c, count)) << "ring cell " << c.x << "," << c.y;
    }
    for (engine::Vector2Int c : StoneManager::GetBorderPositions(g.x, g.y, 3)) {
        EXPECT_FALSE(TouchesAt(w, c, count)) << "guard stone cell " << c.x << "," << c.y;
    }
}
