/*
 * Keeps one list of images and their sprite sources on the hub's object, which builders share
 * through Of. Add fills an image at once if it can, and Resolve goes through the whole list again.
 * Entries stay listed after their image is gone; Resolve skips them.
 */
#include "core/ui/TablePictures.h"

#include "core/masterdata/ResourcesMaster.h"
#include "core/ui/CommonCanvas.h"
#include "engine/ui/Image.h"

namespace game {

TablePictures* TablePictures::Of(CommonCanvas* hub) {
    if (!hub) return nullptr;
    if (auto* t = hub->gameObject()->GetComponent<TablePictures>()) return t;
    return hub->gameObject()->AddComponent<TablePictures>();
}

bool TablePictures::TablesLoaded() {
    const ResourcesMaster* rm = ResourcesMaster::Instance();
    return rm && rm->stoneTable && rm->sozaiTable && rm->fishTable && rm->itemTable && rm->drillTable &&
           rm->mapGateTable && rm->mapStoneTable && rm->enchantTable && rm->accessoryTable && rm->rareItemTable;
}

void TablePictures::Add(engine::Image* image, Source source) {
    if (!image || !source) return;
    // Runs before the move below, which may leave source empty.
    if (TablesLoaded()) image->sprite = source();
    entries_.push_back({engine::Ref<engine::Image>(image), std::move(source)});
}

void TablePictures::Resolve() {
    // With even one table absent no source runs, so a source may read from any of the ten.
    if (!TablesLoaded()) return;
    for (const Entry& e : entries_) {
        if (engine::Image* img = e.image.Get()) img->sprite = e.source();
    }
}

}  // namespace game
