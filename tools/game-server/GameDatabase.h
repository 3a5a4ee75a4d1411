#pragma once
// The local game server's records in one SQLite file: players, take-over saves, gift
// codes and their redemptions, fish and race records. Every call is one transaction and
// is safe from several threads.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace devserver {

struct PlayerRecord {
    std::string uid;
    std::string name;
    std::string savedata;
    int64_t gold = 0;
    std::string bank;  // decimal text, any size
    int64_t crystal = 0;
    int64_t freeCrystal = 0;
    int64_t kakin = 0;
    int64_t language = 0;
    int64_t version = 0;
};

struct GiftCode {
    std::string code;
    int64_t crystals = 0;
    std::string message;  // shown to the player with the grant
    bool expired = false;
};

enum class GiftRedeem {
    Granted,
    Unknown,
    AlreadyUsed,
    Expired
};

struct FishRecord {
    std::string uid;
    std::string name;
    int64_t fish = 0;
    int64_t fishsize = 0;
};

struct RaceRecord {
    std::string uid;
    std::string name;
    int64_t cronorank = 0;
    int64_t crono1 = 0;
};

class GameDatabase {
public:
    GameDatabase() = default;
    ~GameDatabase();
    GameDatabase(const GameDatabase&) = delete;
    GameDatabase& operator=(const GameDatabase&) = delete;

    // Opens (or creates) the file and its tables. False with *error on failure.
    bool Open(const std::string& path, std::string* error);

    // Inserts or replaces the player's row. isNew tells the first registration apart
    // (kept in the row as registeredNew for inspection).
    bool PutPlayer(const PlayerRecord& p, bool isNew);
    std::optional<PlayerRecord> GetPlayer(const std::string& uid);

    // Take-over saves, keyed by password and player ID. A new upload under the same
    // pair replaces the old one and makes it available again; an upload under a new
    // password deletes the player's saves under every older password.
    bool PutTakeOver(const std::string& pass, const std::string& uid, const std::string& savedata,
                     int64_t version);
    // The save when it is stored and not yet handed over.
    std::optional<std::string> GetTakeOver(const std::string& pass, const std::string& uid);
    // Marks the save handed over; false when there was none to mark.
    bool MarkTakeOverUsed(const std::string& pass, const std::string& uid);

    // Replaces the table of gift codes (redemptions stay).
    bool LoadGiftCodes(const std::vector<GiftCode>& codes);
    // Atomic: a code is granted once. *granted receives the code's row on a grant.
    GiftRedeem RedeemGift(const std::string& code, GiftCode* granted);
    // Records who received a granted code.
    bool RecordGiftReceiver(const std::string& code, const std::string& uid);
    std::optional<std::string> GiftReceiver(const std::string& code);

    // Keeps the player's largest fish.
    bool PutFish(const FishRecord& r);
    // Keeps the player's best (lowest) time per race rank.
    bool PutRace(const RaceRecord& r);
    std::vector<FishRecord> FishRanking(int limit);
    std::vector<RaceRecord> RaceRanking(int limitPerRank);

private:
    bool Exec(const char* sql);
    std::mutex mu_;
    sqlite3* db_ = nullptr;
};

}  // namespace devserver
