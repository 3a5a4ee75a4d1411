/*
 * Keeps a global list of enabled sprite renderers and the table of layer names that sortingLayer
 * indexes. OnEnable appends a renderer, and OnDisable and the destructor remove it through Unlist.
 * The list holds raw pointers, so a renderer has to leave it before its memory goes.
 */
#include "engine/render/SpriteRenderer.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {
std::vector<SpriteRenderer*>& Registry() {
    static std::vector<SpriteRenderer*> r;
    return r;
}
std::vector<std::string>& Layers() {
    static std::vector<std::string> l{"Default"};
    return l;
}
uint64_t g_serial = 1;
}  // namespace

SpriteRenderer::SpriteRenderer() : serial_(g_serial++) {}
SpriteRenderer::~SpriteRenderer() { Unlist(); }

void SpriteRenderer::DefineSortingLayers(std::vector<std::string> names) {
    if (names.empty()) names.push_back("Default");
    Layers() = std::move(names);
}

void SpriteRenderer::SetSortingLayerName(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end()) {
        spdlog::warn("unknown sorting layer '{}'", name);
        // An unknown name falls back to the first layer in the list, whatever that is called.
        sortingLayer = 0;
        return;
    }
    sortingLayer = static_cast<int>(it - l.begin());
}

std::string SpriteRenderer::sortingLayerName() const {
    auto& l = Layers();
    if (sortingLayer >= 0 && sortingLayer < static_cast<int>(l.size())) return l[static_cast<size_t>(sortingLayer)];
    return "Default";
}

const std::vector<SpriteRenderer*>& SpriteRenderer::All() { return Registry(); }

void SpriteRenderer::OnEnable() {
    if (!listed_) {
        index_ = Registry().size();
        Registry().push_back(this);
        listed_ = true;
    }
}

void SpriteRenderer::OnDisable() { Unlist(); }

void SpriteRenderer::Unlist() {
    if (!listed_) return;
    // The last one takes this one's place: the registry keeps no order.
    auto& r = Registry();
    if (index_ < r.size() && r[index_] == this) {
        r[index_] = r.back();
        // The moved renderer must learn its new slot: removing slot 1 of 4 brings the one from
        // slot 3 there and sets its index_ to 1. For the last slot these assignments change
        // nothing.
        r[index_]->index_ = index_;
        r.pop_back();
    } else {
        r.erase(std::remove(r.begin(), r.end(), this), r.end());
    }
    listed_ = false;
}

}  // namespace engine
