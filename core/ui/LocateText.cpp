/*
 * Keeps the header's coordinate line up to date: LocateInit fixes the origin from the grid, and
 * Update formats the hero's position against it. Game state comes in through FrameHooks.
 */
#include "core/ui/LocateText.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <ctime>
#include <spdlog/spdlog.h>

#include "core/audio/SoundManager.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/CommonSaveData.h"
#include "core/save/SaveSlot.h"
#include "core/ui/FrameHooks.h"
#include "core/ui/SpriteHandles.h"
#include "core/ui/TextFormat.h"
#include "engine/runtime/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

void LocateText::LocateInit() {
    const engine::Vector2Int size = FrameHooks::gridSize ? FrameHooks::gridSize() : engine::Vector2Int{};
    const int ground = FrameHooks::groundHeight ? FrameHooks::groundHeight() : 0;
    // A 100 by 200 grid with ground height 20 gives the origin (50, 180). Unset hooks count as
    // zero.
    centerPos = engine::Vector2Int{size.x / 2, size.y - ground};
    bossLocateText.Set("");
}

std::string LocateText::Format(engine::Vector2 heroPos, engine::Vector2Int center) {
    // With the origin (50, 180) a hero at (53.7, 170.2) reads "x:3 z:10". At y 185 z would be -5
    // and is shown as 0.
    const int x = engine::math::TruncToInt(heroPos.x) - center.x;
    int z = center.y - engine::math::TruncToInt(heroPos.y);
    if (z < 0) z = 0;
    return "x:" + std::to_string(x) + " z:" + std::to_string(z);
}

void LocateText::Update() {
    if (!FrameHooks::fieldReady || !FrameHooks::fieldReady() || !FrameHooks::heroPosition) return;
    const std::string line = Format(FrameHooks::heroPosition(), centerPos);
    // Sets the text only when it changed, so a hero standing still causes no further updates.
    if (line != locateText.value) locateText.Set(line);
}

}  // namespace game
