#pragma once
// HTTP GET and form POST through libcurl's multi interface, polled once a frame on the
// main thread. Requests are awaitable from routines:
//
//   auto req = engine::Http::Get(url);
//   co_await req.Wait();
//   if (req.Result().ok()) ...
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Game;

struct HttpResult {
    bool done = false;
    int status = 0;  // HTTP status, 0 when no reply
    std::string body;
    std::string error;  // transport error, empty when a reply came
    bool ok() const { return done && error.empty() && status >= 200 && status < 300; }
};

struct HttpOptions {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
};

class HttpRequest {
public:
    HttpRequest() = default;
    explicit HttpRequest(std::shared_ptr<HttpResult> r) : r_(std::move(r)) {}
    bool Done() const { return !r_ || r_->done; }
    const HttpResult& Result() const;
    // Awaitable: resumes in the frame after the reply (or failure) arrived.
    WaitAwaiter Wait() const;

private:
    std::shared_ptr<HttpResult> r_;
};

class Http {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;  // in the caller's order

    // Only https, or plain http to a loopback address when the settings allow it;
    // anything else completes at once with an error.
    static HttpRequest Get(const std::string& url, HttpOptions opt = {});
    static HttpRequest PostForm(const std::string& url, const Form& fields, HttpOptions opt = {});
    // URL-escapes UTF-8 text for a query string or form value.
    static std::string Escape(const std::string& s);
    // Moves transfers along; called once a frame by the frame loop (Phase::Input).
    static void Poll();
    // Blocks until every transfer ended or timeoutMs passed (tests, shutdown).
    static void PollUntilIdle(long timeoutMs);
    static size_t activeCount();
    // Adds Poll() to the game's frame loop as a Phase::Input system; returns its id.
    static int InstallFrameHook(Game& game);
    // Replies larger than this are cut off with an error.
    static constexpr size_t kMaxBodyBytes = 16u * 1024 * 1024;
};

}  // namespace engine
