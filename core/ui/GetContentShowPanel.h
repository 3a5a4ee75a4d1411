#pragma once
// The pick-up notices of the header: a queue of at most 50, shown in arrival order in
// the first free slot; when every slot is busy the next waits for the last slot.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/GetContent.h"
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

}  // namespace game
