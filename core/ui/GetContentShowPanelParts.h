#pragma once
// Helpers the GetContentShowPanel classes share.
#include <cmath>

#include "core/ui/GetContentShowPanel.h"
#include "core/ui/SpriteHandles.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"

namespace game::getcontentshowpanelparts {

inline float OutBack(float t) {
    const float c1 = 1.70158f;
    const float c3 = c1 + 1.0f;
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

// Moves the object's local x from `from` by `by` over seconds, eased; ends exactly there.
inline engine::Routine MoveX(engine::Ref<engine::GameObject> target, float from, float by, float seconds, bool outBack) {
    const double start = engine::Time::time();
    for (;;) {
        engine::GameObject* g = target.Get();
        if (!g) co_return;
        float t = static_cast<float>(engine::Time::time() - start) / seconds;
        if (t > 1.0f) t = 1.0f;
        const float e = outBack ? OutBack(t) : t;
        auto p = g->transform().localPosition();
        p.x = from + by * e;
        g->transform().SetLocalPosition(p);
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame();
    }
}

// The notice's picture into its view; the view hides without one.
inline void ShowPicture(const engine::Ref<engine::Image>& view, const void* handle) {
    engine::Image* img = view.Get();
    if (!img) return;
    img->sprite = SpriteOfHandle(handle);
    img->preserveAspect = true;
    img->gameObject()->SetActive(img->sprite != nullptr);
}

}  // namespace game::getcontentshowpanelparts
