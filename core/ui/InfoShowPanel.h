#pragma once
// The information notices of the header.
#include <deque>
#include <string>

#include "core/ui/InfoContent.h"
#include "core/ui/StockData.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"

namespace engine {
class Image;
}

namespace game {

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
