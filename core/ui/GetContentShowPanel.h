#pragma once
// The pick-up notices of the header: a queue of at most 50, shown in arrival order in
// the first free slot; when every slot is busy the next waits for the last slot.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/StockData.h"
#include "engine/render/Sprite.h"
#include "core/ui/TextSlot.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class Image;
}

namespace game {

// One pick-up notice slot: slides in 200 units right (0.3 s), holds 1.2 s, slides back
// (0.5 s) and hides.
class GetContent : public engine::Component {
public:
    TextSlot nameText;
    const void* contentImage = nullptr;
    // Shows contentImage (hidden without one).
    engine::Ref<engine::Image> contentImageView;
    int bgColor = 0;  // index into the panel's colours
    engine::Ref<engine::Image> bg;
    void ContentInit(const StockData& sd);
    bool busy() const { return gameObject()->activeSelf(); }
    static constexpr float kShownSeconds = 2.0f;

private:
    static engine::Routine Slide(engine::Ref<GetContent> self);
    engine::RoutineHandle slide_{};
};

class GetContentShowPanel : public engine::Component {
public:
    static constexpr size_t kQueueLimit = 50;
    std::vector<engine::Ref<GetContent>> getContents;
    std::vector<uint32_t> bgColorList;  // 0xRRGGBBAA by colorNum
    std::deque<StockData> stockDataList;

    void PanelInit();
    void AddContent(const std::string& getName, const void* getImage, int colorNum, int amount);

private:
    static engine::Routine ShowData(engine::Ref<GetContentShowPanel> self);
    engine::RoutineHandle routine_{};
};

// One information notice: slides slideDistance units left (0.8 s), holds 1.8 s, slides
// back (0.7 s) and hides. The header waits it just past the screen's right edge and sets
// the distance so that the whole box comes on screen.
class InfoContent : public engine::Component {
public:
    static constexpr float kDefaultSlide = 300.0f;
    float slideDistance = kDefaultSlide;
    TextSlot nameText;
    const void* contentImage = nullptr;
    engine::Ref<engine::Image> contentImageView;
    void ContentInit(const StockData& sd);
    bool busy() const { return gameObject()->activeSelf(); }
    static constexpr float kShownSeconds = 3.3f;

private:
    static engine::Routine Slide(engine::Ref<InfoContent> self);
    engine::RoutineHandle slide_{};
};

// The information notices: a queue of at most 5, one shown at a time.
class InfoShowPanel : public engine::Component {
public:
    static constexpr size_t kQueueLimit = 5;
    engine::Ref<InfoContent> infoContent;
    std::deque<StockData> stockDataList;

    void PanelInit();
    void AddContent(const std::string& getName, const void* getImage, int colorNum);

private:
    static engine::Routine ShowData(engine::Ref<InfoShowPanel> self);
    engine::RoutineHandle routine_{};
};

}  // namespace game
