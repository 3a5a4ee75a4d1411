#pragma once
namespace engine {

// Size of the drawable area in pixels. Screen coordinates have their origin at the
// bottom-left corner with y pointing up.
class Screen {
public:
    static int width();
    static int height();
    // Set by the render backend (window resizes) and by tests.
    static void SetSize(int w, int h);
};

}  // namespace engine
