/*
 * Builds the small game that the UI tests run in and undoes its global effects afterwards. SetUp
 * points the frame hooks at the fixture's own save data and counters, installs a recording sound
 * backend, and creates the sound manager and back key. A test that needs the shared dialogs then
 * calls MakeHub, and sounds are checked by asking the recorder how often a clip was played.
 */
#include "FrameFixture.h"

#include "core/ui/BackHomePanel.h"
#include "engine/runtime/Prefab.h"

namespace game::testing {

void FrameFixture::SetUp() {
    FrameHooks::ResetForTests();
    CommonCanvas::SetSomeThingPanelOpenForTests(false);
    sound = std::make_shared<RecordingSoundBackend>();
    // Installed before the SoundManager is added below, so the recorder is already the default
    // when that component starts.
    SoundManager::SetDefaultBackend(sound);
    auto& world = game.world();
    for (const auto& [name, index] : std::vector<std::pair<std::string, int>>{
             {"Title", 0}, {"Prologue", 1}, {"Load", 2}, {"Map0", 3}, {"Map12", 4}}) {
        world.RegisterScene(name, index, [] {});
    }
    world.LoadSceneImmediate("Title");
    // The factory hands the panel back inactive, so creating it does not yet show it.
    engine::Prefabs::Register("BackHomePanel", [](engine::GameObject* parent) {
        auto* go = engine::GameObject::Create("BackHomePanel", parent);
        go->AddComponent<BackHomePanel>();
        go->SetActive(false);
        return go;
    });
    // The hooks capture this and hand out addresses of fixture members, so they must be cleared
    // before the fixture is destroyed; TearDown does that.
    FrameHooks::nowSaveSlot = [this] { return &slot; };
    FrameHooks::commonSaveData = [this] { return &common; };
    FrameHooks::showJoystick = [this](bool shown) { joystickShown = shown; };
    FrameHooks::joystickPointUp = [this] { ++joystickReleases; };

    auto* sm = engine::GameObject::Create("SoundManager");
    sm->SetTag("SoundManager");
    auto* s = sm->AddComponent<SoundManager>();
    s->tables = SoundTables{};  // numbered test clips instead of the staged ones
    // Clip names carry their table index, system0 to system19 and long0 to long18, so that the
    // count functions below can rebuild a name from its number.
    for (int i = 0; i < 20; ++i) s->tables.SystemSE.push_back("system" + std::to_string(i));
    for (int i = 0; i < 19; ++i) s->tables.LongSE.push_back("long" + std::to_string(i));
    auto* bk = engine::GameObject::Create("AndroidBackKey");
    backKey = bk->AddComponent<AndroidBackKey>();
    game.RunFrames(1);
}

// Resets what outlives a test: the hooks, the default backend and the panel-open flag. The game is
// a member and goes later, with the fixture itself.
void FrameFixture::TearDown() {
    FrameHooks::ResetForTests();
    SoundManager::SetDefaultBackend(nullptr);
    CommonCanvas::SetSomeThingPanelOpenForTests(false);
}

// SetUp does not call this, so hub and the dialog pointers stay null until a test does. Each
// dialog gets its component first and is then switched off, so all four start closed, with the hub
// holding pointers to them.
void FrameFixture::MakeHub() {
    auto* root = engine::GameObject::Create("CommonCanvas");
    hub = root->AddComponent<CommonCanvas>();
    auto* parent = engine::GameObject::Create("PanelParent", root);
    hub->parentObject = parent;
    auto* ad = engine::GameObject::Create("AdFrame", root);
    hub->adFrame = ad;

    auto* yn = engine::GameObject::Create("YesNoPanel", root);
    yesNo = yn->AddComponent<YesNoPanel>();
    yn->SetActive(false);
    hub->yesNoPanel = yesNo;
    auto* cp = engine::GameObject::Create("CautionPanel", root);
    caution = cp->AddComponent<CautionPanel>();
    cp->SetActive(false);
    hub->cautionPanel = caution;
    auto* tw = engine::GameObject::Create("TextWindowPanel", root);
    auto* bg = engine::GameObject::Create("TextBG", tw);
    window = tw->AddComponent<TextWindowPanel>();
    window->textBG = bg;
    tw->SetActive(false);
    hub->textWindowPanel = window;
    auto* pp = engine::GameObject::Create("ProgressPanel", root);
    progress = pp->AddComponent<ProgressPanel>();
    pp->SetActive(false);
    hub->progressPanel = progress;
    game.RunFrames(1);
}

void FrameFixture::LoadScene(const std::string& name) {
    game.world().LoadScene(name);
    // Unlike LoadSceneImmediate in SetUp, the change is only requested above; this frame lets it
    // take place before the test goes on.
    game.RunFrames(1);
}

int FrameFixture::SystemSeCount(int n) const { return sound->CountOf(SoundChannel::System, "system" + std::to_string(n)); }
int FrameFixture::LongSeCount(int n) const { return sound->CountOf(SoundChannel::Long, "long" + std::to_string(n)); }

}  // namespace game::testing
