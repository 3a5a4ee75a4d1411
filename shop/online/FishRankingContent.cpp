#include "shop/online/FishRankingContent.h"

#include <charconv>

#include "core/masterdata/ResourcesMaster.h"
#include "core/server/ServerReply.h"
#include "core/ui/SpriteHandles.h"
#include "engine/ui/Image.h"
#include "shop/online/RankingRow.h"

namespace game {

std::string FishRankingContent::SizeText(int fishsize) {
    const float cm = static_cast<float>(fishsize) / 100.0f;
    char buf[64];
    // Fixed notation, as few digits as read back as the float (sizes never need an exponent).
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, cm, std::chars_format::fixed);
    std::string text = ec == std::errc() ? std::string(buf, end) : std::string("0");
    return text + "cm";
}

void FishRankingContent::ContentInit(size_t num, const ServerFishData& row) {
    bool own = false;
    nameText.Set(RankingRow::ShownName(row.uid, row.name, &own));
    jyuniText.Set(RankingRow::Place(num));
    // The rows that reach here were read as 32-bit integers.
    sizeText.Set(SizeText(ServerReply::ParseInt(row.fishsize).value_or(0)));
    RankingRow::Paint(bg.Get(), own);
    if (engine::Image* img = fishImage.Get()) {
        // A fish outside the fish table shows no picture.
        const std::optional<int> fish = ServerReply::ParseInt(row.fish);
        const ResourcesMaster* rm = ResourcesMaster::Instance();
        const FishTable* table = rm ? rm->fishTable.get() : nullptr;
        engine::SpritePtr sprite;
        if (fish && table && *fish >= 0 && static_cast<size_t>(*fish) < table->masters.size()) {
            sprite = SpriteOfHandle(table->masters[static_cast<size_t>(*fish)].FishSprite());
        }
        img->sprite = sprite;
        img->gameObject()->SetActive(sprite != nullptr);
    }
}

}  // namespace game
