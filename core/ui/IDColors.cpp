/*
 * Turns the player's ID into a list of colour names once, in Start, and tints the listed images
 * with them in order, taking the values from colorMap.
 */
#include "core/ui/IDColors.h"

#include <spdlog/spdlog.h>
#include <stdexcept>
#include "core/save/CommonSaveData.h"
#include "core/ui/ColorIDConverter.h"
#include "core/ui/FrameHooks.h"
#include "engine/ui/Image.h"

namespace game {

const std::map<std::string, IDColors::Rgba>& IDColors::colorMap() {
    // Start looks names up with at(), so a name the encoder can return needs an entry here.
    // Yellow's green and blue are 235/255 and 4/255.
    static const std::map<std::string, Rgba> m{
        {"red", {1, 0, 0, 1}}, {"blue", {0, 0, 1, 1}}, {"yellow", {1, 0.92156863f, 0.015686275f, 1}}, {"green", {0, 1, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}}, {"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}}};
    return m;
}


void IDColors::Start() {
    const CommonSaveData* c = FrameHooks::Common();
    if (!c) return;
    std::vector<std::string> colors;
    try {
        colors = ColorIDConverter::Encode12DigitIDToColors(c->userID);
    } catch (const std::invalid_argument& e) {
        spdlog::warn("IDColors: {}", e.what());
        return;
    }
    // Stops at the shorter list. An empty image reference still uses up its colour, so later
    // images keep their place.
    for (size_t i = 0; i < idImageList.size() && i < colors.size(); ++i) {
        if (engine::Image* img = idImageList[i].Get()) {
            const IDColors::Rgba& k = IDColors::colorMap().at(colors[i]);
            img->color = engine::Color{k.r, k.g, k.b, k.a};
        }
    }
}

}  // namespace game
