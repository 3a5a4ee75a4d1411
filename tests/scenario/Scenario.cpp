#include "tests/scenario/Scenario.h"

namespace scenario {

void Scenario::WriteSave(const std::function<void(game::SaveModel&)>& edit) {
    Boot();
    app->game().RunFrames(2);
    edit(Save());
    ASSERT_TRUE(Save().SaveCall());
    app.reset();
}

}  // namespace scenario
