#pragma once
// An entry of the back key's stack: a call of one operation on one object. Two entries
// are equal when they name the same operation of the same object.
#include <functional>
#include <string>

namespace game {

struct CloseAction {
    const void* target = nullptr;
    std::string operation;
    std::function<void()> call;

    bool operator==(const CloseAction& o) const { return target == o.target && operation == o.operation; }
    void operator()() const {
        if (call) call();
    }
};

}  // namespace game
