/*
 * Turns the active sprites and the registered layers into one frame on a backend. The constructor
 * hooks RenderFrame into the game's render phase; each frame syncs Screen with the backend, draws
 * the world, then runs the layers in order. DrawWorld culls and sorts in world units and converts
 * to pixels only what is left. The newest system is the current one, and its destructor hands that
 * place back to the system before it.
 */
#include "engine/render/RenderSystem.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"

namespace engine {
namespace {
RenderSystem* g_current = nullptr;

// World position, scale and rotation of a transform in one walk up its parents, with the
// very operations (and so the very results) of Transform::position, lossyScale and
// rotation, which walk the chain once each.
struct WorldPose {
    Vector3 position;
    Vector3 scale;
    float rotation;
};
// Turns counter-clockwise with y up. The early return keeps unrotated values exact, with no trip
// through sine and cosine.
Vector3 Rotate(Vector3 v, float deg) {
    if (deg == 0.0f) return v;
    float r = deg * math::kPi / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
WorldPose PoseOf(const Transform& t) {
    WorldPose w{t.localPosition(), t.localScale(), t.localRotation()};
    for (const Transform* a = t.parent(); a; a = a->parent()) {
        Vector3 ls = a->localScale();
        float lr = a->localRotation();
        // Scale, then rotation, then translation; another order would put the child elsewhere. A
        // child at (1, 0) under a parent scaled by 2, rotated 90 degrees and placed at (5, 0)
        // becomes (2, 0), then (0, 2), then (5, 2).
        w.position = Rotate(Vector3::Scale(w.position, ls), lr) + a->localPosition();
        w.scale = Vector3::Scale(w.scale, ls);
        w.rotation += lr;
    }
    return w;
}
}  // namespace

// A null backend becomes a headless one, so backend_ is set from here on. The painter refers to
// *backend_, and previous_ takes g_current before the body overwrites it.
RenderSystem::RenderSystem(Game& game, std::unique_ptr<RenderBackend> backend)
    : game_(&game), backend_(backend ? std::move(backend) : std::make_unique<HeadlessBackend>()), painter_(*backend_), previous_(g_current) {
    g_current = this;
    Vector2Int size = backend_->outputSize();
    Screen::SetSize(size.x, size.y);
    systemId_ = game_->AddSystem(Phase::Render, [this] {
        if (!paused) RenderFrame();
    });
}

RenderSystem::~RenderSystem() {
    // game_ is touched only while it is still the current game; otherwise it may no longer exist.
    if (Game::Current() == game_) game_->RemoveSystem(systemId_);
    if (g_current == this) g_current = previous_;
}

RenderSystem* RenderSystem::Current() { return g_current; }

std::unique_ptr<RenderBackend> RenderSystem::MakeBackend(Mode mode, int width, int height) {
    switch (mode) {
        case Mode::Headless: return std::make_unique<HeadlessBackend>(width, height);
        case Mode::Software:
            if (auto b = SdlBackend::CreateSoftware(width, height)) return b;
            break;
        case Mode::Window:
            if (auto b = SdlBackend::CreateWindowed("Velmora", width, height)) return b;
            break;
    }
    // Reached when SDL could not provide the requested renderer, so callers get a working backend
    // instead of null.
    spdlog::warn("no drawing backend, running headless");
    return std::make_unique<HeadlessBackend>(width, height);
}

int RenderSystem::AddLayer(int order, std::function<void(Painter&)> draw) {
    int id = nextLayerId_++;
    layers_.push_back({id, order, std::move(draw)});
    // Stable, so layers of equal order draw in the order they were added: orders 100, 1000, 100
    // run as first, third, second.
    std::stable_sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemoveLayer(int id) {
    layers_.erase(std::remove_if(layers_.begin(), layers_.end(), [id](const Layer& l) { return l.id == id; }),
                  layers_.end());
}

void RenderSystem::RenderFrame() {
    Vector2Int size = backend_->outputSize();
    // Done before the headless return, so Screen follows the backend even when nothing is drawn.
    if (size.x != Screen::width() || size.y != Screen::height()) Screen::SetSize(size.x, size.y);
    if (!backend_->draws()) return;
    Camera* cam = Camera::main();
    backend_->BeginFrame(cam ? cam->backgroundColor : clearColor);
    DrawWorld(painter_);
    // A callback may add or remove layers while it runs; the loop walks a copy, and such changes
    // take effect next frame.
    auto copy = layers_;
    for (auto& l : copy)
        if (l.draw) l.draw(painter_);
    backend_->EndFrame();
}

void RenderSystem::DrawWorld(Painter& p) {
    spritesDrawn_ = 0;
    spritesCulled_ = 0;
    Camera* cam = Camera::main();
    if (!cam) return;
    Vector2 centre = cam->viewCentre();
    Vector2 view = cam->viewSize();
    float pxPerUnit = static_cast<float>(Screen::height()) / view.y;
    float left = centre.x - view.x * 0.5f, right = centre.x + view.x * 0.5f;
    float bottom = centre.y - view.y * 0.5f, top = centre.y + view.y * 0.5f;

    using Item = DrawItem;
    std::vector<Item>& items = items_;
    items.clear();
    for (SpriteRenderer* r : SpriteRenderer::All()) {
        if (!r->sprite || !r->isActiveAndEnabled() || r->color.a <= 0.0f) continue;
        WorldPose pose = PoseOf(r->transform());
        Vector3 pos = pose.position;
        Vector3 scale = pose.scale;
        Vector2 ws = r->sprite->worldSize();
        Vector2 size{ws.x * std::fabs(scale.x), ws.y * std::fabs(scale.y)};
        // Culling with a bound that holds for any rotation.
        float reach = std::sqrt(size.x * size.x + size.y * size.y);
        // The diagonal bounds the distance to any corner as long as the pivot lies within the
        // sprite. A 3 by 4 sprite reaches 5 units, so with the left edge at 0 it is dropped once
        // its x is below -5.
        if (pos.x + reach < left || pos.x - reach > right || pos.y + reach < bottom || pos.y - reach > top) {
            ++spritesCulled_;
            continue;
        }
        items.push_back({r->sortingLayer, r->sortingOrder, r->serial(), r, pos, size, pose.rotation});
    }
    // Same layer and order keep creation order; neighbours with one texture batch well.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.serial < b.serial;
    });
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    for (const Item& it : items) {
        const Sprite& s = *it.r->sprite;
        float w = it.size.x * pxPerUnit, h = it.size.y * pxPerUnit;
        // With a view 10 units wide centred on 3 and a screen of 1280 pixels, x 5.5 gives (0.25 +
        // 0.5) * 1280 = 960.
        float cx = ((it.pos.x - centre.x) / view.x + 0.5f) * sw;
        float cy = ((it.pos.y - centre.y) / view.y + 0.5f) * sh;
        // Pivot offset (unrotated; sprites of this game rotate about their centre).
        Rect r{cx - w * s.pivot.x, cy - h * s.pivot.y, w, h};
        p.DrawSprite(s, r, it.r->color, it.r->flipX, it.r->flipY, -it.angle);
        ++spritesDrawn_;
    }
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    auto img = backend_->ReadPixels();
    if (!img) {
        spdlog::error("screenshot {}: this backend draws nothing", path);
        return false;
    }
    return img->SavePng(path);
}

}  // namespace engine
