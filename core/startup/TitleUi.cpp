/*
 * Gives the title's panels null-tolerant access to the sound manager, the back key and the scene
 * loader. Without a sound manager or back key the calls do nothing, so panels need no checks of
 * their own.
 */
#include "core/startup/TitleUi.h"

#include "core/audio/SoundManager.h"
#include "core/ui/AndroidBackKey.h"
#include "engine/runtime/World.h"

namespace game::title {

void PlaySystemSE(int index) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(index);
}

void PushClose(const engine::Object* target, const std::string& operation, std::function<void()> close) {
    if (AndroidBackKey* k = AndroidBackKey::Instance()) k->AddActionList(CloseAction{target, operation, std::move(close)});
}

void PopClose(const engine::Object* target, const std::string& operation) {
    // Entries are equal by target and operation alone, so an empty function is enough to find the
    // one PushClose added.
    if (AndroidBackKey* k = AndroidBackKey::Instance()) k->DeleteActionList(CloseAction{target, operation, std::function<void()>{}});
}

void LoadScene(const std::string& name) { engine::World::Get().LoadScene(name); }

}  // namespace game::title
