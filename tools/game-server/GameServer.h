#pragma once
// Local game server for development and tests. It speaks the game's protocol on a
// loopback address and keeps its records in one SQLite file:
//
//   devserver::GameServerOptions o; o.dbPath = dir + "/server.db";
//   devserver::GameServer server(o);
//   if (!server.Start(&error)) ...;       // binds (port 0 = ephemeral) and serves in a thread
//   int port = server.port();
//
// Query strings, form values, passwords and gift codes are never logged; requests are
// logged by method and path only.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tools/game-server/GameDatabase.h"
#include "tools/game-server/HttpFront.h"

namespace devserver {

struct GameServerOptions {
    std::string dbPath;
    std::string host = "127.0.0.1";
    int port = 0;               // 0: an ephemeral port
    int version = 29;           // the current application version number (update.php)
    int transAvailable = 1;     // the take-over availability number (trans.php)
    std::string giftCodesPath;  // JSON list of {code, crystals, message, expired}; optional
    // The largest post taken: the largest save a player can make, compressed and sent
    // as the form does, is 1.4 MB (measured by LargestSaveTest); this leaves room.
    size_t maxBodyBytes = 8u << 20;
    // Each request must arrive whole within this, from its connection.
    int requestDeadlineMs = 10000;
};

using Fields = std::vector<std::pair<std::string, std::string>>;

// One request as the server saw it: method, path, and its query or form fields in the
// order they came. Kept in memory for tests (the last 1,000, at most 8 MB of fields; a
// request of more than 1 MB keeps its field names only); never written out.
struct SeenRequest {
    std::string method;
    std::string path;
    Fields fields;
    std::string Field(const std::string& key) const;
    bool Has(const std::string& key) const;
};

// Reads the gift-code file. False with *error when it is missing or malformed.
bool ParseGiftCodes(const std::string& text, std::vector<GiftCode>* out, std::string* error);

// Splits "a=1&b=2" into decoded pairs in their order ('+' is a blank).
Fields ParseUrlEncoded(const std::string& text);

class GameServer {
public:
    explicit GameServer(GameServerOptions opt);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the database, loads the gift codes and binds the address. False with *error.
    bool Bind(std::string* error);
    // Serves until Stop() (blocking).
    void Serve();
    // Bind, then Serve in a thread of its own.
    bool Start(std::string* error);
    void Stop();
    int port() const { return port_; }
    const GameServerOptions& options() const { return opt_; }
    GameDatabase& database() { return db_; }

    std::vector<SeenRequest> Seen() const;
    void ClearSeen();

private:
    HttpReply Route(const HttpRequest& req);
    void Record(SeenRequest r);
    void Handle(const std::string& method, const std::string& path, const Fields& f, HttpReply& res);

    GameServerOptions opt_;
    GameDatabase db_;
    std::unique_ptr<HttpFront> http_;
    std::thread thread_;
    int port_ = 0;
    bool bound_ = false;
    mutable std::mutex seenMu_;
    std::vector<SeenRequest> seen_;
    size_t seenBytes_ = 0;
};

}  // namespace devserver
