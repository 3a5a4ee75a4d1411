/*
 * Serves HTTP/1.1 with one request per connection, using a single epoll loop and a pool of worker
 * threads. The loop thread owns the connections: it reads and checks a request and queues it as a
 * job once it is whole. A worker runs the handler, puts the reply in the done list and wakes the
 * loop, which finds the connection by id and sends the reply. A connection goes through Reading,
 * Working, Writing and Draining; a refused request skips Working. Workers and loop share the two
 * queues and the stop flag under one mutex. Bind has to succeed before Serve, and Stop is final,
 * as nothing here clears its flag.
 */
#include "tools/game-server/HttpFront.h"

#include <spdlog/spdlog.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <malloc.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace devserver {

const char* ReasonPhrase(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 408: return "Request Timeout";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 415: return "Unsupported Media Type";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
        default: return "Unknown";
    }
}

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kListenBacklog = 1024;
// After a reply the connection is shut for writing and what the client still sends is
// read and dropped for at most this long, so a refused body does not turn the reply
// into a reset.
constexpr int kDrainMs = 500;
// A request that carried this much is followed by a trim of the heap once no other
// request is in flight: the memory of a burst of large posts goes back to the system.
constexpr size_t kTrimAfterBytes = 256 * 1024;

// Reads the flags first so that the others are kept. Accept depends on this mode: it takes
// connections until the call would block.
bool SetNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL, 0);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

std::string Lower(std::string s) {
    // The cast matters: tolower is undefined for negative values, which a plain char above 127 can
    // have.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Content-Length counts bytes, not characters. "Connection: close" tells the client that no second
// request will be read here.
std::string ReplyBytes(const HttpReply& r) {
    std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + ReasonPhrase(r.status) + "\r\n";
    out += "Content-Type: text/plain; charset=utf-8\r\n";
    out += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += r.body;
    return out;
}

}  // namespace

// The state of one Serve call, living on that call's stack. Except for the members guarded by mu,
// everything is used by the loop thread alone and needs no lock.
struct HttpFront::Loop {
    enum class State {
        Reading,
        Working,
        Writing,
        Draining
    };
    struct Conn {
        int fd = -1;
        // Ids are not reused, while the system gives a closed descriptor's number to the next
        // connection. Jobs and replies carry the id, so a late reply cannot reach another client.
        uint64_t id = 0;
        State state = State::Reading;
        // Stays fixed: the deadline for the whole request is counted from it, and eviction
        // compares it.
        Clock::time_point accepted;
        Clock::time_point deadline;
        // Headers and body as received; Dispatch cuts the headers off.
        std::string in;
        size_t scanned = 0;         // bytes of `in` searched for the end of the headers
        size_t headerEnd = 0;       // 0 until the headers are whole
        size_t bodyBytes = 0;       // declared
        bool counted = false;       // bodyBytes is in the in-flight sum
        bool continueSent = false;  // "100 Continue" for an Expect header
        HttpRequest req;
        std::string out;
        size_t outPos = 0;
        bool large = false;
    };
    struct Done {
        uint64_t id;
        HttpReply reply;
    };

    HttpFront& front;
    int epollFd = -1;
    std::unordered_map<uint64_t, Conn> conns;
    // Epoll reports descriptors, and this leads from one to its connection's id. Accept adds to
    // both maps and Close removes from both, so they stay in step.
    std::unordered_map<int, uint64_t> byFd;
    uint64_t nextId = 1;
    // Sum of the declared lengths of connections whose counted flag is set, whether or not the
    // bytes have arrived. Whoever subtracts must clear the flag or erase the connection.
    size_t inFlightBody = 0;
    // Number of connections in the Working state. It excludes a request whose client has left,
    // even if a worker is still running it.
    size_t working = 0;
    bool trimPending = false;

    // Guards jobs, done and stopWorkers, and is not held while a handler runs or a socket is
    // written.
    std::mutex mu;
    std::condition_variable cv;
    std::deque<std::pair<uint64_t, HttpRequest>> jobs;
    std::vector<Done> done;
    bool stopWorkers = false;
    std::vector<std::thread> workers;

    explicit Loop(HttpFront& f) : front(f) {}

    const HttpFrontOptions& opt() const { return front.opt_; }

    // Adds to the eventfd's counter, which makes epoll_wait return. Without it a finished reply
    // could wait for the loop's 50 ms timeout.
    void Wake() {
        const uint64_t one = 1;
        ssize_t n = ::write(front.wakeFd_, &one, sizeof one);
        (void)n;
    }

    void StartWorkers() {
        // At least one thread is started even when the option is 0; otherwise jobs would stay
        // queued.
        for (size_t i = 0; i < std::max<size_t>(1, opt().workers); ++i) {
            workers.emplace_back([this] { Work(); });
        }
    }

    void StopWorkers() {
        {
            // Set under the lock so that a worker which has just checked the condition but does
            // not sleep yet cannot miss the notification.
            std::lock_guard lock(mu);
            stopWorkers = true;
        }
        cv.notify_all();
        for (auto& t : workers) t.join();
        workers.clear();
    }

    void Work() {
        for (;;) {
            std::pair<uint64_t, HttpRequest> job;
            {
                std::unique_lock lock(mu);
                cv.wait(lock, [this] { return stopWorkers || !jobs.empty(); });
                // Tested before a job is taken: on a stop, jobs still queued are left undone,
                // while a handler already running finishes before its thread is joined.
                if (stopWorkers) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            HttpReply reply;
            // An exception that left the thread's function would end the whole process, so a
            // failing handler becomes a 500 reply for its own client.
            try {
                reply = front.handler_(job.second);
            } catch (const std::exception& e) {
                spdlog::error("game server: a request failed ({})", e.what());
                reply = {500, "error"};
            }
            { HttpRequest gone = std::move(job.second); }  // its body goes before the reply is queued
            {
                std::lock_guard lock(mu);
                done.push_back({job.first, std::move(reply)});
            }
            Wake();
        }
    }

    // The events are level-triggered: data left unread or room left to write is reported again. A
    // change replaces the whole event mask, so callers list each event they still want.
    void Watch(int fd, uint32_t events, bool add) {
        epoll_event ev{};
        ev.events = events;
        ev.data.fd = fd;
        ::epoll_ctl(epollFd, add ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, fd, &ev);
    }

    // Destroys the connection, so a Conn reference held by a caller is invalid afterwards. An id
    // that is already gone is ignored. The connection's share of the two counters is given back
    // here unless Reply has done so before.
    void Close(uint64_t id) {
        auto it = conns.find(id);
        if (it == conns.end()) return;
        Conn& c = it->second;
        if (c.counted) inFlightBody -= c.bodyBytes;
        if (c.state == State::Working) --working;
        if (c.large) trimPending = true;
        ::epoll_ctl(epollFd, EPOLL_CTL_DEL, c.fd, nullptr);
        ::close(c.fd);
        // Has to come before the erase below, which destroys c.
        byFd.erase(c.fd);
        conns.erase(it);
        // The buffers of a burst of large posts are back in the heap: hand them to the
        // system once nothing is in flight.
        if (trimPending && working == 0 && inFlightBody == 0) {
            trimPending = false;
            ::malloc_trim(0);
        }
    }

    void Accept() {
        // Takes all waiting connections in one go and ends when accept4 would block.
        for (;;) {
            const int fd = ::accept4(front.listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR) continue;
                if (errno == EMFILE || errno == ENFILE) spdlog::warn("game server: out of file descriptors");
                return;
            }
            if (conns.size() >= opt().maxConnections) EvictOldestUnfinished();
            const int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            Conn c;
            c.fd = fd;
            c.id = nextId++;
            c.accepted = Clock::now();
            // A short first limit for clients that connect and send nothing. Read replaces it when
            // the first bytes arrive.
            c.deadline = c.accepted + std::chrono::milliseconds(opt().firstByteDeadlineMs);
            byFd[fd] = c.id;
            const uint64_t id = c.id;
            conns.emplace(id, std::move(c));
            Watch(fd, EPOLLIN | EPOLLRDHUP, true);
        }
    }

    // A table full of connections: the one that has been reading its request longest
    // goes, so slow clients cannot keep a new request out.
    void EvictOldestUnfinished() {
        const Conn* oldest = nullptr;
        for (const auto& [id, c] : conns) {
            // Only connections still reading qualify; a request that is being worked on or
            // answered is not given up for a new one.
            if (c.state == State::Reading && (!oldest || c.accepted < oldest->accepted)) oldest = &c;
        }
        if (oldest) Close(oldest->id);
    }

    // Used for handler replies and for refusals during parsing. It may close the connection
    // through WriteSome, so callers must not touch c after it returns.
    void Reply(Conn& c, HttpReply r) {
        spdlog::info("game server: {} {} -> {}", c.req.method.empty() ? "?" : c.req.method,
                     c.req.path.empty() ? "?" : c.req.path, r.status);
        // Clearing the flag here, and leaving Working below, keeps a later Close from subtracting
        // the same request twice.
        if (c.counted) {
            inFlightBody -= c.bodyBytes;
            c.counted = false;
        }
        if (c.state == State::Working) --working;
        // The request's buffers are released before the reply is sent, so a slow reader does not
        // hold a large post in memory.
        c.in.clear();
        c.in.shrink_to_fit();
        c.req.body.clear();
        c.req.body.shrink_to_fit();
        c.out = ReplyBytes(r);
        c.outPos = 0;
        c.state = State::Writing;
        c.deadline = Clock::now() + std::chrono::milliseconds(opt().replyDeadlineMs);
        Watch(c.fd, EPOLLOUT | EPOLLRDHUP, false);
        // Tried at once, without waiting for an event; what the socket does not take follows on
        // EPOLLOUT.
        WriteSome(c);
    }

    // False when the connection was closed.
    bool WriteSome(Conn& c) {
        while (c.outPos < c.out.size()) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error; the default SIGPIPE
            // would end the process.
            const ssize_t n = ::send(c.fd, c.out.data() + c.outPos, c.out.size() - c.outPos, MSG_NOSIGNAL);
            if (n > 0) {
                c.outPos += static_cast<size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            // The socket is full for now. outPos remembers the place, and the next writable event
            // carries on from there.
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
            Close(c.id);
            return false;
        }
        // All written: shut for writing and drop what still comes, briefly.
        ::shutdown(c.fd, SHUT_WR);
        c.out.clear();
        c.out.shrink_to_fit();
        c.state = State::Draining;
        c.deadline = Clock::now() + std::chrono::milliseconds(kDrainMs);
        Watch(c.fd, EPOLLIN | EPOLLRDHUP, false);
        return true;
    }

    // Ends in one of three ways: the client closes (recv gives 0), an error occurs, or the drain
    // deadline passes and Expire closes the connection.
    void Drain(Conn& c) {
        char buf[4096];
        for (;;) {
            const ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
            if (n > 0) continue;
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            Close(c.id);
            return;
        }
    }

    void Read(Conn& c) {
        char buf[64 * 1024];
        for (;;) {
            // Until the header end is known a full buffer is asked for, afterwards no more than is
            // missing. With headerEnd 200, a body of 100000 and 65536 bytes in hand, want is
            // 100200 - 65536 = 34664.
            size_t want = sizeof buf;
            if (c.headerEnd) {
                const size_t total = c.headerEnd + c.bodyBytes;
                want = c.in.size() >= total ? 0 : std::min(sizeof buf, total - c.in.size());
            }
            if (want == 0) break;
            const ssize_t n = ::recv(c.fd, buf, want, 0);
            if (n > 0) {
                // The first bytes switch to the limit for the whole request. It is counted from
                // the accept and not renewed later, so sending slowly gains no time.
                if (c.in.empty() && !c.headerEnd) {
                    c.deadline = c.accepted + std::chrono::milliseconds(opt().requestDeadlineMs);
                }
                c.in.append(buf, static_cast<size_t>(n));
                // A refusal may already have destroyed c, so the function returns without looking
                // at it again.
                if (!c.headerEnd && !ParseHeaders(c)) return;  // replied or closed
                if (c.headerEnd && c.in.size() >= c.headerEnd + c.bodyBytes) break;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            Close(c.id);  // closed by the client, or an error
            return;
        }
        if (c.headerEnd && c.in.size() >= c.headerEnd + c.bodyBytes) Dispatch(c);
    }

    // False when the request was answered (refused) or the connection closed.
    bool ParseHeaders(Conn& c) {
        // The four-byte end mark can be split between two reads, so the search steps back three
        // bytes. If 100 bytes were searched and ended in "\r\n\r", the next search starts at 97
        // and finds the mark.
        const size_t from = c.scanned > 3 ? c.scanned - 3 : 0;
        const size_t end = c.in.find("\r\n\r\n", from);
        if (end == std::string::npos) {
            c.scanned = c.in.size();
            if (c.in.size() > opt().maxHeaderBytes) {
                Reply(c, {431, "headers too large"});
                return false;
            }
            return true;
        }
        // The check above covers headers that have not ended yet; this one covers a read that
        // brings the end mark but already lies past the limit.
        if (end + 4 > opt().maxHeaderBytes) {
            Reply(c, {431, "headers too large"});
            return false;
        }
        c.headerEnd = end + 4;
        const std::string head = c.in.substr(0, end);
        size_t lineEnd = head.find("\r\n");
        const std::string line = head.substr(0, lineEnd);
        const size_t s1 = line.find(' ');
        // For "GET /a?b=1 HTTP/1.1" s1 is 3 and s2 is 10, so the target is "/a?b=1", the path "/a"
        // and the query "b=1". Path and query stay percent-encoded here.
        const size_t s2 = s1 == std::string::npos ? std::string::npos : line.find(' ', s1 + 1);
        if (s2 == std::string::npos || line.compare(s2 + 1, 5, "HTTP/") != 0) {
            Reply(c, {400, "bad request"});
            return false;
        }
        c.req.method = line.substr(0, s1);
        const std::string target = line.substr(s1 + 1, s2 - s1 - 1);
        const size_t q = target.find('?');
        c.req.path = target.substr(0, q);
        if (q != std::string::npos) c.req.query = target.substr(q + 1);
        bool hasLength = false, chunked = false, expectContinue = false;
        size_t length = 0;
        size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (pos < head.size()) {
            size_t e = head.find("\r\n", pos);
            if (e == std::string::npos) e = head.size();
            const std::string h = head.substr(pos, e - pos);
            pos = e + 2;
            const size_t colon = h.find(':');
            // A header line without a colon is skipped and does not refuse the request.
            if (colon == std::string::npos) continue;
            const std::string name = Lower(Trim(h.substr(0, colon)));
            const std::string value = Trim(h.substr(colon + 1));
            if (name == "content-length") {
                size_t v = 0;
                auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
                // The whole value must be one number, so "12x", "-1" and an empty value are
                // refused. A repeated header passes if it gives the same length; two different
                // lengths would leave the end of the body unclear.
                if (ec != std::errc() || p != value.data() + value.size() || (hasLength && v != length)) {
                    Reply(c, {400, "bad request"});
                    return false;
                }
                hasLength = true;
                length = v;
            } else if (name == "transfer-encoding") {
                // Any value but "identity" counts as chunked. Read knows the body's end only by a
                // declared length, so such requests get 411.
                chunked = Lower(value) != "identity";
            } else if (name == "expect") {
                expectContinue = Lower(value) == "100-continue";
            } else if (name == "content-type") {
                c.req.contentType = value;
            }
        }
        if (chunked) {
            Reply(c, {411, "length required"});
            return false;
        }
        if (length > opt().maxBodyBytes) {
            Reply(c, {413, "too large"});
            return false;
        }
        // Checked against the declared length before the body is read, so the limit reserves room
        // ahead of time. The single-body check comes first, which keeps a huge length out of this
        // sum.
        if (inFlightBody + length > opt().maxBodyBytesInFlight) {
            Reply(c, {503, "busy"});
            return false;
        }
        c.bodyBytes = length;
        c.in.reserve(c.headerEnd + length);  // pages are taken only as the body comes
        // Set only after the last refusal, so a refused request has nothing to give back. The flag
        // and the sum change together.
        c.counted = true;
        inFlightBody += length;
        c.large = length >= kTrimAfterBytes;
        // Sent only when no byte of the body has come yet: a client that has begun sending is not
        // waiting for permission.
        if (expectContinue && length > 0 && c.in.size() == c.headerEnd && !c.continueSent) {
            static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            ssize_t n = ::send(c.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL);
            (void)n;
            c.continueSent = true;
        }
        return true;
    }

    // Needs the whole body in c.in. Ownership of the request moves to the job, so the worker
    // shares no memory with the connection.
    void Dispatch(Conn& c) {
        c.in.erase(0, c.headerEnd);
        // The read that brought the headers may have taken bytes beyond the declared body; they
        // are cut off here.
        c.in.resize(c.bodyBytes);
        HttpRequest job = std::move(c.req);
        job.body = std::move(c.in);
        c.in = std::string();
        c.req = HttpRequest{};
        c.req.method = job.method;  // for the log line of the reply
        c.req.path = job.path;
        c.state = State::Working;
        ++working;
        // EPOLLIN is left out on purpose: nothing is read in this state, and unread data would
        // wake the loop over and over.
        Watch(c.fd, EPOLLRDHUP, false);
        {
            std::lock_guard lock(mu);
            jobs.emplace_back(c.id, std::move(job));
        }
        cv.notify_one();
    }

    void Finish() {
        std::vector<Done> ready;
        {
            std::lock_guard lock(mu);
            // Swapping keeps the lock short; the sockets are then written without blocking the
            // workers.
            ready.swap(done);
        }
        for (Done& d : ready) {
            auto it = conns.find(d.id);
            if (it == conns.end()) continue;  // the client went away meanwhile
            Reply(it->second, std::move(d.reply));
        }
    }

    void Expire() {
        const auto now = Clock::now();
        // The ids are collected first because Close erases from the map being walked. Connections
        // in Working have no deadline here; their time depends on the handler.
        std::vector<uint64_t> late;
        for (auto& [id, c] : conns) {
            if (c.state != State::Working && now >= c.deadline) late.push_back(id);
        }
        for (uint64_t id : late) {
            auto it = conns.find(id);
            if (it == conns.end()) continue;
            Conn& c = it->second;
            // A connection that sent nothing is closed without a log line.
            if (c.state == State::Reading && !c.in.empty()) {
                spdlog::info("game server: a request did not arrive whole within {} ms; closed",
                             opt().requestDeadlineMs);
            }
            Close(id);
        }
    }

    void Run() {
        epollFd = ::epoll_create1(EPOLL_CLOEXEC);
        if (epollFd < 0) {
            spdlog::error("game server: epoll: {}", std::strerror(errno));
            return;
        }
        Watch(front.listenFd_, EPOLLIN, true);
        Watch(front.wakeFd_, EPOLLIN, true);
        StartWorkers();
        std::vector<epoll_event> events(256);
        while (!front.stopping_.load()) {
            // The 50 ms timeout makes Expire run even when no socket has events, so a deadline is
            // noticed soon after it passes. If the call fails, n is -1 and the event loop below is
            // skipped.
            const int n = ::epoll_wait(epollFd, events.data(), static_cast<int>(events.size()), 50);
            for (int i = 0; i < n; ++i) {
                const int fd = events[static_cast<size_t>(i)].data.fd;
                const uint32_t ev = events[static_cast<size_t>(i)].events;
                if (fd == front.listenFd_) {
                    Accept();
                    continue;
                }
                if (fd == front.wakeFd_) {
                    uint64_t v;
                    // Reading resets the counter; otherwise the descriptor would stay readable and
                    // the loop would spin.
                    ssize_t r = ::read(front.wakeFd_, &v, sizeof v);
                    (void)r;
                    continue;
                }
                // An earlier event of the same batch may have closed this connection, for example
                // by eviction in Accept, so both lookups can miss.
                auto byId = byFd.find(fd);
                if (byId == byFd.end()) continue;
                auto it = conns.find(byId->second);
                if (it == conns.end()) continue;
                Conn& c = it->second;
                switch (c.state) {
                    case State::Reading:
                        Read(c);
                        break;
                    case State::Working:
                        // The client hung up while its request runs: its reply goes nowhere.
                        if (ev & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) Close(c.id);
                        break;
                    case State::Writing:
                        if (ev & (EPOLLHUP | EPOLLERR)) {
                            Close(c.id);
                        } else {
                            WriteSome(c);
                        }
                        break;
                    case State::Draining:
                        Drain(c);
                        break;
                }
            }
            Finish();
            Expire();
        }
        // The workers use this object's queues and mutex, so they are joined before it goes.
        // Replies they finish from now on are not sent.
        StopWorkers();
        std::vector<uint64_t> all;
        for (auto& [id, c] : conns) all.push_back(id);
        for (uint64_t id : all) Close(id);
        ::close(epollFd);
        epollFd = -1;
    }
};

HttpFront::HttpFront(HttpFrontOptions options, HttpHandler handler)
    : opt_(options), handler_(std::move(handler)) {}

// Stop only asks the loop to end and does not wait. Serve has to have returned before destruction,
// as the loop uses these descriptors; GameServer sees to that by joining its thread.
HttpFront::~HttpFront() {
    Stop();
    if (listenFd_ >= 0) ::close(listenFd_);
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

// Tries the resolved addresses in order and keeps the first one that both binds and listens.
// Connections can queue from then on, before Serve runs.
bool HttpFront::Bind(const std::string& host, int port, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* res = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &res) != 0 || !res) {
        return fail("cannot resolve " + host);
    }
    int fd = -1;
    for (addrinfo* a = res; a; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        // Lets a restarted server take its port again while old connections are still in
        // TIME_WAIT.
        const int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, kListenBacklog) == 0) break;
        ::close(fd);
        fd = -1;
    }
    ::freeaddrinfo(res);
    if (fd < 0) return fail("cannot bind " + host + ":" + service);
    if (!SetNonBlocking(fd)) {
        ::close(fd);
        return fail("cannot set the listening socket non-blocking");
    }
    // Asks the socket for its real address, since with port 0 the system chose the number. ntohs
    // turns it from network to host byte order.
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = addr.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port)
                                       : ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
    wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd_ < 0) {
        ::close(fd);
        return fail("cannot make the wake-up descriptor");
    }
    // Stored last, so a failed Bind does not set it and the failure paths close fd themselves.
    listenFd_ = fd;
    return true;
}

void HttpFront::Serve() {
    // Returns at once when nothing was bound or when Stop came first.
    if (listenFd_ < 0 || stopping_.load()) return;
    running_ = true;
    {
        Loop loop(*this);
        loop.Run();
    }
    running_ = false;
}

void HttpFront::Stop() {
    // The flag is set before the wake-up. In the other order the loop could wake, find it unset
    // and wait again.
    stopping_ = true;
    if (wakeFd_ >= 0) {
        const uint64_t one = 1;
        ssize_t n = ::write(wakeFd_, &one, sizeof one);
        (void)n;
    }
}

}  // namespace devserver
