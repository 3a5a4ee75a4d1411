/*
 * Shows one notice: ContentInit fills in name and picture, activates the object and starts Slide,
 * which deactivates it at the end; busy() reports that active flag.
 */
#include "core/ui/InfoContent.h"

#include <cmath>

#include "core/ui/GetContentShowPanelParts.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "core/ui/SpriteHandles.h"

namespace game {

using namespace game::getcontentshowpanelparts;

engine::Routine InfoContent::Slide(engine::Ref<InfoContent> self) {
    InfoContent* c = self.Get();
    if (!c) co_return;
    engine::Ref<engine::GameObject> go(c->gameObject());
    // Start and distance are read once, so the way back mirrors the way out: from 700 with
    // distance 300 it goes to 400 and returns to 700.
    const float rest = go->transform().localPosition().x;
    const float by = c->slideDistance;
    co_await MoveX(go, rest, -by, 0.8f, true);
    co_await engine::WaitSeconds(1.8f);
    co_await MoveX(go, rest - by, by, 0.7f, false);
    // The object may be gone after the waits, so the reference is resolved again.
    if (engine::GameObject* g = go.Get()) g->SetActive(false);
}

void InfoContent::ContentInit(const StockData& sd) {
    nameText.Set(sd.contentName);
    contentImage = sd.contentImage;
    ShowPicture(contentImageView, contentImage);
    gameObject()->SetActive(true);
    slide_ = StartRoutine(Slide(engine::Ref<InfoContent>(this)));
}

}  // namespace game
