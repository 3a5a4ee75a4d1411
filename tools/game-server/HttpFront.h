#pragma once
// The HTTP/1.1 side of the local game server. One event loop reads every request whole
// before any worker sees it, so a client that sends slowly (one header line or one body
// byte a second) costs a buffer, never a worker; a fixed pool of workers runs complete
// requests; the loop writes the replies. Each request must arrive whole within its
// deadline, counted from the connection, not per read. One request per connection, and
// every reply closes it (the game opens a connection per request).
//
//   devserver::HttpFront front(options, [](const HttpRequest& r) { return HttpReply{200, "1"}; });
//   if (!front.Bind("127.0.0.1", 0, &error)) ...;
//   front.Serve();  // until Stop(), from any thread (or a signal handler)
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace devserver {

struct HttpRequest {
    std::string method;  // "GET", "POST", ...
    std::string path;    // the target before '?'
    std::string query;   // after '?', undecoded
    std::string contentType;
    std::string body;
};

struct HttpReply {
    int status = 200;
    std::string body;
};

using HttpHandler = std::function<HttpReply(const HttpRequest&)>;

struct HttpFrontOptions {
    size_t maxHeaderBytes = 16 * 1024;  // the request line and headers
    size_t maxBodyBytes = 8u << 20;     // a longer declared body is refused with 413 unread
    // Bodies being received at once, summed: a request that would pass it is refused with
    // 503, so a burst of the largest posts holds a bounded amount of memory.
    size_t maxBodyBytesInFlight = 256u << 20;
    int firstByteDeadlineMs = 1000;  // a connection that sends nothing is closed after this
    int requestDeadlineMs = 10000;   // the whole request, from the connection
    int replyDeadlineMs = 10000;     // writing the reply
    size_t maxConnections = 4096;    // beyond it, the oldest unfinished request is cut
    size_t workers = 8;
};

class HttpFront {
public:
    HttpFront(HttpFrontOptions options, HttpHandler handler);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // Binds and listens (port 0: an ephemeral one). False with *error.
    bool Bind(const std::string& host, int port, std::string* error);
    int port() const { return port_; }
    // Serves until Stop(); returns at once when not bound.
    void Serve();
    // Ends Serve (its connections are closed, its workers joined). Safe from any thread
    // and from a signal handler.
    void Stop();
    bool running() const { return running_.load(); }

private:
    struct Loop;
    HttpFrontOptions opt_;
    HttpHandler handler_;
    int listenFd_ = -1;
    int wakeFd_ = -1;
    int port_ = 0;
    std::atomic<bool> running_{false};
    std::atomic<bool> stopping_{false};
};

// "Not Found" for 404 and so on ("Unknown" for a status without a name here).
const char* ReasonPhrase(int status);

}  // namespace devserver
