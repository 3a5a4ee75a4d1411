#pragma once
// The colours of every screen the game builds, one name a role. Dark screens (the
// workshop, the status menu, the lists, the shops and the online screens) sit on the
// panel colour with rows and areas a shade lighter; the light boxes of the dialogs and the
// field's panels are paper with ink; buttons say what they do by their colour.
#include "engine/runtime/Math.h"

namespace game::palette {

// Dark screens.
inline const engine::Color kPanelColor = engine::Color::FromRGBA32(34, 38, 52);
inline const engine::Color kAreaColor = engine::Color::FromRGBA32(48, 54, 72);
inline const engine::Color kRowColor = engine::Color::FromRGBA32(70, 76, 96);
inline const engine::Color kCellColor = engine::Color::FromRGBA32(58, 63, 75);
inline const engine::Color kHeaderColor = engine::Color::FromRGBA32(28, 33, 48, 235);
inline const engine::Color kSelectColor = engine::Color::FromRGBA32(214, 160, 52);
inline const engine::Color kGold = engine::Color::FromRGBA32(255, 214, 90);
inline const engine::Color kCautionRed = engine::Color::FromRGBA32(255, 110, 110);
inline const engine::Color kCrystalColor = engine::Color::FromRGBA32(120, 200, 255);

// Light boxes: the dialogs, the title's pages and the field's panels.
inline const engine::Color kBoxColor = engine::Color::FromRGBA32(250, 246, 236);
inline const engine::Color kBoxEdge = engine::Color::FromRGBA32(120, 86, 52);
inline const engine::Color kPaperRowColor = engine::Color::FromRGBA32(236, 226, 204);
inline const engine::Color kInk = engine::Color::FromRGBA32(40, 32, 26);
inline const engine::Color kTitleInk = engine::Color::FromRGBA32(70, 40, 20);
inline const engine::Color kDim{0, 0, 0, 0.6f};

// Buttons.
inline const engine::Color kYesColor = engine::Color::FromRGBA32(236, 112, 64);
inline const engine::Color kNoColor = engine::Color::FromRGBA32(96, 110, 140);
inline const engine::Color kActColor = engine::Color::FromRGBA32(64, 140, 200);
inline const engine::Color kMoveColor = engine::Color::FromRGBA32(70, 150, 90);
inline const engine::Color kWoodButtonColor = engine::Color::FromRGBA32(92, 64, 44);

}  // namespace game::palette
