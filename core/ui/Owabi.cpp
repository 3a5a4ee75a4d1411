/*
 * Copies the saved amount into lastRead, or 0 when there is no save data.
 */
#include "core/ui/Owabi.h"

#include "core/save/CommonSaveData.h"
#include "core/ui/FrameHooks.h"

namespace game {

void Owabi::OwabiInit() {
    const CommonSaveData* c = FrameHooks::Common();
    lastRead = c ? c->owabiAmount : 0;
}

}  // namespace game
