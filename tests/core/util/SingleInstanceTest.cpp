// The single instance of a manager: the first to wake is the instance and outlives a
// scene load when it asks; a later copy goes; the instance is none once destroyed.
#include <gtest/gtest.h>

#include "core/util/SingleInstance.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace {

// Uses the default claim: the holder survives scene loads, and a later copy destroys its whole
// object.
class Kept : public engine::Component, public game::SingleInstance<Kept> {
public:
    bool claimed = false;
    // ClaimInstance returns false to a later copy, which lets the component know that it does not
    // serve.
    void Awake() override { claimed = ClaimInstance(this); }
    // A later copy also gets here when it goes. The release acts only for the current holder, so
    // the first instance stays registered.
    void OnDestroy() override { ReleaseInstance(this); }
};

class SceneOnly : public engine::Component, public game::SingleInstance<SceneOnly> {
public:
    // The holder is left to go with its scene, and a later copy removes just this component,
    // leaving its object and anything else on it.
    void Awake() override { ClaimInstance(this, Keep::InItsScene, Later::DestroysItself); }
    void OnDestroy() override { ReleaseInstance(this); }
};

// A later copy that stays where it is and never serves.
class FirstServes : public engine::Component, public game::SingleInstance<FirstServes> {
public:
    bool claimed = false;
    void Awake() override { claimed = ClaimInstance(this, Keep::InItsScene, Later::StaysIdle); }
    void OnDestroy() override { ReleaseInstance(this); }
};

// Claims nothing when it wakes: the first living one is found when asked for.
class FoundOnUse : public engine::Component, public game::SingleInstance<FoundOnUse> {
public:
    static FoundOnUse* Instance() {
        // The base class is named on purpose: this function hides the inherited one, and an
        // unqualified call would recurse without end.
        if (FoundOnUse* f = SingleInstance::Instance()) return f;
        for (FoundOnUse* f : engine::World::Get().FindObjectsOfType<FoundOnUse>()) {
            // The loop leaves on its first pass. Adopting the component means that later calls
            // return at the line above without a search.
            AdoptInstance(f);
            return f;
        }
        return nullptr;
    }
    // Clears the stored pointer, so that the next call searches again instead of returning a
    // destroyed object.
    void OnDestroy() override { ReleaseInstance(this); }
};

TEST(SingleInstance, TheFirstIsTheInstanceALaterCopyGoesAndNoneAfterDestruction) {
    engine::Game game;
    game.world().RegisterScene("A", 0, [] {});
    game.world().RegisterScene("B", 1, [] {});
    game.world().LoadSceneImmediate("A");
    EXPECT_EQ(Kept::Instance(), nullptr);

    engine::GameObject* first = engine::GameObject::Create("First");
    Kept* k1 = first->AddComponent<Kept>();
    EXPECT_TRUE(k1->claimed);
    EXPECT_EQ(Kept::Instance(), k1);

    engine::GameObject* second = engine::GameObject::Create("Second");
    Kept* k2 = second->AddComponent<Kept>();
    // Read before a frame runs, because the copy and its object are gone after the next one.
    EXPECT_FALSE(k2->claimed);
    game.RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr) << "the later copy destroys its object";
    EXPECT_EQ(Kept::Instance(), k1);

    game.world().LoadSceneImmediate("B");
    game.RunFrames(1);
    EXPECT_EQ(Kept::Instance(), k1) << "kept across scene loads";

    engine::GameObject::Destroy(first);
    // Destroy takes effect as the game runs on, so a frame has to pass before the place is empty.
    game.RunFrames(1);
    EXPECT_EQ(Kept::Instance(), nullptr);
    // A new one may take the place.
    Kept* k3 = engine::GameObject::Create("Third")->AddComponent<Kept>();
    EXPECT_TRUE(k3->claimed);
    EXPECT_EQ(Kept::Instance(), k3);
    // Here no frame is needed: DestroyAll runs the release at once.
    game.world().DestroyAll();
    EXPECT_EQ(Kept::Instance(), nullptr);
}

TEST(SingleInstance, ASceneInstanceGoesWithItsSceneAndALaterCopyRemovesOnlyItself) {
    engine::Game game;
    game.world().RegisterScene("A", 0, [] {});
    game.world().RegisterScene("B", 1, [] {});
    game.world().LoadSceneImmediate("A");
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    SceneOnly* s1 = holder->AddComponent<SceneOnly>();
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->AddComponent<SceneOnly>();
    game.RunFrames(1);
    // The frame has removed the copy on "Other", while the first holder was not disturbed.
    EXPECT_EQ(SceneOnly::Instance(), s1);
    EXPECT_NE(engine::GameObject::Find("Other"), nullptr) << "only the component goes";
    EXPECT_EQ(other->GetComponent<SceneOnly>(), nullptr);

    // Loading B destroys "Holder" with scene A, and its OnDestroy frees the place.
    game.world().LoadSceneImmediate("B");
    game.RunFrames(1);
    EXPECT_EQ(SceneOnly::Instance(), nullptr);
}

TEST(SingleInstance, AnIdleLaterCopyStaysButNeverTakesThePlace) {
    engine::Game game;
    game.world().RegisterScene("A", 0, [] {});
    game.world().RegisterScene("B", 1, [] {});
    game.world().LoadSceneImmediate("A");
    engine::GameObject* first = engine::GameObject::Create("First");
    FirstServes* f1 = first->AddComponent<FirstServes>();
    engine::GameObject* second = engine::GameObject::Create("Second");
    FirstServes* f2 = second->AddComponent<FirstServes>();
    game.RunFrames(1);
    // Unlike in the other two policies, both components live on after the frame, and the flag is
    // what tells them apart.
    EXPECT_TRUE(f1->claimed);
    EXPECT_FALSE(f2->claimed);
    EXPECT_EQ(second->GetComponent<FirstServes>(), f2) << "the later copy is left alone";
    EXPECT_EQ(FirstServes::Instance(), f1);

    engine::GameObject::Destroy(first);
    game.RunFrames(1);
    // The claim is made in Awake alone, and the idle copy's Awake ran long before the place became
    // free.
    EXPECT_EQ(FirstServes::Instance(), nullptr) << "the idle copy does not step in";

    game.world().LoadSceneImmediate("B");
    game.RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr) << "not kept across scene loads";
}

TEST(SingleInstance, AManagerFoundOnFirstUseIsKeptUntilItGoes) {
    engine::Game game;
    game.world().RegisterScene("A", 0, [] {});
    game.world().LoadSceneImmediate("A");
    // With no such component in the world the search finds nothing, and null is a normal answer.
    EXPECT_EQ(FoundOnUse::Instance(), nullptr);
    engine::GameObject* first = engine::GameObject::Create("First");
    FoundOnUse* u1 = first->AddComponent<FoundOnUse>();
    // This first request does the adopting; merely adding the component registered nothing.
    EXPECT_EQ(FoundOnUse::Instance(), u1);
    FoundOnUse* u2 = engine::GameObject::Create("Second")->AddComponent<FoundOnUse>();
    EXPECT_EQ(FoundOnUse::Instance(), u1) << "found once, then kept";

    engine::GameObject::Destroy(first);
    game.RunFrames(1);
    // Only the second component is left to be found, so the result does not depend on the order of
    // the search.
    EXPECT_EQ(FoundOnUse::Instance(), u2) << "the next one is found when the first has gone";
    game.world().DestroyAll();
    EXPECT_EQ(FoundOnUse::Instance(), nullptr);
}

}  // namespace
