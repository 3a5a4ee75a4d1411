/*
 * Finds the picture for a cell and supplies a generated square when there is none. ForCell answers
 * from a cache and calls Find on a miss; Find tries the picture file first, then a tinted square
 * kept in the sprite library. White builds its plain square the same way, once, and registers it
 * for later calls. FitToCell is separate and scales whatever sprite a renderer already holds.
 */
#include "field/stones/StoneSprites.h"

#include <unordered_map>

#include "core/masterdata/ResourcesMaster.h"
#include "core/masterdata/SozaiData.h"
#include "core/masterdata/StoneData.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/GameObject.h"
#include "field/stones/StoneParent.h"

namespace game {

engine::SpritePtr StoneSprites::White() {
    static const std::string path = "Field/white_cell";
    engine::SpritePtr s = engine::SpriteLibrary::Load(path);
    if (s) return s;
    auto img = std::make_shared<engine::PixelImage>(4, 4);
    img->Fill(engine::Color::White());
    // Nearest filtering keeps the edges of this tiny image hard when it is enlarged. Four pixels
    // at 4 pixels per unit make it one unit wide.
    img->nearestFilter = true;
    s = engine::Sprite::FromImage(path, img);
    s->pixelsPerUnit = 4.0f;
    engine::SpriteLibrary::Register(path, s);
    return s;
}

namespace {
std::unordered_map<int64_t, engine::SpritePtr>& Cache() {
    static std::unordered_map<int64_t, engine::SpritePtr> cache;
    return cache;
}
}  // namespace

void StoneSprites::ClearCache() { Cache().clear(); }

engine::SpritePtr StoneSprites::ForCell(const StoneParent& cell) {
    // Looked up once per row: a missing picture must not cost a file search per object.
    const int64_t cacheKey = static_cast<int64_t>(cell.stoneIndexNum) * 2 + (cell.isPutObject ? 1 : 0);
    auto& cache = Cache();
    if (auto it = cache.find(cacheKey); it != cache.end()) return it->second;
    engine::SpritePtr found = Find(cell);
    cache.emplace(cacheKey, found);
    return found;
}

engine::SpritePtr StoneSprites::Find(const StoneParent& cell) {
    const StoneData* data = cell.stoneData();
    std::string path;
    if (data && cell.isPutObject) {
        ResourcesMaster* rm = ResourcesMaster::Instance();
        // A SaveNumber outside the table leaves the path empty, so the placed object gets the
        // tinted square, not the stone's own picture.
        if (rm && rm->sozaiTable && data->SaveNumber >= 0 &&
            static_cast<size_t>(data->SaveNumber) < rm->sozaiTable->masters.size()) {
            path = std::string(SozaiData::kSpriteFolder) + rm->sozaiTable->masters[static_cast<size_t>(data->SaveNumber)].ImagePass;
        }
    } else if (data) {
        path = std::string(StoneData::kSpriteFolder) + data->ImagePass;
    }
    if (!path.empty()) {
        if (engine::SpritePtr s = engine::SpriteLibrary::Load(path)) return s;
    }
    // No picture: a square tinted by the row, drawn through its own registered sprite.
    const std::string key = "Field/missing_" + std::to_string(cell.stoneIndexNum);
    if (engine::SpritePtr s = engine::SpriteLibrary::Load(key)) return s;
    auto img = std::make_shared<engine::PixelImage>(4, 4);
    int r = cell.stoneIndexNum < 0 ? 0 : cell.stoneIndexNum;
    // Steps of 37 modulo 100 give neighbouring rows distant hues: row 7 gives 0.59 and row 8 gives
    // 0.96. Hues repeat after 100 rows.
    float hue = static_cast<float>((r * 37) % 100) / 100.0f;
    engine::Color c = engine::Color::HSVToRGB(hue, 0.45f, 0.75f);
    img->Fill(c);
    // Darkens one row and one column of pixels to 60 percent, so that adjacent squares show an
    // edge between them.
    for (int i = 0; i < 4; ++i) {
        img->SetPixel(i, 0, engine::Color(c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1));
        img->SetPixel(0, i, engine::Color(c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1));
    }
    img->nearestFilter = true;
    engine::SpritePtr s = engine::Sprite::FromImage(key, img);
    s->pixelsPerUnit = 4.0f;
    engine::SpriteLibrary::Register(key, s);
    return s;
}

void StoneSprites::FitToCell(engine::SpriteRenderer& renderer) {
    engine::Vector2 size = renderer.sprite ? renderer.sprite->worldSize() : engine::Vector2{1, 1};
    // A sprite of 2 by 0.5 units gets the scale 0.5 by 2. The axes are scaled separately, so the
    // proportions may change; a zero size keeps scale 1 and avoids a division by zero.
    float sx = size.x > 0 ? 1.0f / size.x : 1.0f;
    float sy = size.y > 0 ? 1.0f / size.y : 1.0f;
    renderer.transform().SetLocalScale({sx, sy, 1.0f});
}

}  // namespace game
