#pragma once
// A text the logic of a panel writes and a view shows: the value is kept here (tests and
// scenario scripts read it), and a bound sink mirrors every change to the widget.
#include <functional>
#include <string>
#include <utility>

namespace game {

struct TextSlot {
    std::string value;
    std::function<void(const std::string&)> sink;

    void Set(std::string v) {
        value = std::move(v);
        if (sink) sink(value);
    }
    void Bind(std::function<void(const std::string&)> s) {
        sink = std::move(s);
        if (sink) sink(value);
    }
};

// The same for a flag (a button's interactable state, a slider's visibility...).
struct FlagSlot {
    bool value = false;
    std::function<void(bool)> sink;

    void Set(bool v) {
        value = v;
        if (sink) sink(value);
    }
    void Bind(std::function<void(bool)> s) {
        sink = std::move(s);
        if (sink) sink(value);
    }
};

}  // namespace game
