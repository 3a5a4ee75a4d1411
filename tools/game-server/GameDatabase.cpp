/*
 * Keeps the server's records in SQLite and puts most of their rules into the SQL itself: upserts
 * keep the best value, a primary key settles who redeems a code, and a used flag hides a save
 * already handed over. The public methods hold mu_ while they work, using Stmt for statements with
 * parameters and Exec for plain SQL. Open must succeed before the other calls. The lock also ties
 * sqlite3_changes to the statement just run, since the threads share one connection.
 */
#include "tools/game-server/GameDatabase.h"

#include <sqlite3.h>
#include <spdlog/spdlog.h>

#include <utility>

namespace devserver {
namespace {

// One prepared statement, finalized on scope exit.
class Stmt {
public:
    // A failed prepare is logged and leaves s_ null. Bind then does nothing and Step returns an
    // error, so callers can chain the calls and test the result once.
    Stmt(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK) {
            spdlog::error("game server: cannot prepare a statement: {}", sqlite3_errmsg(db));
            s_ = nullptr;
        }
    }
    ~Stmt() { sqlite3_finalize(s_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    bool ok() const { return s_ != nullptr; }
    Stmt& Bind(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so v need not outlive the call. An empty
        // string is bound as empty text, not as NULL, which the NOT NULL columns would reject.
        // Parameter numbers start at 1.
        if (s_) sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt& Bind(int i, int64_t v) {
        if (s_) sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return s_ ? sqlite3_step(s_) : SQLITE_ERROR; }
    // For statements whose rows do not matter. Success says nothing about whether a row was
    // altered; callers that need to know ask sqlite3_changes.
    bool Run() {
        int rc = Step();
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            spdlog::error("game server: statement failed: {}", sqlite3_errmsg(db_));
            return false;
        }
        return true;
    }
    std::string Text(int col) const {
        // The text is fetched before its byte count, because fetching may convert the value and
        // change its length. A NULL column comes back as an empty string.
        const unsigned char* t = sqlite3_column_text(s_, col);
        int n = sqlite3_column_bytes(s_, col);
        return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(n)) : std::string();
    }
    int64_t Int(int col) const { return sqlite3_column_int64(s_, col); }

private:
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

// IF NOT EXISTS lets this run on a filled database without touching its rows, but it also means
// that a column changed here does not reach a table that already exists. Redemptions live apart
// from giftcodes, so reloading the codes does not make a used one valid again.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
  uid TEXT PRIMARY KEY, name TEXT NOT NULL, savedata TEXT NOT NULL,
  gold INTEGER NOT NULL, bank TEXT NOT NULL, crystal INTEGER NOT NULL,
  freecrystal INTEGER NOT NULL, kakin INTEGER NOT NULL, language INTEGER NOT NULL,
  version INTEGER NOT NULL, registeredNew INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS takeovers (
  pass TEXT NOT NULL, uid TEXT NOT NULL, savedata TEXT NOT NULL, version INTEGER NOT NULL,
  used INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (pass, uid));
CREATE TABLE IF NOT EXISTS giftcodes (
  code TEXT PRIMARY KEY, crystals INTEGER NOT NULL, message TEXT NOT NULL,
  expired INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS giftredeemed (
  code TEXT PRIMARY KEY, receiver TEXT);
CREATE TABLE IF NOT EXISTS fish (
  uid TEXT PRIMARY KEY, name TEXT NOT NULL, fish INTEGER NOT NULL, fishsize INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS race (
  uid TEXT NOT NULL, cronorank INTEGER NOT NULL, name TEXT NOT NULL, crono1 INTEGER NOT NULL,
  PRIMARY KEY (uid, cronorank));
)sql";

}  // namespace

GameDatabase::~GameDatabase() {
    if (db_) sqlite3_close(db_);
}

// The caller must already hold mu_: a std::mutex cannot be locked twice by one thread, so this
// helper does not lock it. The error text is allocated by SQLite and has to go back through
// sqlite3_free.
bool GameDatabase::Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        spdlog::error("game server: {}", err ? err : "sqlite error");
        sqlite3_free(err);
        return false;
    }
    return true;
}

bool GameDatabase::Open(const std::string& path, std::string* error) {
    std::lock_guard lock(mu_);
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and the message must be read
        // from it before it is closed.
        if (error) *error = db_ ? sqlite3_errmsg(db_) : "cannot open the database";
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // A statement waits up to two seconds for another connection's lock on the file before it
    // reports busy.
    sqlite3_busy_timeout(db_, 2000);
    if (!Exec(kSchema)) {
        if (error) *error = "cannot create the tables";
        return false;
    }
    return true;
}

bool GameDatabase::PutPlayer(const PlayerRecord& p, bool isNew) {
    std::lock_guard lock(mu_);
    // Numbered parameters let the update half reuse the values of the insert half. MAX keeps
    // registeredNew once it is set: a stored 1 and a later isNew of false give MAX(1, 0) = 1.
    Stmt s(db_,
           "INSERT INTO players (uid, name, savedata, gold, bank, crystal, freecrystal, kakin, "
           "language, version, registeredNew) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11) "
           "ON CONFLICT(uid) DO UPDATE SET name=?2, savedata=?3, gold=?4, bank=?5, crystal=?6, "
           "freecrystal=?7, kakin=?8, language=?9, version=?10, "
           "registeredNew=MAX(registeredNew, ?11)");
    s.Bind(1, p.uid).Bind(2, p.name).Bind(3, p.savedata).Bind(4, p.gold).Bind(5, p.bank);
    s.Bind(6, p.crystal).Bind(7, p.freeCrystal).Bind(8, p.kakin).Bind(9, p.language);
    s.Bind(10, p.version).Bind(11, static_cast<int64_t>(isNew ? 1 : 0));
    return s.Run();
}

std::optional<PlayerRecord> GameDatabase::GetPlayer(const std::string& uid) {
    std::lock_guard lock(mu_);
    Stmt s(db_,
           "SELECT uid, name, savedata, gold, bank, crystal, freecrystal, kakin, language, version "
           "FROM players WHERE uid=?1");
    s.Bind(1, uid);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    PlayerRecord p;
    // Columns are read by position, so these numbers must follow the order of the SELECT list.
    p.uid = s.Text(0);
    p.name = s.Text(1);
    p.savedata = s.Text(2);
    p.gold = s.Int(3);
    p.bank = s.Text(4);
    p.crystal = s.Int(5);
    p.freeCrystal = s.Int(6);
    p.kakin = s.Int(7);
    p.language = s.Int(8);
    p.version = s.Int(9);
    return p;
}

bool GameDatabase::PutTakeOver(const std::string& pass, const std::string& uid,
                               const std::string& savedata, int64_t version) {
    std::lock_guard lock(mu_);
    // One transaction: a new password for the player replaces every older one.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    bool ok = false;
    {
        Stmt drop(db_, "DELETE FROM takeovers WHERE uid=?1 AND pass<>?2");
        drop.Bind(1, uid).Bind(2, pass);
        Stmt s(db_,
               "INSERT INTO takeovers (pass, uid, savedata, version, used) VALUES (?1,?2,?3,?4,0) "
               "ON CONFLICT(pass, uid) DO UPDATE SET savedata=?3, version=?4, used=0");
        s.Bind(1, pass).Bind(2, uid).Bind(3, savedata).Bind(4, version);
        // When the delete fails the insert is skipped, and the rollback brings the older saves
        // back. Both statements are finalized at the closing brace, before the transaction ends.
        ok = drop.Run() && s.Run();
    }
    Exec(ok ? "COMMIT" : "ROLLBACK");
    return ok;
}

// Reading does not use the save up: until MarkTakeOverUsed is called, the same pair can be read
// again.
std::optional<std::string> GameDatabase::GetTakeOver(const std::string& pass, const std::string& uid) {
    std::lock_guard lock(mu_);
    Stmt s(db_, "SELECT savedata FROM takeovers WHERE pass=?1 AND uid=?2 AND used=0");
    s.Bind(1, pass).Bind(2, uid);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    return s.Text(0);
}

bool GameDatabase::MarkTakeOverUsed(const std::string& pass, const std::string& uid) {
    std::lock_guard lock(mu_);
    // Because of used=0 in the condition, a second call changes no row and returns false.
    Stmt s(db_, "UPDATE takeovers SET used=1 WHERE pass=?1 AND uid=?2 AND used=0");
    s.Bind(1, pass).Bind(2, uid);
    return s.Run() && sqlite3_changes(db_) > 0;
}

// The delete and the inserts share one transaction, so a failing insert brings the former list
// back. An empty list empties the table, and a code listed twice keeps its last entry.
bool GameDatabase::LoadGiftCodes(const std::vector<GiftCode>& codes) {
    std::lock_guard lock(mu_);
    if (!Exec("BEGIN IMMEDIATE")) return false;
    bool ok = Exec("DELETE FROM giftcodes");
    for (const auto& c : codes) {
        if (!ok) break;
        Stmt s(db_, "INSERT OR REPLACE INTO giftcodes (code, crystals, message, expired) VALUES (?1,?2,?3,?4)");
        s.Bind(1, c.code).Bind(2, c.crystals).Bind(3, c.message).Bind(4, static_cast<int64_t>(c.expired ? 1 : 0));
        ok = s.Run();
    }
    Exec(ok ? "COMMIT" : "ROLLBACK");
    return ok;
}

GiftRedeem GameDatabase::RedeemGift(const std::string& code, GiftCode* granted) {
    std::lock_guard lock(mu_);
    GiftCode row;
    {
        Stmt s(db_, "SELECT code, crystals, message, expired FROM giftcodes WHERE code=?1");
        s.Bind(1, code);
        if (s.Step() != SQLITE_ROW) return GiftRedeem::Unknown;
        row.code = s.Text(0);
        row.crystals = s.Int(1);
        row.message = s.Text(2);
        row.expired = s.Int(3) != 0;
    }
    // Expiry is tested before use, so a code that is both redeemed and expired reports Expired.
    if (row.expired) return GiftRedeem::Expired;
    // The insert is the redemption: the primary key lets exactly one request through.
    Stmt ins(db_, "INSERT OR IGNORE INTO giftredeemed (code, receiver) VALUES (?1, NULL)");
    ins.Bind(1, code);
    if (!ins.Run()) return GiftRedeem::AlreadyUsed;
    // OR IGNORE turns a duplicate key into a successful statement that inserts nothing. The change
    // count therefore separates a first redemption (1) from a repeat (0).
    if (sqlite3_changes(db_) == 0) return GiftRedeem::AlreadyUsed;
    if (granted) *granted = std::move(row);
    return GiftRedeem::Granted;
}

bool GameDatabase::RecordGiftReceiver(const std::string& code, const std::string& uid) {
    std::lock_guard lock(mu_);
    // The first receiver stays: a later report finds the column filled, changes no row and returns
    // false, as does a code that was not redeemed.
    Stmt s(db_, "UPDATE giftredeemed SET receiver=?2 WHERE code=?1 AND receiver IS NULL");
    s.Bind(1, code).Bind(2, uid);
    return s.Run() && sqlite3_changes(db_) > 0;
}

// The result is empty both for a code not redeemed and for one whose receiver has not been
// reported yet.
std::optional<std::string> GameDatabase::GiftReceiver(const std::string& code) {
    std::lock_guard lock(mu_);
    Stmt s(db_, "SELECT receiver FROM giftredeemed WHERE code=?1 AND receiver IS NOT NULL");
    s.Bind(1, code);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    return s.Text(0);
}

bool GameDatabase::PutFish(const FishRecord& r) {
    std::lock_guard lock(mu_);
    // Bare column names in the update mean the stored values, so CASE and MAX both see the old
    // size. With fish 3 of size 40 stored, fish 7 of size 55 gives 7 and 55, while fish 7 of size
    // 40 leaves 3 and 40. The name is refreshed in both cases.
    Stmt s(db_,
           "INSERT INTO fish (uid, name, fish, fishsize) VALUES (?1,?2,?3,?4) "
           "ON CONFLICT(uid) DO UPDATE SET name=?2, "
           "fish=CASE WHEN ?4 > fishsize THEN ?3 ELSE fish END, "
           "fishsize=MAX(fishsize, ?4)");
    s.Bind(1, r.uid).Bind(2, r.name).Bind(3, r.fish).Bind(4, r.fishsize);
    return s.Run();
}

bool GameDatabase::PutRace(const RaceRecord& r) {
    std::lock_guard lock(mu_);
    // With 61000 stored, 59000 replaces it and 65000 does not, but the name is taken from the
    // newest call either way.
    Stmt s(db_,
           "INSERT INTO race (uid, cronorank, name, crono1) VALUES (?1,?2,?3,?4) "
           "ON CONFLICT(uid, cronorank) DO UPDATE SET name=?3, crono1=MIN(crono1, ?4)");
    s.Bind(1, r.uid).Bind(2, r.cronorank).Bind(3, r.name).Bind(4, r.crono1);
    return s.Run();
}

std::vector<FishRecord> GameDatabase::FishRanking(int limit) {
    std::lock_guard lock(mu_);
    std::vector<FishRecord> out;
    // Ties go to the lower rowid, which an update keeps, so the player whose row was inserted
    // first leads, not the one who first reached that size.
    Stmt s(db_, "SELECT uid, name, fish, fishsize FROM fish ORDER BY fishsize DESC, rowid ASC LIMIT ?1");
    s.Bind(1, static_cast<int64_t>(limit));
    while (s.Step() == SQLITE_ROW) out.push_back({s.Text(0), s.Text(1), s.Int(2), s.Int(3)});
    return out;
}

std::vector<RaceRecord> GameDatabase::RaceRanking(int limitPerRank) {
    std::lock_guard lock(mu_);
    std::vector<RaceRecord> out;
    // ROW_NUMBER starts again at 1 for each cronorank, so the limit holds per rank: a limit of 100
    // with three ranks gives up to 300 rows. A plain LIMIT would let the first rank fill the list.
    Stmt s(db_,
           "SELECT uid, name, cronorank, crono1 FROM ("
           " SELECT uid, name, cronorank, crono1, ROW_NUMBER() OVER ("
           "  PARTITION BY cronorank ORDER BY crono1 ASC, rowid ASC) AS place FROM race)"
           " WHERE place <= ?1 ORDER BY cronorank ASC, crono1 ASC");
    s.Bind(1, static_cast<int64_t>(limitPerRank));
    while (s.Step() == SQLITE_ROW) out.push_back({s.Text(0), s.Text(1), s.Int(2), s.Int(3)});
    return out;
}

}  // namespace devserver
