#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Math.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Game;
class EventSystem;

// What the player does this frame: pointers (mouse and touches), the back key and text.
// Events are queued (by SDL, or by tests through the Feed functions) and take effect in
// the input phase of the next frame, in order; pointer events also go to the UI.
// Screen coordinates: pixels, origin bottom-left.
class Input {
public:
    struct Touch {
        int id;
        Vector2 position;
        bool began;  // this frame
    };

    // Constructed once per game; pumpSdl reads the SDL event queue every frame.
    Input(Game& game, bool pumpSdl);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    static Input* Current();

    // The Escape key or the Android back key went down this frame.
    static bool GetBackKeyDown();
    // With multi-touch off only the first finger counts; others are ignored until it lifts.
    static void SetMultiTouchEnabled(bool on);
    static bool multiTouchEnabled();
    static int touchCount();
    static std::vector<Touch> touches();
    static bool GetPointerDown();  // some pointer went down this frame
    static bool GetPointerHeld();
    static Vector2 pointerPosition();  // the first pointer held, or the last position

    // Queue events as the devices would (tests).
    static void FeedPointerDown(int id, Vector2 screen);
    static void FeedPointerMove(int id, Vector2 screen);
    static void FeedPointerUp(int id, Vector2 screen);
    static void FeedBackKey();
    static void FeedText(const std::string& utf8);
    static void FeedKey(KeyCode key);

    // The android back key's code, as SDL reports it.
    static constexpr int kAndroidBackKeyCode = 0x4000010E;  // SDLK_AC_BACK

    void BeginFrame();

private:
    void PumpSdl();
    Game* game_;
    int systemId_ = 0;
    bool pumpSdl_;
    bool textInputOn_ = false;
    Input* previous_ = nullptr;
};

}  // namespace engine
