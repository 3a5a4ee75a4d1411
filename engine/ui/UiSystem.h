#pragma once
#include "engine/ui/EventSystem.h"

namespace engine {

class Game;
class Painter;
class RenderSystem;

// The UI of a game: its event system, the layout pass (grid layouts, after the tweens
// of each frame) and the drawing of the canvases over the world (when a RenderSystem
// exists at construction or is attached later).
class UiSystem {
public:
    explicit UiSystem(Game& game);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    EventSystem& events() { return events_; }
    void AttachRenderer(RenderSystem& r);

    static void LayoutAll();
    static void DrawAll(Painter& p);

private:
    Game* game_;
    EventSystem events_;
    int layoutSystem_ = 0;
    RenderSystem* renderer_ = nullptr;
    int layer_ = 0;
};

}  // namespace engine
