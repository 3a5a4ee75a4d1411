/*
 * Queues pick-up notices and hands them to the slots one at a time. AddContent just appends to
 * stockDataList; the ShowData loop started by PanelInit takes from the front and idles frame by
 * frame while the list is empty.
 */
#include "core/ui/GetContentShowPanel.h"

#include <cmath>

#include "core/ui/GetContent.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "core/ui/SpriteHandles.h"

namespace game {

void GetContentShowPanel::PanelInit() {
    // The old loop is stopped first, or a second PanelInit would leave two loops drawing from one
    // queue.
    if (routine_) StopRoutine(routine_);
    stockDataList.clear();
    for (auto& slot : getContents) {
        if (GetContent* c = slot.Get()) c->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(true);
    routine_ = StartRoutine(ShowData(engine::Ref<GetContentShowPanel>(this)));
}

void GetContentShowPanel::AddContent(const std::string& getName, const void* getImage, int colorNum, int amount) {
    // A full queue drops the new notice and keeps those already waiting.
    if (stockDataList.size() >= kQueueLimit) return;
    StockData sd;
    // An amount of 1 shows the bare name; 3 appends " x 3".
    sd.contentName = amount == 1 ? getName : getName + " x " + std::to_string(amount);
    sd.contentImage = getImage;
    sd.colorNum = colorNum;
    stockDataList.push_back(std::move(sd));
}

engine::Routine GetContentShowPanel::ShowData(engine::Ref<GetContentShowPanel> self) {
    for (;;) {
        GetContentShowPanel* p = self.Get();
        if (!p) co_return;
        if (p->stockDataList.empty()) {
            co_await engine::NextFrame();
            continue;
        }
        co_await engine::WaitSeconds(0.03f);
        // The panel may have gone during the wait, so the pointer is fetched again after it.
        p = self.Get();
        if (!p) co_return;
        GetContent* free = nullptr;
        for (auto& slot : p->getContents) {
            if (GetContent* c = slot.Get(); c && !c->busy()) {
                free = c;
                break;
            }
        }
        if (free && !p->stockDataList.empty()) {
            // Copied out before pop_front destroys the element.
            StockData sd = p->stockDataList.front();
            p->stockDataList.pop_front();
            free->ContentInit(sd);
            co_await engine::WaitSeconds(0.05f);
            co_await engine::NextFrame();
            continue;
        }
        if (p->getContents.empty()) co_return;  // nowhere to show anything
        // Every slot busy: wait for the last one of the array.
        engine::Ref<GetContent> last = p->getContents.back();
        // A last slot that no longer exists counts as free, since otherwise this wait would not
        // end.
        auto lastFree = [last] { return !last || !last->busy(); };
        co_await engine::WaitUntil(lastFree);
        co_await engine::NextFrame();
    }
}

}  // namespace game
