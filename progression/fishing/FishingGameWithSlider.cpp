/*
 * Each frame moves a position between 0 and 1 at constant speed, turns it round at either end and
 * shows it on the slider; the key is read after the move, so a press takes effect from the next
 * frame.
 */
#include "progression/fishing/FishingGameWithSlider.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Slider.h"

namespace game {

void FishingGameWithSlider::Start() {
    if (engine::GameObject* h = hitAreaImage.Get()) {
        engine::Vector3 s = h->transform().localScale();
        // The range counts to both sides of the middle: 0.1 gives a width of 0.2.
        s.x = hitRange * 2.0f;
        h->transform().SetLocalScale(s);
    }
}

void FishingGameWithSlider::Update() {
    if (isFishing) {
        const float step = speed * engine::Time::deltaTime();
        focusPosition += movingRight ? step : -step;
        if (focusPosition >= 1.0f) {
            focusPosition = 1.0f;
            movingRight = false;
        } else if (focusPosition <= 0.0f) {
            focusPosition = 0.0f;
            movingRight = true;
        }
        if (engine::Slider* s = gaugeSlider.Get()) s->SetValueWithoutNotify(focusPosition);
    }
    if (switchKeyDown && switchKeyDown()) isFishing = !isFishing;
}

void FishingGameWithSlider::StopFocus() { isFishing = false; }

}  // namespace game
