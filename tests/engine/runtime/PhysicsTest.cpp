/*
 * Runs a Game with a few colliders and checks which contact callbacks reach the components on the
 * colliding objects. A Listener turns callbacks into text lines, so one vector comparison covers
 * the kind of event, the partner's tag and the order. Objects are created after the Game, frames
 * are run so that contacts form, and then the recorded lines are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"

using namespace engine;

namespace {

struct Listener : Component {
    std::vector<std::string> events;
    void OnTriggerEnter2D(Collider2D* o) override { events.push_back("enter:" + o->gameObject()->tag()); }
    void OnTriggerExit2D(Collider2D* o) override { events.push_back("exit:" + o->gameObject()->tag()); }
    void OnCollisionEnter2D(Collider2D* o) override { events.push_back("hit:" + o->gameObject()->tag()); }
};

// Moves by a fixed amount per physics step, so the distance depends on steps and not on frames: 10
// steps of 0.5 cover 5 units.
struct Mover : Component {
    Vector3 step{};
    void FixedUpdate() override { transform().Translate(step); }
};

TEST(PhysicsTest, TriggerEnterAndExitWithTags) {
    Game game;
    GameObject* gate = GameObject::Create("gate");
    gate->SetTag("Gate");
    auto* box = gate->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    auto* gateEars = gate->AddComponent<Listener>();

    GameObject* hero = GameObject::Create("hero");
    hero->SetTag("Hero");
    hero->transform().SetPosition({-3, 0, 0});
    hero->AddComponent<CircleCollider2D>()->radius = 0.4f;
    auto* heroEars = hero->AddComponent<Listener>();
    auto* mover = hero->AddComponent<Mover>();
    mover->step = {0.5f, 0, 0};

    game.RunFrames(12);  // 10 fixed steps: from -3 to +2
    mover->step = {};
    EXPECT_EQ(gateEars->events, (std::vector<std::string>{"enter:Hero", "exit:Hero"}));
    EXPECT_EQ(heroEars->events, (std::vector<std::string>{"enter:Gate", "exit:Gate"}));
}

TEST(PhysicsTest, SolidPairsReportCollisionAndDisableEndsContact) {
    Game game;
    GameObject* a = GameObject::Create("a");
    a->SetTag("Wall");
    a->AddComponent<BoxCollider2D>();
    GameObject* b = GameObject::Create("b");
    b->SetTag("Hero");
    b->AddComponent<BoxCollider2D>();
    auto* ears = b->AddComponent<Listener>();
    game.RunFrames(3);
    // Three frames of lasting overlap give one line: an enter event marks the start of a contact
    // and is not repeated while it holds.
    EXPECT_EQ(ears->events, (std::vector<std::string>{"hit:Wall"}));

    GameObject* t = GameObject::Create("t");
    t->SetTag("Spot");
    t->AddComponent<BoxCollider2D>()->isTrigger = true;
    game.RunFrames(3);
    t->SetActive(false);
    // No frame runs between SetActive and this check, so the exit must be delivered inside
    // SetActive itself.
    EXPECT_EQ(ears->events, (std::vector<std::string>{"hit:Wall", "enter:Spot", "exit:Spot"}));
}

}  // namespace
