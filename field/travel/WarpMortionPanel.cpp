/*
 * The veil is up exactly while its own object is active; no separate flag is kept.
 */
#include "field/travel/WarpMortionPanel.h"

#include "engine/runtime/GameObject.h"

namespace game {

void WarpMortionPanel::PanelInit() { gameObject()->SetActive(true); }
void WarpMortionPanel::SelfClose() { gameObject()->SetActive(false); }
bool WarpMortionPanel::isUp() const { return gameObject()->activeSelf(); }

}  // namespace game
