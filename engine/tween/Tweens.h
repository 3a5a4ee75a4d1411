#pragma once
#include <functional>

#include "engine/runtime/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;
class RectTransform;
class Graphic;
class SpriteRenderer;
class CanvasGroup;
class Camera;

// Makers of the usual tweens. Transform tweens target the object; the others target
// their component. Default ease OutQuad; punches and shakes are linear in time and end
// where they started.
class Tweens {
public:
    static TweenPtr Move(GameObject* g, Vector3 end, float duration);
    static TweenPtr MoveX(GameObject* g, float x, float duration);
    static TweenPtr MoveY(GameObject* g, float y, float duration);
    static TweenPtr LocalMove(GameObject* g, Vector3 end, float duration);
    static TweenPtr LocalMoveX(GameObject* g, float x, float duration);
    static TweenPtr LocalMoveY(GameObject* g, float y, float duration);
    static TweenPtr AnchorPos(RectTransform* rt, Vector2 end, float duration);
    static TweenPtr AnchorPosX(RectTransform* rt, float x, float duration);
    static TweenPtr AnchorPosY(RectTransform* rt, float y, float duration);
    static TweenPtr Scale(GameObject* g, Vector3 end, float duration);
    static TweenPtr Scale(GameObject* g, float end, float duration) { return Scale(g, Vector3{end, end, end}, duration); }

    static TweenPtr Fade(Graphic* gr, float alpha, float duration);
    static TweenPtr Fade(SpriteRenderer* sr, float alpha, float duration);
    static TweenPtr Fade(CanvasGroup* cg, float alpha, float duration);
    static TweenPtr ColorTo(Graphic* gr, Color end, float duration);
    static TweenPtr ColorTo(SpriteRenderer* sr, Color end, float duration);

    // vibrato: oscillations over the duration; elasticity 0..1: how far it swings back.
    static TweenPtr PunchScale(GameObject* g, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static TweenPtr PunchPosition(GameObject* g, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static TweenPtr PunchAnchorPos(RectTransform* rt, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    // vibrato: shakes per second; randomness 0..180 degrees between shake directions.
    static TweenPtr ShakePosition(GameObject* g, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                                  bool fadeOut = true);
    static TweenPtr ShakeAnchorPos(RectTransform* rt, float duration, Vector2 strength, int vibrato = 10,
                                   float randomness = 90.0f, bool fadeOut = true);
    // Shakes the camera's shake offset, never its position.
    static TweenPtr ShakeCamera(Camera* cam, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                                bool fadeOut = true);

    // An integer from a value to another, written through the callback (rounded half to
    // even). With a target, it ends when the target is destroyed.
    static TweenPtr Counter(int from, int to, float duration, std::function<void(int)> write, Object* target = nullptr);
    static TweenPtr Float(float from, float to, float duration, std::function<void(float)> write, Object* target = nullptr);
    // Calls fn after the delay (a tween of no length).
    static TweenPtr DelayedCall(float delay, std::function<void()> fn, Object* target = nullptr);
    static SequencePtr NewSequence() { return Sequence::Create(); }

    static int Kill(const Object* target, bool complete = false);

    // The offset of a punch at progress t (0 at both ends).
    static float PunchCurve(float t, int vibrato, float elasticity);
};

}  // namespace engine
