/*
 * Lays out the grids and draws the UI graphics. Layout runs as a game system in the Tween phase
 * and again right before drawing in the renderer's UI layer, so changes made in between still
 * show. The destructor unhooks both.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem::UiSystem(Game& game) : game_(&game) {
    layoutSystem_ = game.AddSystem(Phase::Tween, [] { LayoutAll(); });
    if (RenderSystem* r = RenderSystem::Current()) AttachRenderer(*r);
}

UiSystem::~UiSystem() {
    // The game or the renderer may be gone by now, so each pointer is used only while it is still
    // the current one.
    if (Game::Current() == game_) game_->RemoveSystem(layoutSystem_);
    if (renderer_ && RenderSystem::Current() == renderer_) renderer_->RemoveLayer(layer_);
}

void UiSystem::AttachRenderer(RenderSystem& r) {
    // Attaching again replaces the earlier layer, otherwise the UI would be drawn twice.
    if (renderer_) renderer_->RemoveLayer(layer_);
    renderer_ = &r;
    layer_ = r.AddLayer(RenderSystem::kUiLayer, [](Painter& p) {
        LayoutAll();
        DrawAll(p);
    });
}

void UiSystem::LayoutAll() {
    World* w = World::TryGet();
    if (!w) return;
    // Parents before children, so nested grids see their parents' final sizes.
    // A copy: laying out never makes grids, but a callback might.
    const std::vector<GridLayout*> grids = GridLayout::All();
    for (GridLayout* g : grids)
        if (!g->IsDestroying() && g->gameObject() && g->gameObject()->activeInHierarchy() && g->enabled()) g->Apply();
}

void UiSystem::DrawAll(Painter& p) {
    if (!p.draws()) return;
    bool clipped = false;
    Rect clip{};
    for (const EventSystem::Entry& e : EventSystem::CollectGraphics()) {
        // The clip is set only when it differs from the last one, so neighbouring graphics under
        // one mask share a single call.
        if (e.clipped != clipped || (e.clipped && (e.clip.x != clip.x || e.clip.y != clip.y || e.clip.width != clip.width ||
                                                   e.clip.height != clip.height))) {
            clipped = e.clipped;
            clip = e.clip;
            p.SetClip(clipped ? &clip : nullptr);
        }
        RectTransform* rt = e.graphic->rectTransform();
        if (!rt) continue;
        UiDrawContext ctx{rt->screenRect(), e.pixelScale, e.alpha};
        e.graphic->Draw(p, ctx);
    }
    // Leaves no clip behind for later drawing.
    if (clipped) p.SetClip(nullptr);
}

}  // namespace engine
