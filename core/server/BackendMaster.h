#pragma once
// The game server client. Every request is a routine on the main thread: it sends one
// request, waits for the reply and reports through the callback (absent: not called).
// Statuses: 0 failure, 1 reached but nothing found, 2 success, 3 gift code already used;
// the version and take-over availability checks report the server's integer (0 on
// failure).
//
// Requests go through engine::Http: https with certificate checks and timeouts, plain
// http only to loopback when the development setting allows it. Query strings, form
// values, the take-over password and gift codes are never logged.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/SaveJson.h"
#include "core/server/ServerFishData.h"
#include "core/server/ServerRaceData.h"
#include "core/util/SingleInstance.h"
#include "engine/net/Http.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Component.h"

namespace game {

class SaveModel;

class BackendMaster : public engine::Component, public SingleInstance<BackendMaster> {
public:
    using Callback = std::function<void(int)>;

    static constexpr int VERSION_CODE = 29;
    // The platform's numbers of the system languages the server is told about.
    static constexpr int LANGUAGE_JAPANESE = 22;
    static constexpr int LANGUAGE_ENGLISH = 10;
    static constexpr size_t MAX_NAME_LENGTH = 100;  // characters
    static constexpr int backUpTime = 20000;
    static constexpr float BACKUP_TIMER_START = 19500.0f;
    static inline const std::string ALREADY_RECEIVED_MESSAGE = "既に受け取り済みです";
    static inline const std::string USER_DATA_PATH = "/Velmora/UserData_ver5/";
    static inline const std::string TAKE_OVER_PATH = "/Velmora/TakeOverData_ver7/";

    // Endpoint addresses: base address + path (set from the settings when the object wakes).
    std::string newmydata_postURL;
    std::string mydata_postURL;
    std::string version_getURL;
    std::string trans_getURL;
    std::string fish_postURL;
    std::string fishRanking_getURL;
    std::string crono1_postURL;
    std::string raceRanking_getURL;
    std::string sendSaveDataURL;
    std::string getSaveDataURL;
    std::string sendSavedDataURL;
    std::string giftDataURL;
    std::string giftGotDataURL;

    // Ranking caches, in memory only (none until fetched).
    std::optional<std::vector<ServerFishData>> fishRankingList;
    std::optional<std::vector<ServerRaceData>> raceRankingList;

    // The message of the last granting gift-code reply, as the server sent it (empty
    // when it had none or the last reply granted nothing).
    std::string presentMessage;

    // The backup counter; not saved, each start of the application begins at 19500.
    float backUpTimer = BACKUP_TIMER_START;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fills every endpoint address from a base address (scheme and host, no trailing '/').
    void SetBaseUrl(const std::string& base);

    // Each returns at once. False when the request was not started: a gift-code,
    // take-over or transfer request while one of its kind is under way (the running one
    // calls back), or an upload silenced by the rules below; no callback then.
    bool GetVersion(Callback callback);
    bool GetTrans(Callback callback);
    // Once this device has handed its save over (CommonSaveData.isTakeOvered), every
    // upload under the player's ID is silenced (SendMyData and so the backup,
    // SendSaveData, SendCrono1, SendFishData, PresentSavedData): the new device owns the
    // player's data from then on.
    static bool UploadsLocked();
    // Silenced (no request, no callback) while the player's name is over 100 characters.
    bool SendMyData(Callback callback);
    bool SendSaveData(Callback callback);
    bool GetSaveData(Callback callback, std::string pass, std::string userid);
    bool SendSavedData();
    bool GetPresentData(Callback callback, std::string pass);
    bool PresentSavedData(std::string pass);
    bool SendCrono1(Callback callback, int stageLevel);
    // Silenced while no fish was ever caught.
    bool SendFishData(Callback callback);
    bool GetFishRankingData(Callback callback);
    bool GetRaceRankingData(Callback callback);

    // The device's system language as the platform's number (22 Japanese, 10 otherwise).
    static int SystemLanguageNumber();
    // Race time in milliseconds, computed in single precision and truncated.
    static int CronoMilliseconds(float bestTimeSeconds);
    // Length in characters (code points) of UTF-8 text.
    static size_t CharacterCount(const std::string& utf8);
    // The checks a downloaded document passes, beyond those of every save document
    // (SaveModel::ParseDocument), before it may replace anything: an account record whose
    // userID is the one asked for, at least one slot, and crystal counts (when present)
    // that are integers from 0 to 2^31-1. `why` tells a refusal.
    static bool IsAcceptableDownloadedDocument(const SaveJsonValue& doc, const std::string& userid,
                                               std::string* why = nullptr);

    // What each request makes of its reply, once it has come (the second half of the
    // request routines; the replies' fuzz target drives them directly). Each returns the
    // status the request's callback gets.
    // Version and take-over availability: the integer, 0 on failure or when it is none.
    static int ReadIntegerReply(const engine::HttpResult& r, const std::string& what);
    // Take-over download for player ID userid: 2 after the overlay, 1 for "null", else 0.
    int ReadSaveDataReply(const engine::HttpResult& r, const std::string& userid);
    // Gift code: 2 after the crystals were added (the caller then sends the gift-used
    // notice), 1, 3 or 0.
    int ReadPresentReply(const engine::HttpResult& r);
    // Fish or race ranking: 2 when the cached list was replaced, else 0.
    int ReadRankingReply(const engine::HttpResult& r, bool fish);

    // Device log lines of the race-time upload.
    static inline const std::string CRONO_SENT_LOG = "クロノ送信は完了";
    static inline const std::string CRONO_ERROR_LOG = "エラー";

private:
    enum Kind {
        kGift,
        kTakeOverUpload,
        kTakeOverDownload,
        kTransferDone,
        kKindCount
    };
    // Clears the kind's busy flag when the routine ends, however it ends.
    class BusyGuard {
    public:
        explicit BusyGuard(std::shared_ptr<bool> flag) : flag_(std::move(flag)) {}
        BusyGuard(BusyGuard&& o) noexcept : flag_(std::move(o.flag_)) {}
        BusyGuard(const BusyGuard&) = delete;
        BusyGuard& operator=(const BusyGuard&) = delete;
        BusyGuard& operator=(BusyGuard&&) = delete;
        ~BusyGuard() {
            if (flag_) *flag_ = false;
        }

    private:
        std::shared_ptr<bool> flag_;
    };
    // A guard for the kind, or none when one is already under way.
    std::optional<BusyGuard> TryBegin(Kind kind, const char* what);

    static engine::HttpOptions Options();
    static void Call(const Callback& cb, int status);
    static std::string Query(std::vector<std::pair<std::string, std::string>> kv);

    engine::Routine IntegerRoutine(std::string url, Callback callback, std::string what);
    engine::Routine SendMyDataRoutine(std::string url, engine::Http::Form form, Callback callback);
    engine::Routine PostRoutine(std::string url, engine::Http::Form form, Callback callback, std::string what,
                                std::optional<BusyGuard> guard);
    engine::Routine GetSaveDataRoutine(std::string url, std::string userid, Callback callback, BusyGuard guard);
    engine::Routine GetPresentDataRoutine(std::string url, std::string pass, Callback callback, BusyGuard guard);
    engine::Routine CronoRoutine(std::string url, engine::Http::Form form, Callback callback);
    engine::Routine RankingRoutine(std::string url, bool fish, Callback callback);
    engine::Routine BackUpRoutine();

    std::shared_ptr<bool> busy_[kKindCount] = {std::make_shared<bool>(false), std::make_shared<bool>(false),
                                               std::make_shared<bool>(false), std::make_shared<bool>(false)};
};

}  // namespace game
