#include "tests/scenario/Scenario.h"

#include "field/stones/StoneManager.h"

namespace scenario {

bool InMap(int mapNumber) {
    return engine::World::Get().activeSceneName() == "Map" + std::to_string(mapNumber) && game::StoneManager::Instance &&
           game::StoneManager::Instance->isStoneInited;
}

void Scenario::WriteSave(const std::function<void(game::SaveModel&)>& edit) {
    Boot();
    app->game().RunFrames(2);
    edit(Save());
    ASSERT_TRUE(Save().SaveCall());
    app.reset();
}

}  // namespace scenario
