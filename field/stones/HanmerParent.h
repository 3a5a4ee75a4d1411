#pragma once
#include <string>

#include "engine/runtime/Component.h"

namespace game {

// A map object that throws hammers at the hero while he is on one stretch of depth
// (y above 189 and below 220): one every `time` seconds from (50, 80), aimed where he is
// when it is thrown, with long sound 16 as its warning. A hammer without a stone deals
// 300000: it fells any hero it reaches, and is dodged by stepping out of its straight path
// during its long flight. The thrower keeps its own clock: an open panel does not stop it
// (the hammers themselves wait while it is open).
class HanmerParent : public engine::Component {
public:
    static inline const std::string TEMPLATE = "HanmerParent";
    std::string bulletPrefab;  // the hammer's template
    float timer = 0.0f;
    float time = 5.0f;

    void Update() override;
};

}  // namespace game
