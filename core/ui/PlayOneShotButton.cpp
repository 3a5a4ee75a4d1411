/*
 * Adds a click listener that plays a system sound; an object without a button is left alone.
 */
#include "core/ui/PlayOneShotButton.h"

#include "core/audio/SoundManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void PlayOneShotButton::Start() {
    auto* b = gameObject()->GetComponent<engine::Button>();
    if (!b) return;
    // Copied here, so changing soundNumber after Start does not change the sound.
    const int n = soundNumber;
    b->onClick.AddListener([n] {
        if (SoundManager* s = SoundManager::Instance()) s->PlaySystemSE(n);
    });
}

}  // namespace game
