// Replies of the game server, read by the server client as they come.
#include <string>

#include "engine/net/Http.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/GameObjects.h"

namespace velmora::fuzz {

// The first byte picks the kind of reply, modulo Count so that any value names one, and the rest
// becomes the body of a finished result with status 200. The save is initialised, the user id set
// and both ranking lists emptied first, so the checks below measure this reply alone.
int ServerReply(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    MakeComponents();
    ScratchStore scratch;  // a gift or a download saves
    game::SaveModel& save = TheSaveModel();
    save.DataInit();
    save.commonSaveData.userID = kFuzzUserId;
    game::BackendMaster& backend = TheBackend();
    backend.fishRankingList.reset();
    backend.raceRankingList.reset();

    engine::HttpResult r;
    r.done = true;
    r.status = 200;
    r.body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto kind = static_cast<ServerReplyKind>(data[0] % static_cast<uint8_t>(ServerReplyKind::Count));
    switch (kind) {
        case ServerReplyKind::Version:
            game::BackendMaster::ReadIntegerReply(r, "version");
            break;
        case ServerReplyKind::TakeOverAvailability:
            game::BackendMaster::ReadIntegerReply(r, "take-over availability");
            break;
        case ServerReplyKind::TakeOverDownload: {
            const int status = backend.ReadSaveDataReply(r, kFuzzUserId);
            // Status 2 is the taken download; 0 and 1 pass as the other outcomes.
            if (status == 2) {
                // The transfer then writes the fetched save as this device's save.
                if (save.commonSaveData.userID != kFuzzUserId) Broken("a download of another player was taken");
                if (save.saveSlots.empty()) Broken("a download left no slot");
                save.GetNowSaveSlot();
                // The document is parsed only after SaveCall reports success, so a save that fails
                // is not counted as a broken rule.
                if (save.SaveCall() && !game::SaveModel::ParseDocument(save.ToJsonText())) {
                    Broken("a downloaded save was written as a document the game refuses");
                }
            } else if (status != 0 && status != 1) {
                Broken("the download gave a status it does not have");
            }
            break;
        }
        case ServerReplyKind::GiftCode: {
            // Taken before the reply, for comparison. Status 2 alone may raise the total, and it
            // also passes with the total unchanged.
            const int before = save.commonSaveData.freeCrystal;
            const int status = backend.ReadPresentReply(r);
            if (save.commonSaveData.freeCrystal < before) Broken("a gift took crystals away");
            if (status != 2 && save.commonSaveData.freeCrystal != before) Broken("a refused gift changed the crystals");
            break;
        }
        case ServerReplyKind::FishRanking:
        case ServerReplyKind::RaceRanking: {
            const bool fish = kind == ServerReplyKind::FishRanking;
            const int status = backend.ReadRankingReply(r, fish);
            const bool cached = fish ? backend.fishRankingList.has_value() : backend.raceRankingList.has_value();
            // Both lists were reset above, so a value here comes from this reply: status 2 must
            // have filled the matching list, and another status must have left it empty.
            if ((status == 2) != cached) Broken("a ranking reply's status and cache disagree");
            break;
        }
        // Not reached, because the modulo keeps kind below Count.
        case ServerReplyKind::Count:
            break;
    }
    return 0;
}

}  // namespace velmora::fuzz
