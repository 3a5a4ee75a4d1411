#include "core/ui/GetContentShowPanel.h"

#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "core/ui/SpriteHandles.h"

namespace game {

namespace {

float OutBack(float t) {
    const float c1 = 1.70158f;
    const float c3 = c1 + 1.0f;
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

// Moves the object's local x from `from` by `by` over seconds, eased; ends exactly there.
engine::Routine MoveX(engine::Ref<engine::GameObject> target, float from, float by, float seconds, bool outBack) {
    const double start = engine::Time::time();
    for (;;) {
        engine::GameObject* g = target.Get();
        if (!g) co_return;
        float t = static_cast<float>(engine::Time::time() - start) / seconds;
        if (t > 1.0f) t = 1.0f;
        const float e = outBack ? OutBack(t) : t;
        auto p = g->transform().localPosition();
        p.x = from + by * e;
        g->transform().SetLocalPosition(p);
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame();
    }
}

// The notice's picture into its view; the view hides without one.
void ShowPicture(const engine::Ref<engine::Image>& view, const void* handle) {
    engine::Image* img = view.Get();
    if (!img) return;
    img->sprite = SpriteOfHandle(handle);
    img->preserveAspect = true;
    img->gameObject()->SetActive(img->sprite != nullptr);
}

}  // namespace

engine::Routine GetContent::Slide(engine::Ref<GetContent> self) {
    GetContent* c = self.Get();
    if (!c) co_return;
    engine::Ref<engine::GameObject> go(c->gameObject());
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
    if (engine::Image* img = bg.Get(); img && panel && sd.colorNum >= 0 &&
                                       static_cast<size_t>(sd.colorNum) < panel->bgColorList.size()) {
        const uint32_t c = panel->bgColorList[static_cast<size_t>(sd.colorNum)];
        img->color = engine::Color::FromRGBA32(static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16),
                                               static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c));
    }
    gameObject()->SetActive(true);
    slide_ = StartRoutine(Slide(engine::Ref<GetContent>(this)));
}

void GetContentShowPanel::PanelInit() {
    if (routine_) StopRoutine(routine_);
    stockDataList.clear();
    for (auto& slot : getContents) {
        if (GetContent* c = slot.Get()) c->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(true);
    routine_ = StartRoutine(ShowData(engine::Ref<GetContentShowPanel>(this)));
}

void GetContentShowPanel::AddContent(const std::string& getName, const void* getImage, int colorNum, int amount) {
    if (stockDataList.size() >= kQueueLimit) return;
    StockData sd;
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
        auto lastFree = [last] { return !last || !last->busy(); };
        co_await engine::WaitUntil(lastFree);
        co_await engine::NextFrame();
    }
}

engine::Routine InfoContent::Slide(engine::Ref<InfoContent> self) {
    InfoContent* c = self.Get();
    if (!c) co_return;
    engine::Ref<engine::GameObject> go(c->gameObject());
    const float rest = go->transform().localPosition().x;
    const float by = c->slideDistance;
    co_await MoveX(go, rest, -by, 0.8f, true);
    co_await engine::WaitSeconds(1.8f);
    co_await MoveX(go, rest - by, by, 0.7f, false);
    if (engine::GameObject* g = go.Get()) g->SetActive(false);
}

void InfoContent::ContentInit(const StockData& sd) {
    nameText.Set(sd.contentName);
    contentImage = sd.contentImage;
    ShowPicture(contentImageView, contentImage);
    gameObject()->SetActive(true);
    slide_ = StartRoutine(Slide(engine::Ref<InfoContent>(this)));
}

void InfoShowPanel::PanelInit() {
    if (routine_) StopRoutine(routine_);
    stockDataList.clear();
    if (InfoContent* c = infoContent.Get()) c->gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    routine_ = StartRoutine(ShowData(engine::Ref<InfoShowPanel>(this)));
}

void InfoShowPanel::AddContent(const std::string& getName, const void* getImage, int colorNum) {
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
        p = self.Get();
        if (!p) co_return;
        engine::Ref<InfoContent> slot = p->infoContent;
        if (!slot || p->stockDataList.empty()) co_return;
        StockData sd = p->stockDataList.front();
        p->stockDataList.pop_front();
        slot->ContentInit(sd);
        co_await engine::WaitSeconds(0.05f);
        auto slotFree = [slot] { return !slot || !slot->busy(); };
        co_await engine::WaitUntil(slotFree);
    }
}

}  // namespace game
