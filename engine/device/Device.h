#pragma once
// Facts of the device and the application.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Device {
public:
    // From Settings::lang, else LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    static bool IsSystemLanguageJapanese();
    // The rule on one locale text such as "ja_JP.UTF-8" or a LANGUAGE list "ja:en".
    static bool IsJapaneseLocale(const std::string& locale);
    static std::string ApplicationVersion();  // e.g. "1.2.9"
    // Local wall clock; tests may replace it.
    static std::chrono::system_clock::time_point Now();
    static void SetClockForTests(std::function<std::chrono::system_clock::time_point()> clock);
    // Local time of Now() broken down.
    static std::tm LocalTime();
    static void Quit();
    static bool quitRequested();
    // Through SDL_OpenURL with a display, recorded only when headless; never a shell.
    // Only http and https addresses are opened; false for anything else.
    static bool OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();
    // Focus and background events (pause = going to the background).
    static int AddPauseListener(std::function<void(bool paused)> fn);
    static void RemovePauseListener(int id);
    // Called by whoever pumps the window events: focus lost or the app sent to the
    // background give true, focus regained or resumed give false.
    static void NotifyPause(bool paused);
    static void ResetForTests();
};

}  // namespace engine
