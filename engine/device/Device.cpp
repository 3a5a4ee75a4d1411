/*
 * Answers questions about the system language, version and time, opens web pages, and passes pause
 * events on to registered listeners. The static methods share one process-wide state without
 * locking, so they belong on one thread. Tests can replace the clock, read the addresses that were
 * accepted, and clear the state again with ResetForTests.
 */
#include "engine/device/Device.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "engine/config/Settings.h"
#include "engine/runtime/Game.h"

#ifndef VELMORA_APP_VERSION
#define VELMORA_APP_VERSION "0.0.0"
#endif

namespace engine {

namespace {

struct DeviceState {
    std::function<std::chrono::system_clock::time_point()> clock;
    bool quit = false;
    std::vector<std::string> opened;
    std::vector<std::pair<int, std::function<void(bool)>>> listeners;
    int nextId = 1;
};

// Created on first use, so it does not depend on the order in which other static objects are
// built.
DeviceState& State() {
    static DeviceState s;
    return s;
}

// SDL's "dummy" and "offscreen" drivers count as no display, even though the video subsystem is
// running.
bool HasDisplay() {
    if (Settings::Get().headless) return false;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string(driver) != "dummy" && std::string(driver) != "offscreen";
}

}  // namespace

bool Device::IsJapaneseLocale(const std::string& locale) {
    // The first entry of a LANGUAGE list decides.
    const std::string first = locale.substr(0, locale.find(':'));
    if (first.size() < 2) return false;
    if (std::tolower(static_cast<unsigned char>(first[0])) != 'j' ||
        std::tolower(static_cast<unsigned char>(first[1])) != 'a')
        return false;
    // The third character must end the language code: "ja_JP" passes, while a longer code such as
    // "jav" does not.
    return first.size() == 2 || first[2] == '_' || first[2] == '-' || first[2] == '.' || first[2] == '@';
}

bool Device::IsSystemLanguageJapanese() {
    if (const auto& lang = Settings::Get().lang) return *lang == "ja";
    // The first variable that is set and not empty decides alone: LANGUAGE=en with
    // LANG=ja_JP.UTF-8 gives false.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) return IsJapaneseLocale(v);
    }
    return false;
}

std::string Device::ApplicationVersion() { return VELMORA_APP_VERSION; }

std::chrono::system_clock::time_point Device::Now() {
    auto& s = State();
    return s.clock ? s.clock() : std::chrono::system_clock::now();
}

void Device::SetClockForTests(std::function<std::chrono::system_clock::time_point()> clock) {
    State().clock = std::move(clock);
}

// Goes through Now, so a test clock moves the calendar time too. localtime_r fills the local
// struct instead of the shared one of localtime.
std::tm Device::LocalTime() {
    const std::time_t t = std::chrono::system_clock::to_time_t(Now());
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void Device::Quit() {
    // The flag is kept even when there is no current game, and stays set until ResetForTests.
    State().quit = true;
    if (Game* g = Game::Current()) g->Quit();
}

bool Device::quitRequested() { return State().quit; }

bool Device::OpenURL(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    bool clean = true;
    // Refuses spaces and control characters. The unsigned type matters: bytes from 0x80 up, as in
    // UTF-8, would be negative in a signed char and fail the test.
    for (unsigned char c : url) clean = clean && c > 0x20 && c != 0x7F;
    if (!web || !clean) {
        spdlog::warn("device: refused to open a non-web address");
        return false;
    }
    // Recorded before the display test, so an accepted address appears in openedUrls even when no
    // browser is started or opening it fails.
    State().opened.push_back(url);
    if (!HasDisplay()) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        spdlog::warn("device: opening a web page failed: {}", SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& Device::openedUrls() { return State().opened; }

int Device::AddPauseListener(std::function<void(bool paused)> fn) {
    auto& s = State();
    const int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(fn));
    return id;
}

void Device::RemovePauseListener(int id) {
    auto& l = State().listeners;
    for (auto it = l.begin(); it != l.end(); ++it) {
        if (it->first == id) {
            l.erase(it);
            // Leaves at once because the erase has invalidated the iterator. An unknown id changes
            // nothing.
            return;
        }
    }
}

void Device::NotifyPause(bool paused) {
    // A listener may add or remove listeners: call a copy, skipping those removed meanwhile.
    const auto copy = State().listeners;
    for (const auto& [id, fn] : copy) {
        bool still = false;
        // Looks in the live list: if listener 1 removes listener 2, the copy still holds 2 but it
        // is skipped. A listener added meanwhile waits for the next notice.
        for (const auto& [id2, fn2] : State().listeners) still = still || id2 == id;
        if (still && fn) fn(paused);
    }
}

void Device::ResetForTests() {
    auto& s = State();
    s.clock = nullptr;
    s.quit = false;
    s.opened.clear();
    // nextId keeps counting, so an id from before the reset cannot remove a listener added after
    // it.
    s.listeners.clear();
}

}  // namespace engine
