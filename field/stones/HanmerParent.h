#pragma once
#include <string>

#include "engine/runtime/Component.h"

namespace game {

// A map object that throws hammers at the hero while he is on one stretch of depth
// (y above 189 and below 220): one every `time` seconds from (50, 80), with long sound 16.
// Its timer runs only while no panel is open, so hammers do not pile up under the death
// panel and strike the revived hero at once.
class HanmerParent : public engine::Component {
public:
    static inline const std::string TEMPLATE = "HanmerParent";
    std::string bulletPrefab;  // the hammer's template
    float timer = 0.0f;
    float time = 5.0f;

    void Update() override;
};

}  // namespace game
