#pragma once
// The map-name banner of the hub: shown with the map's name when a map starts and again
// when its field is ready; it fades in, stays and fades out, then hides itself.
#include <functional>
#include <string>

#include "core/ui/TextSlot.h"
#include "engine/runtime/Component.h"

namespace game {

class MapNameAnimation : public engine::Component {
public:
    // The banner's animation (scene data): fade in, stay, fade out, in seconds.
    static constexpr float kFadeInSeconds = 0.3f;
    static constexpr float kStaySeconds = 2.0f;
    static constexpr float kFadeOutSeconds = 0.5f;
    static constexpr float kPlaySeconds = kFadeInSeconds + kStaySeconds + kFadeOutSeconds;

    TextSlot mapNameText;
    // The banner's alpha while it plays, mirrored to its view.
    float alpha = 0.0f;
    std::function<void(float)> alphaSink;

    // Shows the banner with the name and plays its animation from the start.
    void PanelInit(const std::string& mapName);
    // Shows the banner again with the name it holds.
    void PanelEnable();
    // Hides it (the map change).
    void SelfClose();
    bool isShown() const;

    void Update() override;

private:
    void SetAlpha(float a);
    double shownAt_ = 0.0;
};

}  // namespace game
