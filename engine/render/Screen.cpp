/*
 * Holds one drawable size for the program and keeps both sides at least 1, so divisions by them
 * stay finite.
 */
#include "engine/render/Screen.h"

namespace engine {
namespace {
int g_w = 540;
int g_h = 960;
}  // namespace

int Screen::width() { return g_w; }
int Screen::height() { return g_h; }
void Screen::SetSize(int w, int h) {
    g_w = w > 0 ? w : 1;
    g_h = h > 0 ? h : 1;
}

}  // namespace engine
