/*
 * Builds tweens by wrapping the read and write of a property in closures for Tween::Create. The
 * start closure stores the current value in shared state once the delay is over; the apply closure
 * computes the value at the eased progress and writes it back. ValueTween interpolates to an end,
 * while ShakeTween and PunchTween add an offset to the stored origin. The closures hold a Ref to
 * the target because they outlive the call that made them.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Progress is not clamped, so an overshooting ease carries the value past its end: 0 to 10 at t =
// 1.1 gives 11.
Vector3 Lerp3(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Color LerpC(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A tween between a start read at its start and an end (end is a change when relative).
template <class T, class Get, class Set, class L>
TweenPtr ValueTween(Object* target, float duration, T end, Get get, Set set, L lerp) {
    // Shared by pointer, because a pair captured by value would give each closure its own copy and
    // apply would miss the start.
    auto state = std::make_shared<std::pair<T, T>>();  // start, end
    Tween::StartFn start = [state, end, get](bool relative) {
        // Read here rather than at creation, so a delayed tween sets off from wherever the target
        // is by then. From 3 with an end of 5, a relative tween finishes at 8, an absolute one at
        // 5.
        state->first = get();
        state->second = relative ? state->first + end : end;
    };
    Tween::ApplyFn apply = [state, set, lerp](float t) { set(lerp(state->first, state->second, t)); };
    return Tween::Create(duration, std::move(start), std::move(apply), target);
}

// Offsets of a shake, one per step, the last back at zero.
std::vector<Vector3> ShakeKeys(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // At least two steps leave one displaced key between the zero ends. Half a second with vibrato
    // 10 takes 5 steps, so 6 keys.
    int steps = std::max(2, math::RoundHalfEven<int>(static_cast<double>(vibrato) * duration));
    std::vector<Vector3> keys(static_cast<size_t>(steps) + 1);
    float angle = Random::Range(0.0f, 360.0f);
    randomness = math::Clamp(randomness, 0.0f, 180.0f);
    for (int i = 1; i < steps; ++i) {
        // Fading begins at full strength and drops by 1/steps per key: with 5 steps, keys 1 to 4
        // get 1, 0.8, 0.6 and 0.4.
        float k = fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(steps) : 1.0f;
        float rad = angle * math::kPi / 180.0f;
        keys[static_cast<size_t>(i)] = {std::cos(rad) * strength.x * k, std::sin(rad) * strength.y * k,
                                        std::sin(rad * 0.5f) * strength.z * k};
        // Half a turn throws the next offset to the opposite side in x and y; the random part
        // bends that by up to randomness degrees either way.
        angle += 180.0f + Random::Range(-randomness, randomness);
    }
    return keys;
}

// Interpolates between neighbouring keys: with 6 keys, t = 0.5 gives f = 2.5, halfway from key 2
// to key 3. The clamp keeps overshooting eases inside the array.
Vector3 ShakeAt(const std::vector<Vector3>& keys, float t) {
    float f = math::Clamp01(t) * static_cast<float>(keys.size() - 1);
    size_t i = static_cast<size_t>(math::TruncToInt<int>(f));
    // At t = 1 no key follows i, so returning the last one keeps keys[i + 1] in range.
    if (i >= keys.size() - 1) return keys.back();
    return Lerp3(keys[i], keys[i + 1], f - static_cast<float>(i));
}

template <class Get, class Set>
TweenPtr ShakeTween(Object* target, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut, Get get,
                    Set set) {
    // The origin is read at the start and the offset is added to it, not to the current value, so
    // offsets don't accumulate and the zero last key restores it. The keys are rolled once here,
    // so loops replay the same shake.
    auto origin = std::make_shared<Vector3>();
    auto keys = std::make_shared<std::vector<Vector3>>(ShakeKeys(duration, strength, vibrato, randomness, fadeOut));
    Tween::StartFn start = [origin, get](bool) { *origin = get(); };
    Tween::ApplyFn apply = [origin, keys, set](float t) { set(*origin + ShakeAt(*keys, t)); };
    // Replaces the OutQuad default, which would crowd the swings into the early part of the
    // duration.
    return Tween::Create(duration, std::move(start), std::move(apply), target)->SetEase(Ease::Linear);
}

template <class Get, class Set>
TweenPtr PunchTween(Object* target, float duration, Vector3 punch, int vibrato, float elasticity, Get get, Set set) {
    auto origin = std::make_shared<Vector3>();
    Tween::StartFn start = [origin, get](bool) { *origin = get(); };
    Tween::ApplyFn apply = [origin, punch, vibrato, elasticity, set](float t) {
        set(*origin + punch * Tweens::PunchCurve(t, vibrato, elasticity));
    };
    return Tween::Create(duration, std::move(start), std::move(apply), target)->SetEase(Ease::Linear);
}

}  // namespace

// A sine of v half waves under a straight fade to zero. With vibrato 10 and elasticity 0.5, t =
// 0.05 gives 1 * 0.95 = 0.95, and t = 0.15 gives -0.5 * 0.85 = -0.425, a weaker swing back.
float Tweens::PunchCurve(float t, int vibrato, float elasticity) {
    // Past the ends the formula would leave zero again, so progress from an overshooting ease is
    // cut off here.
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    int v = std::max(1, vibrato);
    float s = std::sin(t * static_cast<float>(v) * math::kPi);
    if (s < 0.0f) s *= math::Clamp01(elasticity);
    return s * (1.0f - t);
}

TweenPtr Tweens::Move(GameObject* g, Vector3 end, float d) {
    Ref<GameObject> r = g;
    return ValueTween<Vector3>(
        g, d, end, [r] { return r->transform().position(); },
        [r](Vector3 v) { r->transform().SetPosition(v); }, Lerp3);
}
// The setter reads the position again at each write and replaces x alone, so a MoveY can run
// beside it on the same object without either undoing the other.
TweenPtr Tweens::MoveX(GameObject* g, float x, float d) {
    Ref<GameObject> r = g;
    return ValueTween<float>(
        g, d, x, [r] { return r->transform().position().x; },
        [r](float v) { Vector3 p = r->transform().position(); p.x = v; r->transform().SetPosition(p); },
        math::LerpUnclamped);
}
TweenPtr Tweens::MoveY(GameObject* g, float y, float d) {
    Ref<GameObject> r = g;
    return ValueTween<float>(
        g, d, y, [r] { return r->transform().position().y; },
        [r](float v) { Vector3 p = r->transform().position(); p.y = v; r->transform().SetPosition(p); },
        math::LerpUnclamped);
}
TweenPtr Tweens::LocalMove(GameObject* g, Vector3 end, float d) {
    Ref<GameObject> r = g;
    return ValueTween<Vector3>(
        g, d, end, [r] { return r->transform().localPosition(); },
        [r](Vector3 v) { r->transform().SetLocalPosition(v); }, Lerp3);
}
TweenPtr Tweens::LocalMoveX(GameObject* g, float x, float d) {
    Ref<GameObject> r = g;
    return ValueTween<float>(
        g, d, x, [r] { return r->transform().localPosition().x; },
        [r](float v) { Vector3 p = r->transform().localPosition(); p.x = v; r->transform().SetLocalPosition(p); },
        math::LerpUnclamped);
}
TweenPtr Tweens::LocalMoveY(GameObject* g, float y, float d) {
    Ref<GameObject> r = g;
    return ValueTween<float>(
        g, d, y, [r] { return r->transform().localPosition().y; },
        [r](float v) { Vector3 p = r->transform().localPosition(); p.y = v; r->transform().SetLocalPosition(p); },
        math::LerpUnclamped);
}
// The 2D position travels as a Vector3 so that Lerp3 serves here too; xy() drops z again on
// writing.
TweenPtr Tweens::AnchorPos(RectTransform* rt, Vector2 end, float d) {
    Ref<RectTransform> r = rt;
    return ValueTween<Vector3>(
        rt, d, Vector3(end), [r] { return Vector3(r->anchoredPosition); },
        [r](Vector3 v) { r->anchoredPosition = v.xy(); }, Lerp3);
}
TweenPtr Tweens::AnchorPosX(RectTransform* rt, float x, float d) {
    Ref<RectTransform> r = rt;
    return ValueTween<float>(
        rt, d, x, [r] { return r->anchoredPosition.x; }, [r](float v) { r->anchoredPosition.x = v; },
        math::LerpUnclamped);
}
TweenPtr Tweens::AnchorPosY(RectTransform* rt, float y, float d) {
    Ref<RectTransform> r = rt;
    return ValueTween<float>(
        rt, d, y, [r] { return r->anchoredPosition.y; }, [r](float v) { r->anchoredPosition.y = v; },
        math::LerpUnclamped);
}
TweenPtr Tweens::Scale(GameObject* g, Vector3 end, float d) {
    Ref<GameObject> r = g;
    return ValueTween<Vector3>(
        g, d, end, [r] { return r->transform().localScale(); },
        [r](Vector3 v) { r->transform().SetLocalScale(v); }, Lerp3);
}

TweenPtr Tweens::Fade(Graphic* gr, float a, float d) {
    Ref<Graphic> r = gr;
    return ValueTween<float>(
        gr, d, a, [r] { return r->color.a; }, [r](float v) { r->color.a = v; }, math::LerpUnclamped);
}
TweenPtr Tweens::Fade(SpriteRenderer* sr, float a, float d) {
    Ref<SpriteRenderer> r = sr;
    return ValueTween<float>(
        sr, d, a, [r] { return r->color.a; }, [r](float v) { r->color.a = v; }, math::LerpUnclamped);
}
TweenPtr Tweens::Fade(CanvasGroup* cg, float a, float d) {
    Ref<CanvasGroup> r = cg;
    return ValueTween<float>(
        cg, d, a, [r] { return r->alpha; }, [r](float v) { r->alpha = v; }, math::LerpUnclamped);
}
// The end is an absolute colour, as the relative flag is ignored. Alpha is interpolated as well,
// so a Fade running on the same graphic would compete for it.
TweenPtr Tweens::ColorTo(Graphic* gr, Color end, float d) {
    Ref<Graphic> r = gr;
    auto from = std::make_shared<Color>();
    return Tween::Create(
        d, [from, r](bool) { *from = r->color; },
        [from, r, end](float k) { r->color = LerpC(*from, end, k); }, gr);
}
TweenPtr Tweens::ColorTo(SpriteRenderer* sr, Color end, float d) {
    Ref<SpriteRenderer> r = sr;
    auto from = std::make_shared<Color>();
    return Tween::Create(
        d, [from, r](bool) { *from = r->color; },
        [from, r, end](float k) { r->color = LerpC(*from, end, k); }, sr);
}

// The punch is added to the scale: 0.2 on a scale of 1 with vibrato 10 peaks at about 1.19.
TweenPtr Tweens::PunchScale(GameObject* g, Vector3 punch, float d, int vibrato, float elasticity) {
    Ref<GameObject> r = g;
    return PunchTween(
        g, d, punch, vibrato, elasticity, [r] { return r->transform().localScale(); },
        [r](Vector3 v) { r->transform().SetLocalScale(v); });
}
TweenPtr Tweens::PunchPosition(GameObject* g, Vector3 punch, float d, int vibrato, float elasticity) {
    Ref<GameObject> r = g;
    return PunchTween(
        g, d, punch, vibrato, elasticity, [r] { return r->transform().localPosition(); },
        [r](Vector3 v) { r->transform().SetLocalPosition(v); });
}
TweenPtr Tweens::PunchAnchorPos(RectTransform* rt, Vector2 punch, float d, int vibrato, float elasticity) {
    Ref<RectTransform> r = rt;
    return PunchTween(
        rt, d, Vector3(punch), vibrato, elasticity, [r] { return Vector3(r->anchoredPosition); },
        [r](Vector3 v) { r->anchoredPosition = v.xy(); });
}
TweenPtr Tweens::ShakePosition(GameObject* g, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    Ref<GameObject> r = g;
    return ShakeTween(
        g, d, strength, vibrato, randomness, fadeOut, [r] { return r->transform().localPosition(); },
        [r](Vector3 v) { r->transform().SetLocalPosition(v); });
}
TweenPtr Tweens::ShakeAnchorPos(RectTransform* rt, float d, Vector2 strength, int vibrato, float randomness, bool fadeOut) {
    Ref<RectTransform> r = rt;
    return ShakeTween(
        rt, d, Vector3(strength), vibrato, randomness, fadeOut, [r] { return Vector3(r->anchoredPosition); },
        [r](Vector3 v) { r->anchoredPosition = v.xy(); });
}
TweenPtr Tweens::ShakeCamera(Camera* cam, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    Ref<Camera> r = cam;
    return ShakeTween(
        cam, d, strength, vibrato, randomness, fadeOut, [r] { return r->shakeOffset; },
        [r](Vector3 v) { r->shakeOffset = v; });
}

// Both ends are fixed by the caller, so the start closure is empty and SetRelative changes
// nothing. The callback runs at each apply, even when the integer hasn't changed.
TweenPtr Tweens::Counter(int from, int to, float d, std::function<void(int)> write, Object* target) {
    auto last = std::make_shared<int>(from);
    return Tween::Create(
        d, [](bool) {},
        [from, to, write, last](float t) {
            // Doubles hold the difference of two 32-bit ints exactly, where to - from in int could
            // overflow. Halves go to the even neighbour: at t = 0.5, 0 to 5 gives 2 and 0 to 3
            // also gives 2.
            int v = math::RoundHalfEven<int>(static_cast<double>(from) +
                                             (static_cast<double>(to) - static_cast<double>(from)) * t);
            *last = v;
            if (write) write(v);
        },
        target);
}

TweenPtr Tweens::Float(float from, float to, float d, std::function<void(float)> write, Object* target) {
    return Tween::Create(
        d, [](bool) {}, [from, to, write](float t) { if (write) write(from + (to - from) * t); }, target);
}

// With no value to write, apply is empty and the work hangs on OnComplete. Killing with complete
// runs fn early; a plain Kill drops it.
TweenPtr Tweens::DelayedCall(float delay, std::function<void()> fn, Object* target) {
    return Tween::Create(
               0.0f, [](bool) {}, nullptr, target)
        ->SetDelay(delay)
        ->OnComplete(std::move(fn));
}

// Called with a GameObject, this also ends tweens that target its components, such as those from
// Fade and AnchorPos.
int Tweens::Kill(const Object* target, bool complete) { return TweenSystem::Kill(target, complete); }

}  // namespace engine
