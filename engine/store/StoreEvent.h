/*
 * Keeps callbacks in the order they were added and calls them with shared arguments; the id that
 * Add returns is the key for Remove.
 */
#pragma once
// A list of handlers that can be removed, also from inside a handler.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class StoreEvent {
public:
    using Handler = std::function<void(Args...)>;
    int Add(Handler h) {
        handlers_.emplace_back(next_, std::move(h));
        return next_++;
    }
    void Remove(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
    }
    void Invoke(const Args&... args) {
        // The loop runs over a copy, so a handler may add or remove; the lookup in the live list
        // skips one removed earlier in this pass.
        const auto copy = handlers_;
        for (const auto& [id, h] : copy) {
            bool still = false;
            for (const auto& e : handlers_) still = still || e.first == id;
            if (still && h) h(args...);
        }
    }
    size_t size() const { return handlers_.size(); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int next_ = 1;
};

}  // namespace engine
