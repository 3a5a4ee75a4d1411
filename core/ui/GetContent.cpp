/*
 * Fills one pick-up notice slot and plays its slide. ContentInit copies the notice into the view,
 * takes the background colour from the parent panel's list, activates the object and starts Slide,
 * which deactivates it at the end. busy() reads that same active flag, so the last step is what
 * frees the slot for the next notice.
 */
#include "core/ui/GetContent.h"

#include <cmath>

#include "core/ui/GetContentShowPanel.h"
#include "core/ui/GetContentShowPanelParts.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "core/ui/SpriteHandles.h"

namespace game {

using namespace game::getcontentshowpanelparts;

engine::Routine GetContent::Slide(engine::Ref<GetContent> self) {
    GetContent* c = self.Get();
    if (!c) co_return;
    engine::Ref<engine::GameObject> go(c->gameObject());
    // Both legs are measured from this x: a rest of -100 slides to 100 and returns to -100, ready
    // for the next notice.
    const float rest = go->transform().localPosition().x;
    co_await MoveX(go, rest, 200.0f, 0.3f, true);
    co_await engine::WaitSeconds(1.2f);
    co_await MoveX(go, rest + 200.0f, -200.0f, 0.5f, false);
    if (engine::GameObject* g = go.Get()) g->SetActive(false);
}

void GetContent::ContentInit(const StockData& sd) {
    nameText.Set(sd.contentName);
    contentImage = sd.contentImage;
    ShowPicture(contentImageView, contentImage);
    bgColor = sd.colorNum;
    if (!bg) bg = gameObject()->GetComponent<engine::Image>();
    const auto* panel = gameObject()->GetComponentInParent<GetContentShowPanel>();
    // Without a panel, or with a number outside its list, the background keeps the colour it had.
    if (engine::Image* img = bg.Get(); img && panel && sd.colorNum >= 0 &&
                                       static_cast<size_t>(sd.colorNum) < panel->bgColorList.size()) {
        const uint32_t c = panel->bgColorList[static_cast<size_t>(sd.colorNum)];
        img->color = engine::Color::FromRGBA32(static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16),
                                               static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c));
    }
    gameObject()->SetActive(true);
    slide_ = StartRoutine(Slide(engine::Ref<GetContent>(this)));
}

}  // namespace game
