/*
 * Answers the game's HTTP requests under /Velmora/ from the local database. Bind opens the
 * database, loads the gift codes, registers the handlers and takes the port; Serve then blocks in
 * the listening loop, and Start runs Serve on its own thread. A request is split into decoded
 * fields, recorded in a bounded list and passed to Handle, which picks the endpoint by method and
 * path, checks the fields and calls GameDatabase. Handlers run on several workers at once, so
 * seen_ is guarded by seenMu_ and the database by its own lock.
 */
#include "tools/game-server/GameServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <sys/socket.h>

#include <charconv>
#include <condition_variable>
#include <deque>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>

namespace devserver {
namespace {

constexpr const char* kUserData = "/Velmora/UserData_ver5/";
constexpr const char* kTakeOver = "/Velmora/TakeOverData_ver7/";
// This text and the next go out as "message" in a JSON object, whereas a granted code is answered
// with a list.
constexpr const char* kAlreadyReceived = "既に受け取り済みです";
constexpr const char* kExpired = "このコードは有効期限が切れています";
// Bounds the memory held by recorded requests; Record drops the oldest one when the list is full.
constexpr size_t kMaxSeen = 1000;
// 32 * 1024 * 1024 = 33554432 bytes, given to the library as its payload limit and tested again
// while a body is read.
constexpr size_t kMaxPayload = 32u << 20;
constexpr int kRankingSize = 100;
// A connection that has sent nothing for this long is closed (the game sends its
// request at once); idle sockets hold a worker for at most this long.
constexpr time_t kIdleTimeoutSeconds = 1;
// Workers: a few kept, more started while every one is busy, up to the cap.
constexpr size_t kMinWorkers = 8;
constexpr size_t kMaxWorkers = 512;
constexpr int kListenBacklog = 512;

// The library's pool has a fixed number of workers, so a handful of idle sockets
// starve it. This one starts a worker whenever a connection waits and none is free.
class GrowingPool : public httplib::TaskQueue {
public:
    // The lock is held while the first workers start, so they wait at the top of Work until the
    // vector is filled.
    GrowingPool(size_t min, size_t max) : max_(max) {
        std::lock_guard lock(mu_);
        while (threads_.size() < min) threads_.emplace_back([this] { Work(); });
    }
    ~GrowingPool() override { shutdown(); }

    void enqueue(std::function<void()> fn) override {
        {
            std::lock_guard lock(mu_);
            // Once shutdown has begun the workers are leaving, so a new job is dropped instead of
            // being queued with nobody to run it.
            if (stopping_) return;
            jobs_.push_back(std::move(fn));
            // More queued jobs than idle workers means that a job has nobody to take it. With 2
            // idle workers, two queued jobs start no thread, but a third one queued before they
            // wake does (3 > 2). At max_ threads the job stays queued until a worker comes free.
            // Workers are not retired when the load falls; they leave at shutdown.
            if (jobs_.size() > idle_ && threads_.size() < max_) threads_.emplace_back([this] { Work(); });
        }
        cv_.notify_one();
    }

    // The threads are moved out under the lock but joined without it, because a worker needs mu_
    // to wake up and leave. A second call, such as the destructor's, finds an empty vector and
    // joins nothing.
    void shutdown() override {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mu_);
            stopping_ = true;
            threads.swap(threads_);
        }
        cv_.notify_all();
        for (auto& t : threads) t.join();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mu_);
                ++idle_;
                // A stop does not discard queued work: a woken worker returns only when the queue
                // is empty, so the remaining jobs are run first.
                cv_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                --idle_;
                if (jobs_.empty()) return;  // stopping, nothing left
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Runs without the lock, so a slow request does not hold up enqueue or the other
            // workers.
            job();
        }
    }

    const size_t max_;
    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    // Counts the workers inside the wait in Work, under mu_. A thread just started is not counted
    // until it gets there, so a burst may start a few more than it needs.
    size_t idle_ = 0;
    bool stopping_ = false;
};

// With a repeated key the first value counts. An absent key gives nullopt and an empty value gives
// "", a difference the handlers use to accept an empty name but refuse a missing one.
std::optional<std::string> Get(const Fields& f, const char* key) {
    for (const auto& [k, v] : f) {
        if (k == key) return v;
    }
    return std::nullopt;
}

std::optional<int64_t> ToInt(const std::optional<std::string>& s) {
    if (!s || s->empty()) return std::nullopt;
    int64_t v = 0;
    const char* b = s->data();
    const char* e = b + s->size();
    auto [p, ec] = std::from_chars(b, e, v);
    // The whole text must be the number: "12a" stops before e, and a value beyond 64 bits sets ec.
    // from_chars takes no leading blank or plus sign either, so " 5" and "+5" are refused.
    if (ec != std::errc() || p != e) return std::nullopt;
    return v;
}

// A decimal integer that the game reads back as a 32-bit number (ranking fields).
std::optional<int64_t> ToInt32(const std::optional<std::string>& s) {
    auto v = ToInt(s);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return v;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%3D" becomes 3 * 16 + 13 = 61, which is "=". A percent sign without two hex digits behind it is
// kept as it stands, so "%4" at the end stays "%4" and decoding has no failure case.
std::string Decode(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Text from the wire may not be UTF-8: replace what cannot be written.
std::string Dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

void Reply(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, "text/plain; charset=utf-8");
}

}  // namespace

// A missing key and an empty value both give "" here; Has tells them apart.
std::string SeenRequest::Field(const std::string& key) const { return Get(fields, key.c_str()).value_or(""); }
bool SeenRequest::Has(const std::string& key) const { return Get(fields, key.c_str()).has_value(); }

// The text is split before it is decoded, so an encoded "&" or "=" inside a value stays part of
// that value.
Fields ParseUrlEncoded(const std::string& text) {
    Fields out;
    size_t pos = 0;
    // For "a=1&b" pos goes 0, 4, 6 and the loop ends, giving ("a", "1") and ("b", ""). A trailing
    // "&" leads to one more, empty part, which is skipped.
    while (pos <= text.size() && !text.empty()) {
        size_t amp = text.find('&', pos);
        if (amp == std::string::npos) amp = text.size();
        std::string part = text.substr(pos, amp - pos);
        if (!part.empty()) {
            size_t eq = part.find('=');
            if (eq == std::string::npos) {
                out.emplace_back(Decode(part), "");
            } else {
                // The first "=" separates, so "a=b=c" gives the value "b=c".
                out.emplace_back(Decode(part.substr(0, eq)), Decode(part.substr(eq + 1)));
            }
        }
        pos = amp + 1;
    }
    return out;
}

// All or nothing: *out is written after the last entry has passed, so a bad entry leaves the
// caller's list as it was. Repeated codes are not refused here; LoadGiftCodes keeps the last of
// them.
bool ParseGiftCodes(const std::string& text, std::vector<GiftCode>* out, std::string* error) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which the first
    // check turns into an error text.
    auto j = nlohmann::json::parse(text, nullptr, false);
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (j.is_discarded() || !j.is_array()) return fail("the gift-code file must hold a JSON list");
    std::vector<GiftCode> codes;
    for (const auto& e : j) {
        if (!e.is_object()) return fail("every gift code must be an object");
        auto code = e.find("code");
        auto crystals = e.find("crystals");
        if (code == e.end() || !code->is_string() || code->get<std::string>().empty())
            return fail("a gift code needs a non-empty \"code\"");
        if (crystals == e.end() || !crystals->is_number_integer())
            return fail("a gift code needs an integer \"crystals\"");
        GiftCode c;
        c.code = code->get<std::string>();
        c.crystals = crystals->get<int64_t>();
        // The upper bound is the largest signed 32-bit number. A JSON integer above the signed
        // 64-bit range turns negative in the conversion and is caught by the lower bound.
        if (c.crystals < 0 || c.crystals > 2147483647) return fail("\"crystals\" must be between 0 and 2147483647");
        auto msg = e.find("message");
        if (msg != e.end()) {
            if (!msg->is_string()) return fail("\"message\" must be text");
            c.message = msg->get<std::string>();
        }
        auto exp = e.find("expired");
        if (exp != e.end()) {
            if (!exp->is_boolean()) return fail("\"expired\" must be true or false");
            c.expired = exp->get<bool>();
        }
        codes.push_back(std::move(c));
    }
    *out = std::move(codes);
    return true;
}

GameServer::GameServer(GameServerOptions opt) : opt_(std::move(opt)), http_(std::make_unique<httplib::Server>()) {}

GameServer::~GameServer() { Stop(); }

bool GameServer::Bind(std::string* error) {
    if (!db_.Open(opt_.dbPath, error)) return false;
    // Without a gift-code file, the codes already stored in the database stay in force.
    if (!opt_.giftCodesPath.empty()) {
        std::ifstream in(opt_.giftCodesPath, std::ios::binary);
        if (!in) {
            if (error) *error = "cannot read the gift-code file " + opt_.giftCodesPath;
            return false;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        std::vector<GiftCode> codes;
        std::string why;
        if (!ParseGiftCodes(ss.str(), &codes, &why)) {
            if (error) *error = opt_.giftCodesPath + ": " + why;
            return false;
        }
        if (!db_.LoadGiftCodes(codes)) {
            if (error) *error = "cannot store the gift codes";
            return false;
        }
    }
    // Must come before binding: the library calls the socket-options callback set in Route while
    // it creates the socket, and that callback fills listenSocket_.
    Route();
    // Port 0 lets the system pick a free port, and port_ then holds the number actually taken.
    if (opt_.port == 0) {
        port_ = http_->bind_to_any_port(opt_.host);
        if (port_ <= 0) {
            if (error) *error = "cannot bind " + opt_.host;
            return false;
        }
    } else {
        if (!http_->bind_to_port(opt_.host, opt_.port)) {
            if (error) *error = "cannot bind " + opt_.host + ":" + std::to_string(opt_.port);
            return false;
        }
        port_ = opt_.port;
    }
    // The library listens with a backlog of 5, built into it; a second listen() on the
    // bound socket raises it, so a burst of connections is not dropped by the kernel.
    if (listenSocket_ >= 0 && ::listen(listenSocket_, kListenBacklog) != 0) {
        // Not fatal, since the socket goes on listening with the smaller backlog.
        spdlog::warn("game server: cannot raise the listen backlog");
    }
    bound_ = true;
    return true;
}

// Blocks until the server is stopped. Without a successful Bind it returns at once.
void GameServer::Serve() {
    if (bound_) http_->listen_after_bind();
}

bool GameServer::Start(std::string* error) {
    if (!Bind(error)) return false;
    thread_ = std::thread([this] { Serve(); });
    // Bounded wait until the listening loop runs, so a request made right away is served.
    for (int i = 0; i < 500 && !http_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The wait above ends after about a second (500 * 2 ms) at the latest. The result tells that
    // the port is bound, not that the loop was seen running.
    return true;
}

// The loop must be told to end before the join, which would otherwise keep waiting for it. Do not
// call this from a request handler: the loop waits for its workers on the way out, so the handler
// would wait for itself.
void GameServer::Stop() {
    if (http_) http_->stop();
    if (thread_.joinable()) thread_.join();
}

// Returns a copy made under the lock, so the caller can look through it while further requests
// arrive.
std::vector<SeenRequest> GameServer::Seen() const {
    std::lock_guard lock(seenMu_);
    return seen_;
}

void GameServer::ClearSeen() {
    std::lock_guard lock(seenMu_);
    seen_.clear();
}

void GameServer::Record(SeenRequest r) {
    std::lock_guard lock(seenMu_);
    if (seen_.size() >= kMaxSeen) seen_.erase(seen_.begin());
    seen_.push_back(std::move(r));
}

void GameServer::Route() {
    http_->set_payload_max_length(kMaxPayload);
    http_->set_read_timeout(5, 0);
    http_->set_write_timeout(5, 0);
    // One request per connection: a stop never waits for an idle kept-alive client.
    http_->set_keep_alive_max_count(1);
    http_->set_keep_alive_timeout(kIdleTimeoutSeconds);
    // The library owns the returned pool and shuts it down when the listening loop ends.
    http_->new_task_queue = [] { return new GrowingPool(kMinWorkers, kMaxWorkers); };
    // A callback set here replaces the library's own, so the default options are applied by hand
    // first.
    http_->set_socket_options([this](socket_t sock) {
        httplib::default_socket_options(sock);
        listenSocket_ = sock;
    });
    // Method and path only: the query and the body hold passwords and codes.
    http_->set_logger([](const httplib::Request& req, const httplib::Response& res) {
        spdlog::info("game server: {} {} -> {}", req.method, req.path, res.status);
    });
    http_->Get(R"(/Velmora/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        std::string query;
        size_t q = req.target.find('?');
        if (q != std::string::npos) query = req.target.substr(q + 1);
        // The raw query goes through the same parser as a POST body, so both methods treat
        // repeated keys and escapes alike. Recording comes before handling, so requests answered
        // with 400 or 404 are listed too.
        Fields f = ParseUrlEncoded(query);
        Record({"GET", req.path, f});
        Handle("GET", req.path, f, res);
    });
    // The body is read here, not by the library: its own form limit (8 KB) is built
    // into it and refuses a late-game save. The payload limit above bounds the read.
    http_->Post(R"(/Velmora/.*)", [this](const httplib::Request& req, httplib::Response& res,
                                          const httplib::ContentReader& reader) {
        // This reply and the 413 below return before Record, so such requests do not show up in
        // Seen.
        if (req.is_multipart_form_data()) return Reply(res, 415, "unsupported form");
        std::string body;
        bool whole = reader([&body](const char* data, size_t n) {
            // Tested before appending, so body does not grow past the limit; returning false makes
            // the reader stop.
            if (body.size() + n > kMaxPayload) return false;
            body.append(data, n);
            return true;
        });
        if (!whole) return Reply(res, 413, "too large");
        Fields f = ParseUrlEncoded(body);
        Record({"POST", req.path, f});
        Handle("POST", req.path, f, res);
    });
}

// Endpoints are tested one after the other and the first match returns. A missing or malformed
// required field gives 400, a failed store gives 500 and an accepted upload gives "1". Field
// checks come before the database call, so a refused request changes no record.
void GameServer::Handle(const std::string& method, const std::string& path, const Fields& f,
                        httplib::Response& res) {
    using nlohmann::json;
    const std::string user = kUserData;
    const std::string take = kTakeOver;
    auto bad = [&res] { Reply(res, 400, "bad request"); };
    auto done = [&res] { Reply(res, 200, "1"); };

    if (method == "GET" && path == user + "update.php") return Reply(res, 200, std::to_string(opt_.version));
    if (method == "GET" && path == user + "trans.php") return Reply(res, 200, std::to_string(opt_.transAvailable));

    // Both endpoints take the same fields and write the same row; the path decides only the isNew
    // flag passed to PutPlayer.
    if (method == "POST" && (path == user + "newmydata_post.php" || path == user + "mydata_post.php")) {
        PlayerRecord p;
        auto uid = Get(f, "uid");
        auto name = Get(f, "name");
        auto save = Get(f, "savedata");
        auto gold = ToInt(Get(f, "gold"));
        auto bank = Get(f, "bank");
        auto crystal = ToInt(Get(f, "crystal"));
        auto free = ToInt(Get(f, "freecrystal"));
        auto kakin = ToInt(Get(f, "kakin"));
        auto lang = ToInt(Get(f, "language"));
        auto ver = ToInt(Get(f, "version"));
        if (!uid || uid->empty() || !name || !save || !gold || !bank || !ToInt(bank) || !crystal || !free ||
            !kakin || !lang || !ver)
            return bad();
        // Filled by position, so the order here must match the members of PlayerRecord.
        p = {*uid, *name, *save, *gold, *bank, *crystal, *free, *kakin, *lang, *ver};
        if (!db_.PutPlayer(p, path == user + "newmydata_post.php")) return Reply(res, 500, "error");
        return done();
    }

    if (method == "POST" && path == take + "savedata_post.php") {
        auto pass = Get(f, "pass");
        auto uid = Get(f, "uid");
        auto save = Get(f, "savedata");
        auto ver = ToInt(Get(f, "version"));
        if (!pass || pass->empty() || !uid || uid->empty() || !save || !ver) return bad();
        if (!db_.PutTakeOver(*pass, *uid, *save, *ver)) return Reply(res, 500, "error");
        return done();
    }
    // First half of the hand-over: the save is read but not marked, so a client that lost the
    // answer can ask again until it confirms through saveddata_post.php. "null" covers both an
    // unknown pair and a save already handed over.
    if (method == "GET" && path == take + "savedata_get.php") {
        auto pass = Get(f, "pass");
        auto uid = Get(f, "uid");
        if (!pass || !uid || !ToInt(Get(f, "version"))) return bad();
        auto save = db_.GetTakeOver(*pass, *uid);
        if (!save) return Reply(res, 200, "null");
        json arr = json::array();
        arr.push_back({{"pass", *pass}, {"savedata", *save}, {"version", std::to_string(opt_.version)}});
        return Reply(res, 200, Dump(arr));
    }
    if (method == "POST" && path == take + "saveddata_post.php") {
        auto pass = Get(f, "pass");
        auto uid = Get(f, "uid");
        if (!pass || !uid || Get(f, "complete") != "1") return bad();
        // The result is not looked at, so a confirmation sent twice is answered with "1" both
        // times.
        db_.MarkTakeOverUsed(*pass, *uid);
        return done();
    }

    if (method == "GET" && path == take + "giftdata_get.php") {
        auto code = Get(f, "pass");
        if (!code || !ToInt(Get(f, "version"))) return bad();
        GiftCode g;
        // The request itself redeems the code, although it is a GET: the first one gets the grant
        // and a repeat gets the already-received message. The code travels in the field named
        // "pass".
        switch (db_.RedeemGift(*code, &g)) {
            case GiftRedeem::Unknown:
                return Reply(res, 200, "[]");
            case GiftRedeem::AlreadyUsed:
                return Reply(res, 200, Dump(json{{"message", kAlreadyReceived}}));
            case GiftRedeem::Expired:
                return Reply(res, 200, Dump(json{{"message", kExpired}}));
            case GiftRedeem::Granted: {
                json arr = json::array();
                // The amount is sent as text, not as a JSON number, like the numbers in the
                // rankings.
                arr.push_back({{"present", std::to_string(g.crystals)}, {"message", g.message}});
                return Reply(res, 200, Dump(arr));
            }
        }
        // The cases above cover the enumerators and each of them returns, so this line answers
        // only for a value outside the enum.
        return Reply(res, 500, "error");
    }
    if (method == "POST" && path == take + "giftgotdata_post.php") {
        auto code = Get(f, "pass");
        auto uid = Get(f, "uid");
        if (!code || !uid || Get(f, "complete") != "1") return bad();
        // A separate call from the redemption: the code is already used up by now, and this just
        // notes the player. A repeated report keeps the first receiver and still gets "1".
        db_.RecordGiftReceiver(*code, *uid);
        return done();
    }

    if (method == "POST" && path == user + "crono1_post.php") {
        auto uid = Get(f, "uid");
        auto name = Get(f, "name");
        // Out of 32 bits a row would not read in any player's ranking.
        auto rank = ToInt32(Get(f, "cronorank"));
        auto ms = ToInt32(Get(f, "crono1"));
        if (!uid || uid->empty() || !name || !rank || !ms || !ToInt(Get(f, "version"))) return bad();
        // By position: the rank comes before the time, as in RaceRecord. A slower run is accepted
        // with "1" too, although PutRace keeps the stored time.
        if (!db_.PutRace({*uid, *name, *rank, *ms})) return Reply(res, 500, "error");
        return done();
    }
    if (method == "POST" && path == user + "fishdata_post.php") {
        auto uid = Get(f, "uid");
        auto name = Get(f, "name");
        auto fish = ToInt32(Get(f, "fish"));
        auto size = ToInt32(Get(f, "fishsize"));
        if (!uid || uid->empty() || !name || !fish || !size || !ToInt(Get(f, "version"))) return bad();
        // A fish no larger than the stored one is also answered with "1"; PutFish then refreshes
        // just the name.
        if (!db_.PutFish({*uid, *name, *fish, *size})) return Reply(res, 500, "error");
        return done();
    }
    if (method == "GET" && (path == user + "fishranking_get.php" || path == user + "raceranking_get.php")) {
        // These fields must be present, but they do not influence the rows: two players asking at
        // the same moment get the same list.
        if (!ToInt(Get(f, "version")) || !Get(f, "uid") || !ToInt(Get(f, "lang"))) return bad();
        json arr = json::array();
        if (path == user + "fishranking_get.php") {
            for (const auto& r : db_.FishRanking(kRankingSize))
                arr.push_back({{"uid", r.uid},
                               {"fish", std::to_string(r.fish)},
                               {"fishsize", std::to_string(r.fishsize)},
                               {"name", r.name}});
        } else {
            // The limit holds per cronorank, so this list can be longer than kRankingSize, unlike
            // the fish list.
            for (const auto& r : db_.RaceRanking(kRankingSize))
                arr.push_back({{"uid", r.uid},
                               {"crono1", std::to_string(r.crono1)},
                               {"cronorank", std::to_string(r.cronorank)},
                               {"name", r.name}});
        }
        // Nothing recorded yet reads as "null", as the game expects.
        return Reply(res, 200, arr.empty() ? std::string("null") : Dump(arr));
    }
    // Also reached when a known path comes with the wrong method.
    Reply(res, 404, "not found");
}

}  // namespace devserver
