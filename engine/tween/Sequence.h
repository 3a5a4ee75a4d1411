#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

// Tweens and callbacks on one timeline. Append places after everything so far, Join
// with the last appended item, Insert at a time; intervals add waiting time. The tweens
// placed in it belong to it (they no longer run on their own).
class Sequence : public Tween {
public:
    static SequencePtr Create();

    SequencePtr Append(TweenPtr t);
    SequencePtr Join(TweenPtr t);
    SequencePtr Insert(float atTime, TweenPtr t);
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(std::function<void()> fn);
    SequencePtr InsertCallback(float atTime, std::function<void()> fn);

    void GotoTime(float t) override;

protected:
    void DoStart() override { started_ = true; }

private:
    Sequence() { ease_ = Ease::Linear; }
    SequencePtr Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
    void Place(float at, TweenPtr t);
    void Evaluate(float pos, bool forward);

    struct Item {
        TweenPtr tween;
        float start;
    };
    struct Callback {
        float time;
        std::function<void()> fn;
    };
    std::vector<Item> items_;
    std::vector<Callback> callbacks_;
    float lastAppendStart_ = 0.0f;
    float lastPos_ = -1.0f;
    int lastLoop_ = 0;
};

}  // namespace engine
