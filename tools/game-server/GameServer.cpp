/*
 * Answers the game's HTTP calls on top of HttpFront and GameDatabase. Bind prepares the database
 * and the gift codes before it opens the port, and Serve then runs HttpFront's loop, either in the
 * caller or in the thread that Start makes. HttpFront hands a whole request to Route on one of its
 * worker threads; Route splits the fields, records them for tests and passes them to Handle, which
 * picks the endpoint by method and exact path. Handlers can therefore run at the same time: the
 * list of seen requests has its own mutex, and the stored records rely on the database's locking.
 */
#include "tools/game-server/GameServer.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>

namespace devserver {
namespace {

constexpr const char* kUserData = "/Velmora/UserData_ver5/";
constexpr const char* kTakeOver = "/Velmora/TakeOverData_ver7/";
constexpr const char* kAlreadyReceived = "既に受け取り済みです";
constexpr size_t kMaxSeen = 1000;
// The seen requests hold their fields (saves among them): at most this many bytes of
// them are kept, and a request's values only when they are small, so a burst of large
// posts is not held in memory after it ends.
constexpr size_t kMaxSeenBytes = 8u << 20;
constexpr size_t kMaxSeenRequestBytes = 1u << 20;

// Counts the bytes of names and values, not the overhead of the strings and vectors. Record adds
// and removes requests with this same function, so the running sum stays exact.
size_t FieldBytes(const Fields& f) {
    size_t n = 0;
    for (const auto& [k, v] : f) n += k.size() + v.size();
    return n;
}
constexpr int kRankingSize = 100;
// The game's own limit for the player name it sends with rankings (characters).
constexpr size_t kMaxNameCharacters = 100;
// The client's limit for a reply it reads (engine::Http::kMaxBodyBytes), and what a
// ranking reply keeps under it: 100 rows of the longest names the server takes (100
// characters of 4 bytes) are about 60 KB.
constexpr size_t kClientReplyLimit = 16u << 20;
constexpr size_t kRankingReplyLimit = 1u << 20;
static_assert(kRankingReplyLimit < kClientReplyLimit);

// A linear search in arrival order: when a name is sent twice, the first value counts. Nullopt
// means the field is absent, while a field sent empty gives an empty string, and the endpoints
// treat the two differently.
std::optional<std::string> Get(const Fields& f, const char* key) {
    for (const auto& [k, v] : f) {
        if (k == key) return v;
    }
    return std::nullopt;
}

// Accepts the text only when all of it is one decimal number that fits 64 bits. "-5" passes; "",
// "+5", " 5" and "12a" do not, and an overflowing number fails through ec. A missing field goes in
// as nullopt and comes out as nullopt, so calls can be chained with Get.
std::optional<int64_t> ToInt(const std::optional<std::string>& s) {
    if (!s || s->empty()) return std::nullopt;
    int64_t v = 0;
    const char* b = s->data();
    const char* e = b + s->size();
    auto [p, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || p != e) return std::nullopt;
    return v;
}

// A decimal integer that the game reads back as a 32-bit number (ranking fields).
std::optional<int64_t> ToInt32(const std::optional<std::string>& s) {
    auto v = ToInt(s);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return v;
}

// Returns -1 for a character that is no hex digit; Decode uses that to tell an escape from a plain
// percent sign.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes form encoding. An incomplete or malformed escape is kept as it came: "%4" at the end or
// "%zz" stays literal text and does not fail the request.
std::string Decode(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            // For "%41" this is 4 * 16 + 1 = 65, the letter A. The result is a raw byte, so a
            // character of several UTF-8 bytes is put together from several escapes.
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

void Reply(HttpReply& res, int status, const std::string& body) {
    res.status = status;
    res.body = body;
}

// Characters (code points) of UTF-8 text; a byte that starts no sequence counts as one.
size_t CharacterCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) {
        // Continuation bytes have the form 10xxxxxx and add nothing. The two bytes C3 A9 of "é"
        // count as one: C3 masks to C0 and is counted, A9 masks to 80 and is not.
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace

std::string SeenRequest::Field(const std::string& key) const { return Get(fields, key.c_str()).value_or(""); }
bool SeenRequest::Has(const std::string& key) const { return Get(fields, key.c_str()).has_value(); }

// The text is split at '&' and '=' before decoding, so an escaped %26 or %3D inside a value cannot
// split it. "a=1&b" gives (a, 1) and (b, empty); in "k=a=b" the first '=' separates and the value
// is "a=b". Duplicates are kept, and empty parts such as the one in "a=1&&b=2" are skipped.
Fields ParseUrlEncoded(const std::string& text) {
    Fields out;
    size_t pos = 0;
    while (pos <= text.size() && !text.empty()) {
        size_t amp = text.find('&', pos);
        if (amp == std::string::npos) amp = text.size();
        std::string part = text.substr(pos, amp - pos);
        if (!part.empty()) {
            size_t eq = part.find('=');
            if (eq == std::string::npos) {
                out.emplace_back(Decode(part), "");
            } else {
                out.emplace_back(Decode(part.substr(0, eq)), Decode(part.substr(eq + 1)));
            }
        }
        // When no '&' is left, amp equals the text's size, so pos goes one past it and ends the
        // loop.
        pos = amp + 1;
    }
    return out;
}

// All or nothing: the codes gather in a local list that is moved to *out at the end, so a failure
// leaves *out as it was. Unknown keys are ignored, and repeated codes are not checked for here.
bool ParseGiftCodes(const std::string& text, std::vector<GiftCode>* out, std::string* error) {
    // With exceptions switched off, broken JSON gives a discarded value, which the check below
    // turns into an ordinary error.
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
        // The check comes after the conversion to a signed type and still catches larger input:
        // 18446744073709551615 is read as unsigned, becomes -1 here and is refused as negative.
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

// Nothing is opened yet; that is left to Bind. The callback keeps this object's address, so the
// object has to stay in place while HttpFront exists, which the deleted copy operations help to
// ensure.
GameServer::GameServer(GameServerOptions opt) : opt_(std::move(opt)) {
    HttpFrontOptions f;
    f.maxBodyBytes = opt_.maxBodyBytes;
    f.requestDeadlineMs = opt_.requestDeadlineMs;
    f.replyDeadlineMs = opt_.requestDeadlineMs;
    http_ = std::make_unique<HttpFront>(f, [this](const HttpRequest& r) { return Route(r); });
}

GameServer::~GameServer() { Stop(); }

bool GameServer::Bind(std::string* error) {
    if (!db_.Open(opt_.dbPath, error)) return false;
    // Without a path this step is skipped, and the codes already in the database file stay as they
    // are.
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
    // The port is opened last. From here on clients can connect, so the tables and gift codes have
    // to be ready.
    if (!http_->Bind(opt_.host, opt_.port, error)) return false;
    // Taken from HttpFront and not from the options: with port 0 the system picks the number.
    port_ = http_->port();
    bound_ = true;
    return true;
}

void GameServer::Serve() {
    if (bound_) http_->Serve();
}

// Returns false only when Bind fails. The wait below lasts about one second at most (500 times 2
// ms), and its running out is not reported as an error.
bool GameServer::Start(std::string* error) {
    if (!Bind(error)) return false;
    thread_ = std::thread([this] { Serve(); });
    // Bounded wait until the loop runs; a request made before is queued by the kernel
    // and served all the same.
    for (int i = 0; i < 500 && !http_->running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return true;
}

// Can be called more than once. HttpFront is told to stop before the join, since the thread ends
// only when its loop does. The id check keeps the serving thread from waiting for itself.
void GameServer::Stop() {
    if (http_) http_->Stop();
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

// Returns a copy made under the lock, so a test can go through it while requests are still coming
// in.
std::vector<SeenRequest> GameServer::Seen() const {
    std::lock_guard lock(seenMu_);
    return seen_;
}

void GameServer::ClearSeen() {
    std::lock_guard lock(seenMu_);
    seen_.clear();
    seenBytes_ = 0;
}

// Keeps seenBytes_ equal to the sum of FieldBytes over seen_. The oldest requests go first when
// either limit is passed.
void GameServer::Record(SeenRequest r) {
    std::lock_guard lock(seenMu_);
    size_t bytes = FieldBytes(r.fields);
    if (bytes > kMaxSeenRequestBytes) {
        // Too large to keep whole: kept with its field names, the values dropped.
        for (auto& [k, v] : r.fields) std::string().swap(v);  // its memory goes with it
        // Counted again because the values are gone: only the names weigh now, and the same number
        // is subtracted when the entry leaves.
        bytes = FieldBytes(r.fields);
    }
    seen_.push_back(std::move(r));
    seenBytes_ += bytes;
    // The new request is already in the list, so it is itself dropped if its names alone pass the
    // byte limit. An empty list has a sum of 0, which ends the loop.
    while (seen_.size() > kMaxSeen || seenBytes_ > kMaxSeenBytes) {
        seenBytes_ -= FieldBytes(seen_.front().fields);
        seen_.erase(seen_.begin());
    }
}

HttpReply GameServer::Route(const HttpRequest& req) {
    HttpReply res;
    // rfind with start position 0 matches only at the beginning, so this is a prefix test.
    // Requests refused here are not recorded, nor are the multipart ones below.
    if (req.path.rfind("/Velmora/", 0) != 0 || (req.method != "GET" && req.method != "POST")) {
        Reply(res, 404, "not found");
        return res;
    }
    if (req.method == "GET") {
        // A GET takes its fields from the query string and a POST from the body; a query on a POST
        // is not read. Recording comes before handling, so a request that Handle answers with 400
        // shows up in Seen as well.
        Fields f = ParseUrlEncoded(req.query);
        Record({"GET", req.path, f});
        Handle("GET", req.path, f, res);
        return res;
    }
    if (req.contentType.find("multipart/form-data") != std::string::npos) {
        Reply(res, 415, "unsupported form");
        return res;
    }
    Fields f = ParseUrlEncoded(req.body);
    Record({"POST", req.path, f});
    Handle("POST", req.path, f, res);
    return res;
}

// A chain of endpoints, each of which checks its fields first and answers 400 before it touches
// the database. Success is the body "1" for posts, a failed store is 500, and numbers inside JSON
// replies are sent as decimal text.
void GameServer::Handle(const std::string& method, const std::string& path, const Fields& f, HttpReply& res) {
    using nlohmann::json;
    const std::string user = kUserData;
    const std::string take = kTakeOver;
    auto bad = [&res] { Reply(res, 400, "bad request"); };
    auto done = [&res] { Reply(res, 200, "1"); };

    if (method == "GET" && path == user + "update.php") return Reply(res, 200, std::to_string(opt_.version));
    if (method == "GET" && path == user + "trans.php") return Reply(res, 200, std::to_string(opt_.transAvailable));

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
        // All ten fields are required. Name and savedata may be empty, uid may not, since it
        // identifies the player's row.
        if (!uid || uid->empty() || !name || !save || !gold || !bank || !ToInt(bank) || !crystal || !free ||
            !kakin || !lang || !ver)
            return bad();
        // Filled by position in the member order of PlayerRecord. Several neighbours have the same
        // type, so a reordered member would still compile and store values in the wrong columns.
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
    if (method == "GET" && path == take + "savedata_get.php") {
        auto pass = Get(f, "pass");
        auto uid = Get(f, "uid");
        if (!pass || !uid || !ToInt(Get(f, "version"))) return bad();
        // Reading does not use the save up. The client confirms with saveddata_post.php, and until
        // then the same request finds the save again.
        auto save = db_.GetTakeOver(*pass, *uid);
        if (!save) return Reply(res, 200, "null");
        json arr = json::array();
        // The version sent is the server's own number from the options, not the one uploaded with
        // the save.
        arr.push_back({{"pass", *pass}, {"savedata", *save}, {"version", std::to_string(opt_.version)}});
        return Reply(res, 200, Dump(arr));
    }
    if (method == "POST" && path == take + "saveddata_post.php") {
        auto pass = Get(f, "pass");
        auto uid = Get(f, "uid");
        if (!pass || !uid || Get(f, "complete") != "1") return bad();
        db_.MarkTakeOverUsed(*pass, *uid);
        return done();
    }

    if (method == "GET" && path == take + "giftdata_get.php") {
        auto code = Get(f, "pass");
        if (!code || !ToInt(Get(f, "version"))) return bad();
        GiftCode g;
        // The code is redeemed by this GET itself, so asking again gives AlreadyUsed. Who received
        // it is recorded separately by giftgotdata_post.php.
        switch (db_.RedeemGift(*code, &g)) {
            // An expired code reads as an unknown one: the game tells its player the
            // code is invalid (it has no answer of its own for an expired code).
            case GiftRedeem::Unknown:
            case GiftRedeem::Expired:
                return Reply(res, 200, "[]");
            case GiftRedeem::AlreadyUsed:
                // A single object, whereas a grant is a list with one object and an invalid code
                // an empty list; the shape of the reply tells the cases apart.
                return Reply(res, 200, Dump(json{{"message", kAlreadyReceived}}));
            case GiftRedeem::Granted: {
                json arr = json::array();
                arr.push_back({{"present", std::to_string(g.crystals)}, {"message", g.message}});
                return Reply(res, 200, Dump(arr));
            }
        }
        // Each case above returns, so this is reached only by a value outside the enum.
        return Reply(res, 500, "error");
    }
    if (method == "POST" && path == take + "giftgotdata_post.php") {
        auto code = Get(f, "pass");
        auto uid = Get(f, "uid");
        if (!code || !uid || Get(f, "complete") != "1") return bad();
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
        // What the game never sends: a course below 0, a time of 0 or below, a name
        // over its limit.
        if (*rank < 0 || *ms <= 0 || CharacterCount(*name) > kMaxNameCharacters) return bad();
        if (!db_.PutRace({*uid, *name, *rank, *ms})) return Reply(res, 500, "error");
        return done();
    }
    if (method == "POST" && path == user + "fishdata_post.php") {
        auto uid = Get(f, "uid");
        auto name = Get(f, "name");
        auto fish = ToInt32(Get(f, "fish"));
        auto size = ToInt32(Get(f, "fishsize"));
        if (!uid || uid->empty() || !name || !fish || !size || !ToInt(Get(f, "version"))) return bad();
        if (*fish < 0 || *size < 0 || CharacterCount(*name) > kMaxNameCharacters) return bad();
        if (!db_.PutFish({*uid, *name, *fish, *size})) return Reply(res, 500, "error");
        return done();
    }
    if (method == "GET" && (path == user + "fishranking_get.php" || path == user + "raceranking_get.php")) {
        // The uid and lang have to be sent but do not affect the result: the same ranking goes to
        // each player.
        if (!ToInt(Get(f, "version")) || !Get(f, "uid") || !ToInt(Get(f, "lang"))) return bad();
        json arr = json::array();
        if (path == user + "fishranking_get.php") {
            for (const auto& r : db_.FishRanking(kRankingSize))
                arr.push_back({{"uid", r.uid},
                               {"fish", std::to_string(r.fish)},
                               {"fishsize", std::to_string(r.fishsize)},
                               {"name", r.name}});
        } else {
            // The limit applies per race rank, so this list can hold more than 100 rows.
            for (const auto& r : db_.RaceRanking(kRankingSize))
                arr.push_back({{"uid", r.uid},
                               {"crono1", std::to_string(r.crono1)},
                               {"cronorank", std::to_string(r.cronorank)},
                               {"name", r.name}});
        }
        // Nothing recorded yet reads as "null", as the game expects. Rows stored before
        // the name limit (or written into the database by hand) cannot push the reply
        // past what the client reads: a row that would is left out, the others stay in
        // their order.
        std::string body = "[";
        for (const auto& row : arr) {
            std::string text = Dump(row);
            // The 2 leaves room for a comma and the closing bracket, so the finished body cannot
            // exceed the limit.
            if (body.size() + text.size() + 2 > kRankingReplyLimit) continue;
            // The body starts as "[" with size 1; a larger size means a row is already in it and a
            // comma is due.
            if (body.size() > 1) body += ',';
            body += text;
        }
        body += ']';
        return Reply(res, 200, body == "[]" ? std::string("null") : body);
    }
    // Also reached when a known path is called with the other method.
    Reply(res, 404, "not found");
}

}  // namespace devserver
