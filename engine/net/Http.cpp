/*
 * Runs HTTP transfers on one curl multi handle, owned by a single client that is built on first
 * use. Starting a request checks the address, sets up an easy handle and files a Transfer under
 * it; a refused request comes back already finished, with an error. Reply bytes gather in the
 * Transfer while polling drives curl, and at the end they move into the HttpResult that the
 * caller's HttpRequest shares. Transfers advance only inside a poll, so the frame hook or
 * PollUntilIdle has to run for a request to finish. There is no locking, so calls belong on one
 * thread.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <map>
#include <memory>

#include "engine/config/Settings.h"
#include "engine/runtime/Game.h"

namespace engine {

namespace {

// State of one running transfer. curl holds a raw pointer to it for the body callback, so it lives
// behind a unique_ptr and keeps its address when ownership moves into the map. The result is
// shared, so the caller can read it after the Transfer is gone.
struct Transfer {
    std::shared_ptr<HttpResult> result;
    std::string body;
    std::string logName;  // method and address without the query
    bool tooLarge = false;
};

struct UrlParts {
    std::string scheme, host, port, path;
};

// Scheme, host and path of an absolute address; false when it does not parse.
bool SplitUrl(const std::string& url, UrlParts* out) {
    CURLU* u = curl_url();
    if (!u) return false;
    bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    auto part = [&](CURLUPart which, std::string* dst) {
        char* v = nullptr;
        // curl allocates the returned string, so it is copied and then released with curl_free.
        if (curl_url_get(u, which, &v, 0) == CURLUE_OK && v) {
            *dst = v;
            curl_free(v);
            return true;
        }
        return false;
    };
    ok = ok && part(CURLUPART_SCHEME, &out->scheme) && part(CURLUPART_HOST, &out->host);
    if (ok && !part(CURLUPART_PATH, &out->path)) out->path.assign(1, '/');
    // A port is present only when the address spells one out, so its absence does not make the
    // split fail.
    if (ok) part(CURLUPART_PORT, &out->port);
    curl_url_cleanup(u);
    return ok;
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    // 127.0.0.0/8 written as a dotted quad.
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.') ++dots;
        else if (c < '0' || c > '9') return false;
    }
    return dots == 3;
}

// curl may call this many times for one reply. Taking fewer bytes than offered makes curl fail the
// transfer, and tooLarge lets Finish report the real cause. The bytes counted are already
// decompressed, and a body of exactly kMaxBodyBytes still passes.
size_t OnBody(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * n;
    if (t->body.size() + bytes > Http::kMaxBodyBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, bytes);
    return bytes;
}

class Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    // Each easy handle has to leave the multi handle before either is cleaned up, and the global
    // cleanup comes last.
    ~Client() {
        for (auto& [easy, t] : transfers_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        transfers_.clear();
        if (multi_) curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    // A null form makes a GET and a non-null one a POST; method itself feeds just the log name.
    HttpRequest Start(const std::string& method, const std::string& url, const std::string* form, HttpOptions opt) {
        auto result = std::make_shared<HttpResult>();
        UrlParts parts;
        // The address is left out of the log here, because without its parts the query cannot be
        // cut off.
        if (!SplitUrl(url, &parts)) return Refuse(result, method + " (unparsable address)", "bad address");
        std::string logName = method;
        logName.append(" ").append(parts.scheme).append("://").append(parts.host);
        if (!parts.port.empty()) logName.append(":").append(parts.port);
        logName.append(parts.path);
        const bool https = parts.scheme == "https";
        const bool loopbackHttp = parts.scheme == "http" && IsLoopbackHost(parts.host) && Settings::Get().allowLoopbackHttp;
        if (!https && !loopbackHttp) return Refuse(result, logName, "only https is allowed");

        CURL* easy = curl_easy_init();
        if (!easy || !multi_) return Refuse(result, logName, "no HTTP client");
        auto t = std::make_unique<Transfer>();
        t->result = result;
        t->logName = logName;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, https ? "https" : "http");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // Redirects may lead to https alone, even when the first request was plain http to a
        // loopback host.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for its timeouts, which matters in a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, opt.connectTimeoutMs > 0 ? opt.connectTimeoutMs : 10000L);
        // curl reads 0 as no time limit, so values that are not positive fall back to 30 seconds
        // and a stalled transfer still ends.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, opt.totalTimeoutMs > 0 ? opt.totalTimeoutMs : 30000L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "velmora");
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // gzip and friends, decoded by curl
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        if (form) {
            // The size must be set before COPYPOSTFIELDS, which copies that many bytes. The copy
            // is needed because the form body is a local of PostForm and is gone before the
            // transfer runs.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form->c_str());
        }
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            return Refuse(result, logName, "cannot start the transfer");
        }
        spdlog::debug("http: {}", logName);
        transfers_.emplace(easy, std::move(t));
        return HttpRequest(result);
    }

    // Moves the transfers along without blocking, then drains the messages of those that ended.
    void Poll() {
        if (!multi_ || transfers_.empty()) return;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            // Read the code now: the message is no longer valid once its handle is removed.
            const CURLcode code = msg->data.result;
            auto it = transfers_.find(easy);
            // Finish comes first because it still queries the easy handle and takes the body out
            // of the Transfer, which is erased last.
            if (it != transfers_.end()) Finish(easy, code, *it->second);
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
            if (it != transfers_.end()) transfers_.erase(it);
        }
    }

    // Sleeps until a socket has activity or ms passed; the data itself moves in the next Poll.
    void Wait(int ms) {
        if (multi_) curl_multi_poll(multi_, nullptr, 0, ms, nullptr);
    }

    size_t active() const { return transfers_.size(); }

private:
    static HttpRequest Refuse(const std::shared_ptr<HttpResult>& r, const std::string& logName, const char* why) {
        spdlog::warn("http: {} refused: {}", logName, why);
        r->error = why;
        r->done = true;
        return HttpRequest(r);
    }

    // Any complete reply counts as success here, so a 404 gives status 404 with an empty error,
    // and ok() turns it down by the status. On a transport error the part of the body received so
    // far is dropped.
    static void Finish(CURL* easy, CURLcode code, Transfer& t) {
        HttpResult& r = *t.result;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK) {
            r.status = static_cast<int>(status);
            r.body = std::move(t.body);
            spdlog::debug("http: {} -> {}", t.logName, r.status);
        } else {
            r.status = 0;
            r.error = t.tooLarge ? "reply too large" : curl_easy_strerror(code);
            spdlog::warn("http: {} failed: {}", t.logName, r.error);
        }
        r.done = true;
    }

    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

Client& TheClient() {
    static Client c;
    return c;
}

}  // namespace

// An empty request reads as finished with an error, so code that waits on it does not hang and
// ok() is false.
const HttpResult& HttpRequest::Result() const {
    static const HttpResult none{true, 0, "", "no request"};
    return r_ ? *r_ : none;
}

WaitAwaiter HttpRequest::Wait() const {
    // The condition holds its own reference to the result, so it stays valid if this HttpRequest
    // goes away during the wait.
    auto r = r_;
    auto done = [r] { return !r || r->done; };
    return WaitUntil(done);
}

HttpRequest Http::Get(const std::string& url, HttpOptions opt) { return TheClient().Start("GET", url, nullptr, opt); }

HttpRequest Http::PostForm(const std::string& url, const Form& fields, HttpOptions opt) {
    std::string body;
    for (const auto& [k, v] : fields) {
        // After the first field the body holds at least '=', so this test works even when the
        // first key is empty.
        if (!body.empty()) body += '&';
        body += Escape(k);
        body += '=';
        body += Escape(v);
    }
    return TheClient().Start("POST", url, &body, opt);
}

// Works byte by byte, so é (C3 A9) becomes %C3%A9 and a space becomes %20, not '+'. The unsigned
// type keeps c >> 4 within the hex table for bytes above 0x7F.
std::string Http::Escape(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size() * 3);
    for (unsigned char c : s) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

void Http::Poll() { TheClient().Poll(); }

// Polls once even with a timeout of 0, then sleeps in slices of up to 20 ms so that the deadline
// is checked regularly. Transfers still running at the deadline stay active for later polls.
void Http::PollUntilIdle(long timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Client& c = TheClient();
    c.Poll();
    while (c.active() > 0 && std::chrono::steady_clock::now() < end) {
        c.Wait(20);
        c.Poll();
    }
}

size_t Http::activeCount() { return TheClient().active(); }

int Http::InstallFrameHook(Game& game) {
    return game.AddSystem(Phase::Input, [] { Http::Poll(); });
}

}  // namespace engine
