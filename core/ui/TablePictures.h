#pragma once
// Pictures a screen builder takes from the master tables (a material's or an item's
// sprite). The hub is built before the tables are loaded, so such a picture is not
// fetched at build time: its source runs once the tables are there (at once when they
// already are) and again after every later load, while the image stays blank until then.
#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Image;
}

namespace game {

class CommonCanvas;

class TablePictures : public engine::Component {
public:
    using Source = std::function<engine::SpritePtr()>;
    struct Entry {
        engine::Ref<engine::Image> image;
        Source source;
    };

    // The hub's register, made on first use (null without a hub).
    static TablePictures* Of(CommonCanvas* hub);
    // Every master table has been loaded.
    static bool TablesLoaded();

    // Registers image with its source; resolves it at once when the tables are loaded.
    void Add(engine::Image* image, Source source);
    // Runs every source whose image still exists (the hub's start-up after the tables).
    void Resolve();
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace game
