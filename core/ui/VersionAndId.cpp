#include "core/ui/VersionAndId.h"

#include <algorithm>
#include "core/save/CommonSaveData.h"
#include "core/ui/FrameHooks.h"

namespace game {

// The ID is read from the save: one shorter than 6 characters is shown as it is.
std::string VersionAndId::Text(const std::string& userID, int loopCount) {
    const std::string head = userID.substr(0, std::min<size_t>(6, userID.size()));
    std::string out;
    for (int i = 0; i < loopCount; ++i) out += head;
    return out;
}

void VersionAndId::Start() {
    const CommonSaveData* c = FrameHooks::Common();
    versionText.Set(Text(c ? c->userID : std::string(), loopCount));
}

}  // namespace game
