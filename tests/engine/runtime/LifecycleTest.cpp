/*
 * Checks how objects and components live inside a running Game: callback order, activation,
 * parenting, scene loads, lookups, prefabs and fixed steps. Recorder components append their id
 * and the callback name to a log owned by the fixture, and the tests compare that log after direct
 * calls and after RunFrames. The difference between the two is the main point: activation calls
 * back at once, while Start, the updates, destruction and LoadScene wait for a frame. The fixture
 * must point g_log at its log before a Recorder is added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Prefab.h"

using namespace engine;

namespace {

// Set by the fixture for each test. Recorder writes through it without a null check, so a Recorder
// can be used only in tests built on RuntimeTest.
std::vector<std::string>* g_log = nullptr;

// Writes one entry such as "a:Awake" for each callback, which makes order, repeats and missing
// calls visible in a single vector comparison.
struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void Say(const char* what) { g_log->push_back(id + ":" + what); }
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void LateUpdate() override { Say("LateUpdate"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    std::vector<std::string> log;
    Game game;  // destroyed before log: its teardown still records OnDestroy
};

TEST_F(RuntimeTest, LifecycleRunsInOrderAndDestroyWaitsForEndOfFrame) {
    GameObject* g = GameObject::Create("a");
    auto* r = g->AddComponent<Recorder>("a");
    // Both callbacks have already run inside AddComponent, before a frame passes; Start waits for
    // the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    game.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
    log.clear();
    // These references do not keep their targets alive: they turn false once the object is gone,
    // where the raw pointers r and g would dangle.
    Ref<Recorder> ref(r);
    Ref<GameObject> gref(g);
    GameObject::Destroy(g);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(log.empty());
    game.RunFrames(1);
    // Marked as destroying: no more updates, then the end-of-frame callbacks.
    EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(gref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(RuntimeTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject* g = GameObject::Create("b");
    g->SetActive(false);
    // Adding a component to an inactive object calls nothing on it. Awake is put off until the
    // activation below, and frames run in between do not trigger it.
    g->AddComponent<Recorder>("b");
    EXPECT_TRUE(log.empty());
    game.RunFrames(2);
    EXPECT_TRUE(log.empty());
    g->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"b:Awake", "b:OnEnable"}));
    game.RunFrames(1);
    EXPECT_EQ(log.back(), "b:LateUpdate");
    log.clear();
    g->SetActive(false);
    // Deactivation alone gives OnDisable; OnDestroy belongs to destruction and must not appear
    // here.
    EXPECT_EQ(log, (std::vector<std::string>{"b:OnDisable"}));
}

TEST_F(RuntimeTest, ParentDeactivationReachesChildren) {
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", p);
    c->AddComponent<Recorder>("c");
    p->SetActive(false);
    // The child's own flag is untouched by its parent; the state in the hierarchy combines both.
    // That is why activating the parent again is enough to bring the child back.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(log.back(), "c:OnDisable");
    // Find skips objects that are inactive through a parent, not just those switched off
    // themselves.
    EXPECT_EQ(GameObject::Find("c"), nullptr);
    p->SetActive(true);
    EXPECT_EQ(GameObject::Find("c"), c);
}

TEST_F(RuntimeTest, DestroyingParentDestroysChildren) {
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", p);
    Ref<GameObject> rc(c);
    GameObject::Destroy(p);
    game.RunFrames(1);
    EXPECT_FALSE(rc);
    // The count covers parent and child, so zero shows that the world has let go of both and not
    // merely cleared the reference.
    EXPECT_EQ(game.world().objectCount(), 0u);
}

TEST_F(RuntimeTest, TransformKeepsOrResetsWorldPosition) {
    GameObject* p = GameObject::Create("p");
    p->transform().SetPosition({10, 5, 0});
    p->transform().SetLocalScale({2, 2, 1});
    GameObject* c = GameObject::Create("c");
    c->transform().SetPosition({12, 5, 0});
    // With true the world position is kept and the local one is worked out from the parent: (12 -
    // 10) / 2 = 1 on x.
    c->transform().SetParent(&p->transform(), true);
    EXPECT_FLOAT_EQ(c->transform().position().x, 12.0f);
    EXPECT_FLOAT_EQ(c->transform().localPosition().x, 1.0f);
    GameObject* d = GameObject::Create("d");
    d->transform().SetLocalPosition({1, 1, 0});
    // With false the local position is kept and the world one follows from the parent: 10 + 1 * 2
    // = 12 on x and 5 + 1 * 2 = 7 on y.
    d->transform().SetParent(&p->transform(), false);
    EXPECT_FLOAT_EQ(d->transform().position().x, 12.0f);
    EXPECT_FLOAT_EQ(d->transform().position().y, 7.0f);
    EXPECT_EQ(p->transform().childCount(), 2);
    // An index past the last child gives null instead of failing.
    EXPECT_EQ(p->transform().GetChild(5), nullptr);
    EXPECT_EQ(p->transform().Find("d"), &d->transform());
}

TEST_F(RuntimeTest, PersistentObjectsSurviveTwoSceneLoads) {
    int built = 0;
    std::vector<std::string> changes;
    game.world().RegisterScene("Title", 0, [&] { GameObject::Create("titleThing"); ++built; });
    game.world().RegisterScene("Load", 1, [&] { GameObject::Create("loadThing"); ++built; });
    game.world().AddSceneChangedListener([&](const std::string& n) { changes.push_back(n); });
    // Loads during the call, so the keeper is created in a scene that is already active.
    // LoadScene, used further down, only requests the change.
    game.world().LoadSceneImmediate("Title");
    GameObject* keep = GameObject::Create("keeper");
    GameObject::Create("keeperChild", keep);
    // Marking the parent is enough: the child is never marked itself and still has to survive both
    // loads.
    GameObject::DontDestroyOnLoad(keep);
    Ref<GameObject> title(GameObject::Find("titleThing"));
    game.world().LoadScene("Load");
    EXPECT_EQ(game.world().activeSceneName(), "Title");  // takes effect at the end of the frame
    game.RunFrames(1);
    EXPECT_EQ(game.world().activeSceneName(), "Load");
    EXPECT_EQ(game.world().activeSceneIndex(), 1);
    // Title is loaded again later and builds a new object of the same name, so this reference to
    // the first one is what shows that it was destroyed.
    EXPECT_FALSE(title);
    game.world().LoadScene("Title");
    game.RunFrames(1);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_NE(GameObject::Find("keeperChild"), nullptr);
    EXPECT_EQ(GameObject::Find("loadThing"), nullptr);
    EXPECT_NE(GameObject::Find("titleThing"), nullptr);
    // The builder runs on each load, not once for each scene: Title, Load and Title again make
    // three.
    EXPECT_EQ(built, 3);
    EXPECT_EQ(changes, (std::vector<std::string>{"Title", "Load", "Title"}));
}

TEST_F(RuntimeTest, FindByTypeAndTagSeeActiveObjectsOnly) {
    GameObject* a = GameObject::Create("a");
    a->SetTag("Hero");
    a->AddComponent<Recorder>("a");
    GameObject* b = GameObject::Create("b");
    b->SetTag("Hero");
    b->AddComponent<Recorder>("b");
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Hero").size(), 1u);
    EXPECT_EQ(game.world().FindObjectsOfType<Recorder>().size(), 1u);
    // Passing true includes components on inactive objects, which the default leaves out.
    EXPECT_EQ(game.world().FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(RuntimeTest, PrefabBuildsUnderParent) {
    // The builder receives the parent and must return the root of what it made. Instantiate looks
    // it up by name and returns null for a name that was never registered.
    Prefabs::Register("row", [](GameObject* parent) {
        GameObject* g = GameObject::Create("row", parent);
        GameObject::Create("label", g);
        return g;
    });
    GameObject* list = GameObject::Create("list");
    for (int i = 0; i < 3; ++i) Prefabs::Instantiate("row", list);
    EXPECT_EQ(list->transform().childCount(), 3);
    // A slash steps down one level, so this finds the label inside a row and not a direct child of
    // the list.
    EXPECT_NE(list->transform().Find("row/label"), nullptr);
    EXPECT_EQ(Prefabs::Instantiate("missing", list), nullptr);
}

TEST_F(RuntimeTest, FixedStepsFollowTheTimeScale) {
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    game.RunFrames(60);  // one second: 50 fixed steps of 0.02 s
    EXPECT_EQ(c->fixed, 50);
    c->fixed = 0;
    Time::SetTimeScale(0.05f);
    // Each frame adds only 0.05 / 60, about 0.00083 s, so a step of 0.02 s falls due about every
    // 24 frames. The unused time has to be carried from frame to frame for the count to reach 10.
    game.RunFrames(240);  // four real seconds are 0.2 scaled seconds: 10 steps
    EXPECT_EQ(c->fixed, 10);
    EXPECT_NEAR(Time::deltaTime(), 0.05f / 60.0f, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60.0f, 1e-6);
}

}  // namespace
