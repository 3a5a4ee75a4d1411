/*
 * Talks to the game server. A request method checks its preconditions, builds a URL or form,
 * mostly from the save model, and starts a routine; its bool tells whether one was started. The
 * routine waits for the reply and hands the callback a status: 0 failed, 1 nothing found, 2 done,
 * 3 gift already received. The version and take-over availability checks pass on the server's own
 * integer instead. A download or gift changes the save model, a ranking only its cached list, and
 * BackUpRoutine repeats the player-data upload on a timer.
 */
#include "core/server/BackendMaster.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/save/SaveLimits.h"
#include "core/save/SaveModel.h"
#include "core/server/JsonCompressor.h"
#include "core/server/PasswordGenerator.h"
#include "core/server/ServerReply.h"
#include "core/server/ServerSaveData.h"
#include "engine/config/Settings.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#if VELMORA_HAVE_DEVICE
#include "engine/device/Device.h"
#endif
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/World.h"

namespace game {

namespace {

// Held in 64 bits so that it compares directly with 64-bit amounts and parsed numbers.
constexpr int64_t kIntMax = std::numeric_limits<int>::max();
// No reply of this protocol comes near this; anything larger is refused unread.
constexpr size_t kMaxReplyBytes = 32u << 20;

// Lets a bare null followed by a line break still match "null". Text made only of blanks gives an
// empty string, since b then reaches e.
std::string Trim(const std::string& s) {
    auto sp = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t b = 0, e = s.size();
    while (b < e && sp(s[b])) ++b;
    while (e > b && sp(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// The reply as JSON; a discarded value when it is not JSON, nested too deep or too large.
nlohmann::json ParseReply(const std::string& body) {
    // A discarded value is neither an array nor an object, so the type tests of the callers turn
    // it away like any other unreadable reply.
    if (body.size() > kMaxReplyBytes) return nlohmann::json(nlohmann::json::value_t::discarded);
    engine::json::ParseError why = engine::json::ParseError::None;
    nlohmann::json j = engine::json::Parse(body, &why);
    if (why == engine::json::ParseError::TooDeep) spdlog::warn("server: a reply nested too deep was refused");
    return j;
}

// Only logs the lack; the caller decides what null means. Uploads with a callback report 0, the
// notices just return false, and the rankings go on with an empty uid.
SaveModel* Save(const char* what) {
    SaveModel* s = SaveModel::Instance();
    if (!s) spdlog::error("server: {} needs the save model, which is not there", what);
    return s;
}

// An upload this device may no longer make: logged, not sent, no callback.
bool Silenced(const char* what) {
    spdlog::info("server: this save was handed to another device; {} is not sent", what);
    return false;
}

}  // namespace

void BackendMaster::Awake() {
    // When the claim fails no URLs are set, and Start() asks IsInstance() so that such a component
    // runs no backup timer either.
    if (!ClaimInstance(this)) return;
    SetBaseUrl(engine::Settings::Get().serverUrl);
}

void BackendMaster::Start() {
    if (IsInstance(this)) StartRoutine(BackUpRoutine());
}

void BackendMaster::OnDestroy() { ReleaseInstance(this); }

// Rebuilds the endpoints from one base. Requests started later use the new ones, while a routine
// under way keeps the URL it was given by value.
void BackendMaster::SetBaseUrl(const std::string& baseIn) {
    std::string base = baseIn;
    while (!base.empty() && base.back() == '/') base.pop_back();
    const std::string u = base + USER_DATA_PATH;
    const std::string t = base + TAKE_OVER_PATH;
    newmydata_postURL = u + "newmydata_post.php";
    mydata_postURL = u + "mydata_post.php";
    version_getURL = u + "update.php";
    trans_getURL = u + "trans.php";
    fish_postURL = u + "fishdata_post.php";
    fishRanking_getURL = u + "fishranking_get.php";
    crono1_postURL = u + "crono1_post.php";
    raceRanking_getURL = u + "raceranking_get.php";
    sendSaveDataURL = t + "savedata_post.php";
    getSaveDataURL = t + "savedata_get.php";
    sendSavedDataURL = t + "saveddata_post.php";
    giftDataURL = t + "giftdata_get.php";
    giftGotDataURL = t + "giftgotdata_post.php";
}

int BackendMaster::SystemLanguageNumber() {
#if VELMORA_HAVE_DEVICE
    const bool japanese = engine::Device::IsSystemLanguageJapanese();
#else
    // Without the device services only the language setting tells.
    const auto& lang = engine::Settings::Get().lang;
    // An unset language, or one other than "ja", counts as English.
    const bool japanese = lang && *lang == "ja";
#endif
    return japanese ? LANGUAGE_JAPANESE : LANGUAGE_ENGLISH;
}

int BackendMaster::CronoMilliseconds(float bestTimeSeconds) {
    // The float 0.7 lies slightly below 0.7. The single-precision product rounds to 700, while a
    // double product would be 699.99998 and be cut to 699 by the truncation below.
    const float ms = bestTimeSeconds * 1000.0f;  // single precision: 0.7 s gives 700
    return engine::math::TruncToInt<int>(ms);
}

// Counts code points, not bytes, so the name limit treats Japanese and Latin letters alike. A
// letter followed by a separate combining mark counts as two.
size_t BackendMaster::CharacterCount(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) {
        // Example: "aé" is the bytes 61 C3 A9; 61 and C3 are counted, A9 is a continuation byte,
        // so the result is 2.
        if ((c & 0xC0) != 0x80) ++n;  // every byte but a continuation byte starts a character
    }
    return n;
}

// Only inspects the document and changes nothing. It stops at the first failed check and, when why
// is given, leaves the reason there.
bool BackendMaster::IsAcceptableDownloadedDocument(const SaveJsonValue& doc, const std::string& userid,
                                                   std::string* why) {
    auto fail = [why](std::string w) {
        if (why) *why = std::move(w);
        return false;
    };
    if (!doc.is_object()) return fail("not a JSON object");
    auto common = doc.find("commonSaveData");
    if (common == doc.end() || !common->is_object()) return fail("no account record");
    auto slots = doc.find("saveSlots");
    if (slots == doc.end() || !slots->is_array() || slots->empty()) return fail("no slot");
    auto id = common->find("userID");
    // Ties the document to the player who was asked for; without this a reply holding another
    // account's save would be overlaid on the live one.
    if (id == common->end() || !id->is_string() || id->get_ref<const std::string&>() != userid) {
        return fail("the save is not the one of the player ID asked for");
    }
    // A missing key passes. One that is present must be a whole number from 0 to the int maximum,
    // and the two crystal counts must also stay within the account limit.
    for (const char* key : {"crystal", "freeCrystal", "kakinCount"}) {
        auto it = common->find(key);
        if (it == common->end()) continue;
        if (!it->is_number_integer()) return fail(std::string(key) + " is not an integer");
        // An unsigned number is compared as unsigned before any cast, so the get<int64_t>()
        // further down only meets values up to kIntMax and cannot wrap around.
        if (it->is_number_unsigned()) {
            if (it->get<uint64_t>() > static_cast<uint64_t>(kIntMax)) return fail(std::string(key) + " is out of range");
        } else {
            const int64_t v = it->get<int64_t>();
            if (v < 0 || v > kIntMax) return fail(std::string(key) + " is out of range");
        }
        // Crystals beyond what an account holds are no save the game made.
        if (std::string_view(key) != "kakinCount" && it->get<int64_t>() > CommonSaveData::MAX_CRYSTAL_AMOUNT) {
            return fail(std::string(key) + " is above the " + std::to_string(CommonSaveData::MAX_CRYSTAL_AMOUNT) +
                        " an account holds");
        }
    }
    return true;
}

// Shared by the requests here: up to 10 seconds to connect and 30 seconds in total, after which
// the request ends as failed.
engine::HttpOptions BackendMaster::Options() {
    engine::HttpOptions o;
    o.connectTimeoutMs = 10000;
    o.totalTimeoutMs = 30000;
    return o;
}

// An empty callback is allowed; the backup timer and the two notices pass none.
void BackendMaster::Call(const Callback& cb, int status) {
    if (cb) cb(status);
}

// Values are escaped, keys go in as they are. The first pair finds q empty and gets '?', later
// ones '&': {a,1},{b,2} gives "?a=1&b=2", and an empty list gives an empty string.
std::string BackendMaster::Query(std::vector<std::pair<std::string, std::string>> kv) {
    std::string q;
    for (const auto& [k, v] : kv) {
        q += q.empty() ? '?' : '&';
        q += k;
        q += '=';
        q += engine::Http::Escape(v);
    }
    return q;
}

// Keeps one flag per kind, so different kinds do not block each other. The guard belongs to the
// request: an early return of the caller drops it, and a started routine holds it until the reply
// has been read.
std::optional<BackendMaster::BusyGuard> BackendMaster::TryBegin(Kind kind, const char* what) {
    if (*busy_[kind]) {
        spdlog::warn("server: a {} request is already under way; this one is refused", what);
        return std::nullopt;
    }
    *busy_[kind] = true;
    return BusyGuard(busy_[kind]);
}

// ---- requests -------------------------------------------------------------------------

bool BackendMaster::GetVersion(Callback callback) {
    StartRoutine(IntegerRoutine(version_getURL, std::move(callback), "version"));
    return true;
}

bool BackendMaster::GetTrans(Callback callback) {
    StartRoutine(IntegerRoutine(trans_getURL, std::move(callback), "take-over availability"));
    return true;
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to a caller's locals would dangle after the first co_await.
engine::Routine BackendMaster::IntegerRoutine(std::string url, Callback callback, std::string what) {
    engine::HttpRequest req = engine::Http::Get(url, Options());
    co_await req.Wait();
    Call(callback, ReadIntegerReply(req.Result(), what));
}

// The callback gets the server's number itself, and 0 also stands for a failed request or a reply
// that is no integer.
int BackendMaster::ReadIntegerReply(const engine::HttpResult& r, const std::string& what) {
    if (!r.ok()) {
        spdlog::warn("server: {} check failed (status {})", what, r.status);
        return 0;
    }
    auto v = ServerReply::ParseInt(r.body);
    if (!v) spdlog::warn("server: {} reply is not an integer", what);
    return v.value_or(0);
}

// Without a save model this is false, so the caller goes on to Save(), which logs the lack.
bool BackendMaster::UploadsLocked() {
    return SaveModel::Instance() && SaveModel::Instance()->commonSaveData.isTakeOvered;
}

bool BackendMaster::SendMyData(Callback callback) {
    if (UploadsLocked()) return Silenced("the player-data upload");
    SaveModel* save = Save("the player-data upload");
    if (!save) {
        Call(callback, 0);
        return false;
    }
    const CommonSaveData& c = save->commonSaveData;
    // The limit is in characters, so a multi-byte name is not refused for its byte length. A
    // refusal here ends without a callback.
    if (CharacterCount(c.userName) > MAX_NAME_LENGTH) {
        spdlog::info("server: the player name is over {} characters; player data is not sent", MAX_NAME_LENGTH);
        return false;
    }
    const SaveSlot& slot = save->GetNowSaveSlot();
    // Only the number sent is capped: 3,000,000,000 gold goes out as 2,147,483,647, while
    // slot.gold keeps its value.
    const int64_t gold = std::min<int64_t>(slot.gold, kIntMax);
    engine::Http::Form form = {
        {"uid", c.userID},
        {"name", c.userName},
        {"savedata", JsonCompressor::CompressJson(save->ToJsonText())},
        {"gold", std::to_string(gold)},
        {"bank", std::to_string(slot.bankGold)},
        {"crystal", std::to_string(c.crystal)},
        {"freecrystal", std::to_string(c.freeCrystal)},
        {"kakin", std::to_string(c.kakinCount)},
        {"language", std::to_string(SystemLanguageNumber())},
        {"version", std::to_string(VERSION_CODE)},
    };
    // The first upload of an account goes to the endpoint for new players. The flag is set only
    // after a successful reply, so a failed first upload uses that endpoint again next time.
    const std::string& url = c.firstDataSendBool ? mydata_postURL : newmydata_postURL;
    StartRoutine(SendMyDataRoutine(url, std::move(form), std::move(callback)));
    return true;
}

engine::Routine BackendMaster::SendMyDataRoutine(std::string url, engine::Http::Form form, Callback callback) {
    engine::HttpRequest req = engine::Http::PostForm(url, form, Options());
    co_await req.Wait();
    if (!req.Result().ok()) {
        spdlog::warn("server: player-data upload failed (status {})", req.Result().status);
        Call(callback, 0);
        co_return;
    }
    // Fetched again rather than carried across the wait, since the save model may have gone while
    // the request ran.
    SaveModel* save = Save("the player-data upload");
    if (!save) {
        Call(callback, 0);
        co_return;
    }
    // Set and saved before the callback runs, so an upload started from the callback already takes
    // the endpoint for known players.
    save->commonSaveData.firstDataSendBool = true;
    save->commonSaveData.saveVersionCode = VERSION_CODE;
    save->SaveCall();
    Call(callback, 2);
}

bool BackendMaster::SendSaveData(Callback callback) {
    if (UploadsLocked()) return Silenced("the take-over upload");
    // Taken before the password is drawn: a second call that is refused must not replace c.pass
    // while an upload carrying the earlier password is under way.
    auto guard = TryBegin(kTakeOverUpload, "take-over");
    if (!guard) return false;
    SaveModel* save = Save("the take-over upload");
    if (!save) {
        Call(callback, 0);
        return false;
    }
    CommonSaveData& c = save->commonSaveData;
    try {
        // The assignment happens only when the draw succeeds, so a throw leaves c.pass as it was.
        c.pass = PasswordGenerator::GeneratePassword(PasswordGenerator::PASSWORD_LENGTH);
    } catch (const engine::crypto::RandomSourceError& e) {
        // No password can be drawn: no upload, the old password (if any) stays.
        spdlog::error("server: the take-over password could not be made ({}); nothing sent", e.what());
        Call(callback, 0);
        return false;
    }
    save->SaveCall();  // the uploaded document already holds the new password
    engine::Http::Form form = {
        {"pass", c.pass},
        {"uid", c.userID},
        {"savedata", JsonCompressor::CompressJson(save->ToJsonText())},
        {"version", std::to_string(VERSION_CODE)},
    };
    StartRoutine(PostRoutine(sendSaveDataURL, std::move(form), std::move(callback), "take-over upload",
                             std::move(guard)));
    return true;
}

// Serves the posts of which only success or failure matters. Requests that may overlap, such as
// the fish record and the gift-used notice, pass no guard.
engine::Routine BackendMaster::PostRoutine(std::string url, engine::Http::Form form, Callback callback,
                                           std::string what, std::optional<BusyGuard> guard) {
    engine::HttpRequest req = engine::Http::PostForm(url, form, Options());
    co_await req.Wait();
    const bool ok = req.Result().ok();
    if (!ok) spdlog::warn("server: {} failed (status {})", what, req.Result().status);
    // Released before the callback, so that the callback can start a request of the same kind
    // right away instead of being refused.
    guard.reset();
    Call(callback, ok ? 2 : 0);
}

bool BackendMaster::GetSaveData(Callback callback, std::string pass, std::string userid) {
    // Has a kind of its own, apart from the take-over upload, so an upload under way does not
    // block a download.
    auto guard = TryBegin(kTakeOverDownload, "take-over");
    if (!guard) return false;
    std::string url = getSaveDataURL +
                      Query({{"pass", pass}, {"uid", userid}, {"version", std::to_string(VERSION_CODE)}});
    // The player ID travels with the routine because the reply is checked against it. The URL was
    // built from it above, so it may be moved here.
    StartRoutine(GetSaveDataRoutine(std::move(url), std::move(userid), std::move(callback), std::move(*guard)));
    return true;
}

engine::Routine BackendMaster::GetSaveDataRoutine(std::string url, std::string userid, Callback callback,
                                                  BusyGuard guard) {
    engine::HttpRequest req = engine::Http::Get(url, Options());
    co_await req.Wait();
    const int status = ReadSaveDataReply(req.Result(), userid);
    { BusyGuard done = std::move(guard); }
    // The guard has already ended in the block above, so the callback may itself ask for another
    // download.
    Call(callback, status);
}

// Unpacks in stages: list, first record, decompressed text, parsed document. Each stage runs only
// when the one before gave a value, so an early failure leaves the later optionals empty and the
// chain of tests below names the first one that failed.
int BackendMaster::ReadSaveDataReply(const engine::HttpResult& r, const std::string& userid) {
    int status = 0;
    if (!r.ok()) {
        spdlog::warn("server: take-over download failed (status {})", r.status);
    } else if (Trim(r.body) == "null") {
        // A bare null is a proper answer without a save, so it is told apart from a failed
        // transfer.
        status = 1;
    } else {
        nlohmann::json reply = ParseReply(r.body);
        std::optional<ServerSaveData> record;
        // Only the first record counts. The emptiness test must come first, since front() on an
        // empty array is undefined.
        if (reply.is_array() && !reply.empty()) record = ServerSaveData::FromJson(reply.front());
        std::optional<std::string> text;
        // The reply limit covers only the packed text, so the decompressor is given a document
        // limit of its own.
        if (record) text = JsonCompressor::DecompressJson(record->savedata, savelimits::MAX_DOCUMENT_BYTES);
        // The same checks as a local save document, then those of a download: nothing of
        // the live save changes unless all pass.
        std::string why;
        std::optional<SaveJsonValue> doc;
        if (text) doc = SaveModel::ParseDocument(*text, &why);
        SaveModel* save = SaveModel::Instance();
        // The order matters: the overlay is itself the last condition, so it runs only after the
        // tests before it have passed, and status 2 means that the live save was replaced.
        if (!record) {
            spdlog::warn("server: take-over download reply is not a list of saves");
        } else if (!text) {
            spdlog::warn("server: take-over save does not decode");
        } else if (!doc) {
            spdlog::warn("server: take-over save is not a whole save document ({})", why);
        } else if (!IsAcceptableDownloadedDocument(*doc, userid, &why)) {
            spdlog::warn("server: take-over save is not acceptable ({})", why);
        } else if (!save) {
            spdlog::error("server: take-over download needs the save model, which is not there");
        } else if (!save->OverlayWholeDocument(*doc, &why)) {
            // A failed transfer: nothing changed here, and nothing is deleted or reported.
            spdlog::warn("server: take-over save is not a whole save document ({}); nothing changed", why);
        } else {
            status = 2;
        }
    }
    return status;
}

// Takes the password and player ID from the live save at the moment of the call. There is no
// callback; a failure shows only in the log.
bool BackendMaster::SendSavedData() {
    auto guard = TryBegin(kTransferDone, "transfer");
    if (!guard) return false;
    SaveModel* save = Save("the transfer notice");
    if (!save) return false;
    engine::Http::Form form = {
        {"pass", save->commonSaveData.pass},
        {"uid", save->commonSaveData.userID},
        {"complete", "1"},
    };
    StartRoutine(PostRoutine(sendSavedDataURL, std::move(form), nullptr, "transfer notice", std::move(guard)));
    return true;
}

bool BackendMaster::GetPresentData(Callback callback, std::string pass) {
    auto guard = TryBegin(kGift, "gift-code");
    if (!guard) return false;
    std::string url = giftDataURL + Query({{"pass", pass}, {"version", std::to_string(VERSION_CODE)}});
    // The code goes along because the routine needs it again for the gift-used notice.
    StartRoutine(GetPresentDataRoutine(std::move(url), std::move(pass), std::move(callback), std::move(*guard)));
    return true;
}

engine::Routine BackendMaster::GetPresentDataRoutine(std::string url, std::string pass, Callback callback,
                                                     BusyGuard guard) {
    engine::HttpRequest req = engine::Http::Get(url, Options());
    co_await req.Wait();
    const int status = ReadPresentReply(req.Result());
    { BusyGuard done = std::move(guard); }
    Call(callback, status);
    // The notice goes out only after the crystals were credited and SaveCall() was made, both
    // inside ReadPresentReply, so a gift that was refused is not reported as used.
    if (status == 2) PresentSavedData(pass);
}

int BackendMaster::ReadPresentReply(const engine::HttpResult& r) {
    int status = 0;
    // Cleared first, so that a failed request does not leave the message of an earlier gift
    // standing.
    presentMessage.clear();
    if (!r.ok()) {
        spdlog::warn("server: gift-code request failed (status {})", r.status);
    } else {
        nlohmann::json reply = ParseReply(r.body);
        // The shape of the reply decides: an empty list gives status 1, a list with an element is
        // a gift, and an object carries only a message.
        if (reply.is_array() && reply.empty()) {
            status = 1;
        } else if (reply.is_array()) {
            std::optional<int> present = ServerReply::IntField(reply.front(), "present");
            SaveModel* save = SaveModel::Instance();
            // Checked before anything is added: a negative present would take crystals away, and
            // one above the account limit is refused outright rather than capped.
            if (!present || *present < 0 || *present > CommonSaveData::MAX_CRYSTAL_AMOUNT) {
                spdlog::warn("server: gift-code reply has no acceptable present");
            } else if (!save) {
                spdlog::error("server: a gift needs the save model, which is not there");
            } else {
                CommonSaveData& c = save->commonSaveData;
                // Added in 64 bits so that the sum cannot overflow before the cap applies. With 30
                // crystals of room left, a present of 50 adds 30.
                const int64_t sum = static_cast<int64_t>(c.freeCrystal) + *present;
                const int64_t cap = CommonSaveData::MAX_CRYSTAL_AMOUNT;
                if (sum > cap) spdlog::warn("server: free crystals capped at {}", cap);
                c.freeCrystal = static_cast<int>(std::min(sum, cap));
                save->SaveCall();
                status = 2;
                // The present was read, so the first element is an object.
                const nlohmann::json& first = reply.front();
                auto msg = first.find("message");
                if (msg != first.end() && msg->is_string()) presentMessage = msg->get<std::string>();
            }
        } else if (reply.is_object()) {
            auto msg = reply.find("message");
            // Only this exact text means already received; another message is logged and leaves
            // status 0.
            if (msg != reply.end() && msg->is_string() && msg->get<std::string>() == ALREADY_RECEIVED_MESSAGE) {
                status = 3;
            } else {
                spdlog::info("server: gift-code reply with another message");
            }
        } else {
            spdlog::warn("server: gift-code reply does not read");
        }
    }
    return status;
}

bool BackendMaster::PresentSavedData(std::string pass) {
    if (UploadsLocked()) return Silenced("the gift-used notice");
    SaveModel* save = Save("the gift-used notice");
    if (!save) return false;
    engine::Http::Form form = {
        {"pass", pass},
        {"uid", save->commonSaveData.userID},
        {"complete", "1"},
    };
    StartRoutine(PostRoutine(giftGotDataURL, std::move(form), nullptr, "gift-used notice", std::nullopt));
    return true;
}

bool BackendMaster::SendCrono1(Callback callback, int stageLevel) {
    if (UploadsLocked()) return Silenced("the race-time upload");
    SaveModel* save = Save("the race-time upload");
    if (!save) {
        Call(callback, 0);
        return false;
    }
    const CommonSaveData& c = save->commonSaveData;
    // The record row is stageLevel itself, while the cronorank sent below is one lower: level 3
    // reads row 3 and sends 2. A stage without a record is grown with defaults and gives a best
    // time of 0.
    const float best = save->GetNowSaveSlot().GetTimeAtkData(stageLevel).bestTime;
    engine::Http::Form form = {
        {"uid", c.userID},
        {"name", c.userName},
        {"cronorank", std::to_string(static_cast<int64_t>(stageLevel) - 1)},
        {"crono1", std::to_string(CronoMilliseconds(best))},
        {"version", std::to_string(VERSION_CODE)},
    };
    StartRoutine(CronoRoutine(crono1_postURL, std::move(form), std::move(callback)));
    return true;
}

// Works like PostRoutine without a guard, but logs a fixed text for success as well as for
// failure.
engine::Routine BackendMaster::CronoRoutine(std::string url, engine::Http::Form form, Callback callback) {
    engine::HttpRequest req = engine::Http::PostForm(url, form, Options());
    co_await req.Wait();
    const bool ok = req.Result().ok();
    spdlog::info("{}", ok ? CRONO_SENT_LOG : CRONO_ERROR_LOG);
    Call(callback, ok ? 2 : 0);
}

bool BackendMaster::SendFishData(Callback callback) {
    if (UploadsLocked()) return Silenced("the fish-record upload");
    SaveModel* save = Save("the fish-record upload");
    if (!save) {
        Call(callback, 0);
        return false;
    }
    // fish points at the slot's own record, so its size is copied into the form here and the
    // pointer is not carried into the routine.
    auto [fish, row] = save->GetNowSaveSlot().GetLargestFishWithIndex();
    if (!fish || row < 0) return false;  // no fish ever caught: nothing to send
    const CommonSaveData& c = save->commonSaveData;
    engine::Http::Form form = {
        {"uid", c.userID},
        {"name", c.userName},
        {"fish", std::to_string(row)},
        {"fishsize", std::to_string(fish->maxSize)},
        {"version", std::to_string(VERSION_CODE)},
    };
    StartRoutine(PostRoutine(fish_postURL, std::move(form), std::move(callback), "fish-record upload", std::nullopt));
    return true;
}

// Sends no record, so it is not held back by UploadsLocked(). Without a save model it still asks,
// with an empty uid.
bool BackendMaster::GetFishRankingData(Callback callback) {
    SaveModel* save = Save("the fish ranking");
    std::string uid = save ? save->commonSaveData.userID : std::string();
    std::string url = fishRanking_getURL + Query({{"version", std::to_string(VERSION_CODE)},
                                                  {"uid", uid},
                                                  {"lang", std::to_string(SystemLanguageNumber())}});
    StartRoutine(RankingRoutine(std::move(url), true, std::move(callback)));
    return true;
}

bool BackendMaster::GetRaceRankingData(Callback callback) {
    SaveModel* save = Save("the race ranking");
    std::string uid = save ? save->commonSaveData.userID : std::string();
    std::string url = raceRanking_getURL + Query({{"version", std::to_string(VERSION_CODE)},
                                                  {"uid", uid},
                                                  {"lang", std::to_string(SystemLanguageNumber())}});
    StartRoutine(RankingRoutine(std::move(url), false, std::move(callback)));
    return true;
}

// No guard is held, so two ranking requests may overlap; the reply read last then decides the
// list.
engine::Routine BackendMaster::RankingRoutine(std::string url, bool fish, Callback callback) {
    engine::HttpRequest req = engine::Http::Get(url, Options());
    co_await req.Wait();
    Call(callback, ReadRankingReply(req.Result(), fish));
}

int BackendMaster::ReadRankingReply(const engine::HttpResult& r, bool fish) {
    const char* what = fish ? "fish ranking" : "race ranking";
    // Failure and null both end here with the cached list untouched.
    if (!r.ok() || Trim(r.body) == "null") {
        if (!r.ok()) spdlog::warn("server: {} request failed (status {})", what, r.status);
        return 0;
    }
    nlohmann::json reply = ParseReply(r.body);
    if (!reply.is_array()) {
        spdlog::warn("server: {} reply is not a list", what);
        return 0;
    }
    // A row that does not read (a field missing, a number outside 32 bits) is skipped and
    // the rest of the list is shown; a list of which no row reads keeps the cached one.
    size_t skipped = 0;
    // Generic so that both row types share the counting; parse must return an optional-like value
    // that is empty for a row that does not read.
    auto keep = [&](auto& rows, auto parse) {
        for (const auto& e : reply) {
            auto row = parse(e);
            if (row) {
                rows.push_back(std::move(*row));
            } else {
                ++skipped;
            }
        }
    };
    bool readable = true;  // an empty list is a list
    if (fish) {
        std::vector<ServerFishData> rows;
        keep(rows, [](const nlohmann::json& e) { return ServerFishData::FromJson(e); });
        // Of 10 rows with 2 unreadable, 8 are kept and the status is 2. An empty reply clears the
        // list, also with 2. With 10 unreadable rows the old list stays and the status is 0.
        readable = !rows.empty() || reply.empty();
        if (readable) fishRankingList = std::move(rows);
    } else {
        std::vector<ServerRaceData> rows;
        keep(rows, [](const nlohmann::json& e) { return ServerRaceData::FromJson(e); });
        readable = !rows.empty() || reply.empty();
        if (readable) raceRankingList = std::move(rows);
    }
    if (skipped > 0) spdlog::warn("server: {} has {} of {} rows that do not read; skipped", what, skipped, reply.size());
    return readable ? 2 : 0;
}

// ---- backup ---------------------------------------------------------------------------

engine::Routine BackendMaster::BackUpRoutine() {
    co_await engine::NextFrame();
    auto onTitle = [] {
        engine::World* w = engine::World::TryGet();
        // A missing world counts as not being on the title, so it does not hold the wait up.
        return w && w->activeSceneIndex() == 0;
    };
    co_await engine::WaitWhile(onTitle);
    co_await engine::WaitSeconds(3.0f);
    for (;;) {
        co_await engine::WaitSeconds(1.0f);
        // Counts passes of the loop, not clock time. It also runs on while the player is not yet
        // eligible, so an upload can follow as soon as eligibility is reached.
        backUpTimer += 1.0f;
        SaveModel* save = SaveModel::Instance();
        // The wait at the top of the loop makes this a retry one second later, not a busy loop.
        if (!save) continue;
        // A player with a kakinCount above 0 is backed up from the start, others from story rank 4
        // on.
        const bool eligible = save->commonSaveData.kakinCount > 0 || save->GetNowSaveSlot().storyRank > 3;
        // Strictly greater: with a backUpTime of 60 the upload comes on pass 61.
        if (eligible && backUpTimer > static_cast<float>(backUpTime)) {
            // Reset whatever becomes of the upload, so a failed or refused one is tried again only
            // after a full interval.
            backUpTimer = 0.0f;
            SendMyData(nullptr);
        }
    }
}

}  // namespace game
