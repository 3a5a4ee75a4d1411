#pragma once
// The field test world with the real hero in it: the hero object built as the game
// builds it, its hooks installed, a camera, a movement stick driven by test fingers
// and the drill table loaded.
#include <optional>

#include "core/masterdata/DrillTable.h"
#include "core/masterdata/EffectSeams.h"
#include "core/save/SaveSlot.h"
#include "core/ui/FrameHooks.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "field/hero/DoubleTapDetector.h"
#include "field/hero/FloatingJoystick.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroAtkManager.h"
#include "field/hero/HeroBuilder.h"
#include "field/hero/HeroHooks.h"
#include "field/hero/HeroImageChanger.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroSceneData.h"
#include "field/hero/HeroSeams.h"
#include "field/hero/HeroStatusManager.h"
#include "tests/field/FieldWorld.h"

namespace herotest {

// Counts the physics steps.
class StepCounter : public engine::Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class HeroWorld : public fieldtest::FieldWorld {
public:
    HeroWorld() : ui_(game), tweens_(game), input_(game, false) {
        engine::Screen::SetSize(540, 960);
        engine::SpriteLibrary::SetRoot(std::string(VELMORA_BINARY_DIR) + "/data");
        game::HeroSceneData::SetForTests(game::HeroSceneData{});
        // The plain tagged object of the field tests gives way to the real hero.
        FieldWorld::hero->SetTag("Untagged");
        engine::GameObject::Destroy(FieldWorld::hero);
        rm->drillTable = std::make_unique<game::DrillTable>();
        rm->drillTable->LoadPlainText(fieldtest::Table("drill"), "drill");
        auto* camObj = engine::GameObject::Create("Main Camera");
        camObj->SetTag("MainCamera");
        camera = camObj->AddComponent<engine::Camera>();
        camObj->transform().SetPosition({0, 0, -10});
        engine::GameObject::DontDestroyOnLoad(camObj);
        h = game::HeroBuilder::Build();
        game::HeroHooks::Install();
        game::EffectSeams::slot = &game::DrillSaveData::NowSlot;  // as the game's wiring does
        stick = game::HeroBuilder::BuildJoystick();
        counter = engine::GameObject::Create("Steps")->AddComponent<StepCounter>();
        game.RunFrames(1);
        h->HeroInit();
    }
    ~HeroWorld() {
        // Objects go while the systems they talk to still exist.
        game.world().DestroyAll();
        game::HeroHooks::Uninstall();
        game::EffectSeams::slot = nullptr;
        game::HeroSeams::ResetForTests();
        game::HeroSceneData::SetForTests(std::nullopt);
    }

    game::SaveSlot& slot() { return game::SaveModel::Instance()->GetNowSaveSlot(); }
    game::HeroStatusManager& status() { return *h->heroStatusManager; }
    game::HeroMoveManager& move() { return *h->heroMoveManager; }
    game::HeroImageChanger& image() { return *h->heroImageChanger; }
    game::HeroAtkManager& atk() { return *h->heroAtkManager; }
    engine::Vector3 heroPos() const { return h->gameObject()->transform().position(); }

    // A w x (h + g) field of empty cells, ready, with the hero on (x, y).
    void EmptyField(int w, int hgt, int x, int y, int g = 4) {
        IdleMap(w, hgt, g, false);
        for (int i = 0; i < w; ++i)
            for (int j = 0; j < hgt + g; ++j) sm().stoneParents.At(i, j) = game::StoneParent({i, j}, {i, j}, 1, -1, false);
        sm().isStoneInited = true;
        move().SetHeroPos(static_cast<float>(x), static_cast<float>(y));
    }
    // A plain block shown at (x, y).
    void ShownStone(int x, int y, int row = 0) {
        sm().stoneParents.At(x, y) = game::StoneParent({x, y}, {x, y}, 1, row, false);
        sm().stoneParents.At(x, y).CreateMyStone();
    }

    // A finger on the stick, pushed by (x, y) background radii from where it landed.
    void Push(float x, float y) {
        Release();
        engine::RectTransform* bg = stick->background.Get();
        engine::PointerEventData e;
        e.position = {270, 300};
        stick->OnPointerDown(e);
        engine::Rect r = bg->screenRect();
        engine::PointerEventData d;
        d.position = {e.position.x + x * r.width * 0.5f, e.position.y + y * r.height * 0.5f};
        stick->OnDrag(d);
    }
    void Release() {
        engine::PointerEventData e;
        stick->OnPointerUp(e);
    }
    // A tap on the screen (a touch that begins and ends).
    void Tap() {
        engine::Input::FeedPointerDown(9, {270, 300});
        game.RunFrames(1);
        engine::Input::FeedPointerUp(9, {270, 300});
        game.RunFrames(1);
    }

    engine::UiSystem ui_;
    engine::TweenSystem tweens_;
    engine::Input input_;
    engine::Camera* camera = nullptr;
    game::Hero* h = nullptr;
    game::FloatingJoystick* stick = nullptr;
    StepCounter* counter = nullptr;
};

}  // namespace herotest
