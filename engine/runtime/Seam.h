#pragma once
// A seam: a named function slot through which a lower layer calls up into a higher one.
// The higher layer fills it at boot. Every seam registers itself by its name while it
// lives, so the whole set can be listed (and a forgotten install found) without a
// hand-kept list. A seam left unset calls nothing: calling it throws like an empty
// std::function, testing it answers false.
//
// A seam is required unless it is declared optional with the reason it may stay unset
// (filled only in some modes or builds).
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The reason a seam may stay unset after boot.
struct SeamOptional {
    const char* why;
};

class SeamBase {
public:
    // One live seam as the registry sees it.
    struct Info {
        std::string_view name;
        std::string_view optionalWhy;  // empty: the seam is required
        bool set = false;
    };

    std::string_view Name() const { return name_; }
    bool Optional() const { return optionalWhy_ != nullptr; }
    std::string_view OptionalWhy() const { return optionalWhy_ ? optionalWhy_ : ""; }
    virtual bool IsSet() const = 0;

    // Every seam alive now, sorted by name (seams of objects appear once per object).
    static std::vector<Info> All();

protected:
    SeamBase(const char* name, const char* optionalWhy);
    SeamBase(const SeamBase& other);
    SeamBase& operator=(const SeamBase&) { return *this; }  // the name stays
    virtual ~SeamBase();

private:
    const char* name_;
    const char* optionalWhy_;
};

template <class Sig>
class Seam;

template <class R, class... Args>
class Seam<R(Args...)> final : public SeamBase {
public:
    using Function = std::function<R(Args...)>;

    explicit Seam(const char* name) : SeamBase(name, nullptr) {}
    Seam(const char* name, SeamOptional optional) : SeamBase(name, optional.why) {}
    // A seam with a built-in answer that the boot may replace.
    Seam(const char* name, Function initial) : SeamBase(name, nullptr), fn_(std::move(initial)) {}
    Seam(const char* name, SeamOptional optional, Function initial)
        : SeamBase(name, optional.why), fn_(std::move(initial)) {}

    // A copy is a seam of its own with the same name; assigning takes the function only.
    Seam(const Seam& other) = default;
    Seam& operator=(const Seam& other) {
        fn_ = other.fn_;
        return *this;
    }
    Seam& operator=(Function fn) {
        fn_ = std::move(fn);
        return *this;
    }

    R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool IsSet() const override { return static_cast<bool>(fn_); }
    // The installed function, to keep and put back or to hand on. Handing a seam where a
    // std::function is taken passes this function (an unset seam stays empty), never a
    // wrapper around the seam.
    const Function& Get() const { return fn_; }
    operator const Function&() const { return fn_; }  // NOLINT(google-explicit-constructor)

private:
    Function fn_;
};

}  // namespace engine
