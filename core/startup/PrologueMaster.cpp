/*
 * Keeps the next button hidden until a delayed routine shows it; the routine holds a weak
 * reference, so a button destroyed during the wait is skipped.
 */
#include "core/startup/PrologueMaster.h"

#include "core/startup/TitleUi.h"
#include "engine/routine/Routine.h"

namespace game {

namespace {
engine::Routine ShowButtonLater(engine::Ref<engine::GameObject> button) {
    co_await engine::WaitSeconds(PrologueMaster::BUTTON_DELAY);
    if (button) button->SetActive(true);
}
}  // namespace

void PrologueMaster::Start() {
    if (nextButton) nextButton->SetActive(false);
    StartRoutine(ShowButtonLater(nextButton));
}

void PrologueMaster::PressStart() {
    title::PlaySystemSE(0);
    title::LoadScene("Load");
}

}  // namespace game
