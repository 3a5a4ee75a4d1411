/*
 * Supplies the one shared set of replaceable functions the field calls through, built with its
 * defaults on first use.
 */
#include "field/stones/FieldHooks.h"

#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"

#ifdef VELMORA_HAVE_DEVICE
#include "engine/device/Device.h"
#endif

namespace game {

namespace {

FieldHooks MakeDefaults() {
    FieldHooks h;
    h.heroPosition = []() -> std::optional<engine::Vector3> {
        engine::GameObject* hero = engine::GameObject::FindWithTag("Hero");
        if (!hero) return std::nullopt;
        return hero->transform().position();
    };
    // Hero and camera are looked up separately, so either may be missing and the other still
    // moves; each keeps its own z.
    h.setHeroPos = [](float x, float y) {
        if (engine::GameObject* hero = engine::GameObject::FindWithTag("Hero")) {
            engine::Vector3 p = hero->transform().position();
            hero->transform().SetPosition({x, y, p.z});
        }
        if (engine::Camera* cam = engine::Camera::main()) {
            engine::Vector3 p = cam->transform().position();
            cam->transform().SetPosition({x, y, p.z});
        }
    };
#ifdef VELMORA_HAVE_DEVICE
    h.applicationVersion = [] { return engine::Device::ApplicationVersion(); };
    h.chosenLanguageJapanese = [] { return engine::Device::IsSystemLanguageJapanese(); };
#endif
    return h;
}

}  // namespace

FieldHooks& FieldHooks::Get() {
    static FieldHooks hooks = MakeDefaults();
    return hooks;
}

// Assigns into the same object, so a reference taken earlier from Get stays valid but sees the
// installed functions replaced.
void FieldHooks::Reset() { Get() = MakeDefaults(); }

}  // namespace game
