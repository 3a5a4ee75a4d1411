// Console demo of the runtime until the presentation layer exists: a few objects,
// a routine and a trigger, run for two seconds of fake time.
#include <spdlog/spdlog.h>

#include "engine/physics/Physics2D.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"

namespace {

struct Walker : engine::Component {
    void FixedUpdate() override { transform().Translate({0.1f, 0, 0}); }
    void OnTriggerEnter2D(engine::Collider2D* other) override {
        spdlog::info("frame {}: walker reached {}", engine::Time::frameCount(), other->gameObject()->name());
    }
};

struct Ticker : engine::Component {
    void Start() override { StartRoutine(Tick()); }
    static engine::Routine Tick() {
        for (int i = 0; i < 4; ++i) {
            co_await engine::WaitSeconds(0.5f);
            spdlog::info("tick {} at {:.2f} s", i, engine::Time::time());
        }
    }
};

}  // namespace

int main() {
    engine::InitLogging("");
    engine::Game game;
    game.world().RegisterScene("Demo", 0, [] {
        auto* walker = engine::GameObject::Create("walker");
        walker->AddComponent<engine::BoxCollider2D>();
        walker->AddComponent<Walker>();
        auto* goal = engine::GameObject::Create("goal");
        goal->transform().SetPosition({5, 0, 0});
        goal->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
        engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    });
    game.world().LoadSceneImmediate("Demo");
    game.Advance(2.0);
    spdlog::info("ran {} frames", engine::Time::frameCount());
    return 0;
}
