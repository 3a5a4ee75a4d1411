/*
 * Turns SDL events and Feed calls into the pointer, back-key and text state of a frame. Both
 * sources append to one queue in a file-level State. BeginFrame, registered as a Phase::Input
 * system, clears the one-frame flags, pumps SDL if asked to, then applies the queue in order,
 * updating the state and passing pointer, text and key events to the current EventSystem. The
 * static getters read that same State, which belongs to no instance and is reset whenever an Input
 * is constructed.
 */
#include "engine/input/Input.h"

#include "engine/device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/render/Screen.h"
#include "engine/runtime/Game.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
Input* g_current = nullptr;

// One queued event. Which fields count depends on kind: id and pos for pointers, text for Text,
// key for Key. The Feed functions fill it by position, so a change in field order must be matched
// there.
struct Queued {
    enum Kind {
        Down,
        Move,
        Up,
        Back,
        Text,
        Key
    } kind;
    int id = 0;
    Vector2 pos;
    std::string text;
    KeyCode key = KeyCode::Other;
};

struct State {
    std::vector<Queued> queue;
    std::map<int, Input::Touch> pointers;
    bool backDown = false;
    bool pointerDown = false;
    bool multiTouch = true;
    int firstPointer = -1;  // the one that counts while multi-touch is off
    Vector2 lastPosition;
};
// A function-local static is built on first use, so the static Feed functions and getters work
// even before an Input exists.
State& S() {
    static State s;
    return s;
}

void Apply(const Queued& q) {
    State& s = S();
    EventSystem* es = EventSystem::Current();
    switch (q.kind) {
        case Queued::Down:
            // A press refused here never enters pointers, so its later Move and Up fail their
            // lookups and are dropped as well. With finger 1 held, finger 2 stays ignored until it
            // is pressed again after 1 has lifted.
            if (!s.multiTouch && s.firstPointer >= 0 && s.firstPointer != q.id) return;
            // Recorded with multi-touch on too, because pointerPosition follows this pointer.
            if (s.firstPointer < 0) s.firstPointer = q.id;
            s.pointers[q.id] = {q.id, q.pos, true};
            s.pointerDown = true;
            s.lastPosition = q.pos;
            if (es) es->PointerDown(q.id, q.pos);
            break;
        case Queued::Move: {
            auto it = s.pointers.find(q.id);
            if (it == s.pointers.end()) return;
            it->second.position = q.pos;
            s.lastPosition = q.pos;
            if (es) es->PointerMove(q.id, q.pos);
            break;
        }
        case Queued::Up: {
            auto it = s.pointers.find(q.id);
            if (it == s.pointers.end()) return;
            s.pointers.erase(it);
            s.lastPosition = q.pos;
            // The map is ordered, so the lowest id still held takes over: with 1, 2 and 3 held,
            // lifting 1 makes 2 the first. With none left, -1 lets the next press claim the place.
            if (s.firstPointer == q.id) s.firstPointer = s.pointers.empty() ? -1 : s.pointers.begin()->first;
            if (es) es->PointerUp(q.id, q.pos);
            break;
        }
        case Queued::Back: s.backDown = true; break;
        case Queued::Text:
            if (es) es->TextInput(q.text);
            break;
        case Queued::Key:
            if (es) es->Key(q.key);
            break;
    }
}

// SDL counts y down from the top, the engine up from the bottom: on a screen 720 high, y 100
// becomes 620.
Vector2 FromSdl(float x, float y) { return {x, static_cast<float>(Screen::height()) - y}; }
}  // namespace

Input::Input(Game& game, bool pumpSdl) : game_(&game), pumpSdl_(pumpSdl), previous_(g_current) {
    g_current = this;
    // Drops events still queued and pointers still held from before, and turns multi-touch back
    // on.
    S() = State{};
    systemId_ = game.AddSystem(Phase::Input, [this] { BeginFrame(); });
}

Input::~Input() {
    // When another game is current, or none, game_ is only compared and never dereferenced, so it
    // may already be gone.
    if (Game::Current() == game_) game_->RemoveSystem(systemId_);
    if (g_current == this) g_current = previous_;
    if (textInputOn_) SDL_StopTextInput();
}

Input* Input::Current() { return g_current; }

void Input::BeginFrame() {
    State& s = S();
    s.backDown = false;
    s.pointerDown = false;
    // Must come before the queue is applied: Apply sets began on new presses, and clearing
    // afterwards would lose them.
    for (auto& [id, t] : s.pointers) t.began = false;
    if (pumpSdl_) PumpSdl();
    // The queue is moved out because a UI callback run by Apply may feed new events. Those land in
    // the emptied member and wait for the next frame instead of invalidating this loop.
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (const Queued& q : queue) Apply(q);
    if (pumpSdl_) {
        EventSystem* es = EventSystem::Current();
        // Asked after the queue is applied, so a tap that changes what the UI wants counts in the
        // same frame. SDL is called only when the answer changes.
        bool want = es && es->wantsTextInput();
        if (want != textInputOn_) {
            if (want) SDL_StartTextInput();
            else SDL_StopTextInput();
            textInputOn_ = want;
        }
    }
}

void Input::PumpSdl() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: game_->Quit(); break;
            // Going to the background (or losing focus on a desktop) pauses the game;
            // listeners such as the save model write what they hold.
            case SDL_APP_WILLENTERBACKGROUND: Device::NotifyPause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: Device::NotifyPause(false); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Device::NotifyPause(true);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Device::NotifyPause(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can also report a touch as a mouse event marked SDL_TOUCH_MOUSEID. Skipping
                // those keeps one finger from counting twice, as pointer 0 and under its own id.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    FeedPointerDown(0, FromSdl(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    FeedPointerMove(0, FromSdl(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    FeedPointerUp(0, FromSdl(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEWHEEL:
                if (EventSystem* es = EventSystem::Current()) {
                    int mx = 0, my = 0;
                    SDL_GetMouseState(&mx, &my);
                    // Scrolling bypasses the queue, so it reaches the UI before pointer events
                    // collected in the same pump.
                    es->Scroll(FromSdl(static_cast<float>(mx), static_cast<float>(my)), static_cast<float>(e.wheel.y));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Pointer 0 is the mouse, so fingers get 1 to 65536: the low 16 bits of SDL's id
                // plus one.
                int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xFFFF);
                // Finger coordinates are fractions of the window from the top left: on 1080 by
                // 1920, (0.25, 0.25) becomes (270, 1440).
                Vector2 p{e.tfinger.x * static_cast<float>(Screen::width()),
                          (1.0f - e.tfinger.y) * static_cast<float>(Screen::height())};
                if (e.type == SDL_FINGERDOWN) FeedPointerDown(id, p);
                else if (e.type == SDL_FINGERMOTION) FeedPointerMove(id, p);
                else FeedPointerUp(id, p);
                break;
            }
            case SDL_KEYDOWN: {
                SDL_Keycode k = e.key.keysym.sym;
                // Holding the key gives one back press, as repeats are filtered here, while a held
                // Backspace goes on deleting through its repeats. Escape feeds both a back press
                // and a key event.
                if ((k == SDLK_ESCAPE || k == SDLK_AC_BACK) && !e.key.repeat) FeedBackKey();
                if (k == SDLK_BACKSPACE) FeedKey(KeyCode::Backspace);
                else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) FeedKey(KeyCode::Return);
                else if (k == SDLK_ESCAPE) FeedKey(KeyCode::Escape);
                break;
            }
            case SDL_TEXTINPUT: FeedText(e.text.text); break;
            default: break;
        }
    }
}

bool Input::GetBackKeyDown() { return S().backDown; }
// Applies at once, also to presses still in the queue. Pointers already held stay tracked.
void Input::SetMultiTouchEnabled(bool on) { S().multiTouch = on; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
int Input::touchCount() { return static_cast<int>(S().pointers.size()); }
std::vector<Input::Touch> Input::touches() {
    std::vector<Touch> out;
    for (auto& [id, t] : S().pointers) out.push_back(t);
    return out;
}
bool Input::GetPointerDown() { return S().pointerDown; }
bool Input::GetPointerHeld() { return !S().pointers.empty(); }
Vector2 Input::pointerPosition() {
    auto& s = S();
    // With nothing held the lookup fails and the last position seen is returned, which includes
    // where the last pointer lifted.
    auto it = s.pointers.find(s.firstPointer);
    return it != s.pointers.end() ? it->second.position : s.lastPosition;
}

void Input::FeedPointerDown(int id, Vector2 p) { S().queue.push_back({Queued::Down, id, p, {}, KeyCode::Other}); }
void Input::FeedPointerMove(int id, Vector2 p) { S().queue.push_back({Queued::Move, id, p, {}, KeyCode::Other}); }
void Input::FeedPointerUp(int id, Vector2 p) { S().queue.push_back({Queued::Up, id, p, {}, KeyCode::Other}); }
void Input::FeedBackKey() { S().queue.push_back({Queued::Back, 0, {}, {}, KeyCode::Other}); }
void Input::FeedText(const std::string& t) { S().queue.push_back({Queued::Text, 0, {}, t, KeyCode::Other}); }
void Input::FeedKey(KeyCode k) { S().queue.push_back({Queued::Key, 0, {}, {}, k}); }

}  // namespace engine
