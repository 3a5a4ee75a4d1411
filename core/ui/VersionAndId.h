#pragma once
#include <string>
#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"

namespace game {

// The first 6 characters of the player ID, repeated loopCount times.
class VersionAndId : public engine::Component {
public:
    int loopCount = 1;
    TextSlot versionText;
    void Start() override;
    static std::string Text(const std::string& userID, int loopCount);
};

}  // namespace game
