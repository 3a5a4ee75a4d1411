/*
 * Feeds queued notices one at a time to a single InfoContent. AddContent fills the queue; the
 * ShowData routine, started by PanelInit, drains it from the front and waits until the slot has
 * hidden itself before taking the next.
 */
#include "core/ui/InfoShowPanel.h"

#include <cmath>

#include "core/ui/InfoContent.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "core/ui/SpriteHandles.h"

namespace game {

void InfoShowPanel::PanelInit() {
    // The old loop is stopped first, or two would drain the same queue.
    if (routine_) StopRoutine(routine_);
    stockDataList.clear();
    if (InfoContent* c = infoContent.Get()) c->gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    routine_ = StartRoutine(ShowData(engine::Ref<InfoShowPanel>(this)));
}

void InfoShowPanel::AddContent(const std::string& getName, const void* getImage, int colorNum) {
    // The notice on screen has already left the queue, so five more can wait behind it; a sixth is
    // dropped.
    if (stockDataList.size() >= kQueueLimit) return;
    StockData sd;
    sd.contentName = getName;
    sd.contentImage = getImage;
    sd.colorNum = colorNum;
    stockDataList.push_back(std::move(sd));
}

engine::Routine InfoShowPanel::ShowData(engine::Ref<InfoShowPanel> self) {
    for (;;) {
        InfoShowPanel* p = self.Get();
        if (!p) co_return;
        if (p->stockDataList.empty()) {
            co_await engine::NextFrame();
            continue;
        }
        co_await engine::WaitSeconds(0.03f);
        // The panel may have been destroyed during the wait, so the pointer is fetched anew.
        p = self.Get();
        if (!p) co_return;
        engine::Ref<InfoContent> slot = p->infoContent;
        if (!slot || p->stockDataList.empty()) co_return;
        StockData sd = p->stockDataList.front();
        p->stockDataList.pop_front();
        slot->ContentInit(sd);
        co_await engine::WaitSeconds(0.05f);
        // A destroyed slot counts as free, which ends this wait; the loop itself ends when the
        // next notice finds no slot.
        auto slotFree = [slot] { return !slot || !slot->busy(); };
        co_await engine::WaitUntil(slotFree);
    }
}

}  // namespace game
