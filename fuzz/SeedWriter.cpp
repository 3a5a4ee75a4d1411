// fuzz-seeds OUT_FOLDER DATA_FOLDER: writes the fuzz targets' seed inputs with the game's
// own writers (the save and field stores, the local game server's replies, the table
// encryptor) into OUT_FOLDER/<target>/. DATA_FOLDER is the source data folder (data/):
// the plain master tables and the map scene files come from there.
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/save/MapSaveModel.h"
#include "core/save/SaveJson.h"
#include "core/save/SaveModel.h"
#include "core/server/JsonCompressor.h"
#include "fuzz/FuzzEnv.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/GameObjects.h"
#include "tools/csv-encryptor/CsvEncryptor.h"
#include "tools/game-server/GameServer.h"

namespace fs = std::filesystem;
using namespace velmora::fuzz;

namespace {

// A file that cannot be opened gives an empty string. Tables() relies on this to notice a missing
// table.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces a seed of the same name, so the tool can be run again over an existing folder. The
// temporary stream is closed at the end of its statement, before the line is printed.
void Put(const fs::path& out, const std::string& target, const std::string& name, const std::string& bytes) {
    fs::create_directories(out / target);
    std::ofstream(out / target / name, std::ios::binary | std::ios::trunc) << bytes;
    std::printf("%s/%s: %zu bytes\n", target.c_str(), name.c_str(), bytes.size());
}

// The same with the target's selector byte in front.
void Put(const fs::path& out, const std::string& target, const std::string& name, unsigned selector,
         const std::string& bytes) {
    std::string input;
    input.reserve(bytes.size() + 1);
    // One byte is all the target reads as selector. Values from 0x80 up keep their bit pattern
    // through the cast to char.
    input.push_back(static_cast<char>(selector));
    input.append(bytes);
    Put(out, target, name, input);
}

// A fresh save, and one played for a while.
void Saves(game::SaveModel& model, bool played) {
    // Resets the model first, because main() calls this twice on the same one. The ID is set for
    // both saves, so each document carries the user ID the targets agree on.
    model.DataInit();
    game::CommonSaveData& c = model.commonSaveData;
    c.userID = kFuzzUserId;
    if (!played) return;
    c.isKiyaku = true;
    // Multi-byte characters and an ampersand put text into the seed that needs care in encoding.
    c.userName = "ミナ & co";
    c.crystal = 50;
    c.freeCrystal = 120;
    c.kakinCount = 2;
    c.firstDataSendBool = true;
    game::SaveSlot& slot = model.GetNowSaveSlot();
    slot.storyRank = 5;
    slot.gold = 1234567;
    // Larger than 32 bits can hold, so the seed covers the 64-bit path of this field.
    slot.bankGold = 9000000000LL;
    slot.totalExp = 4567890;
    slot.currentMapNumber = 3;
    slot.kokuinLevelList[0] = 10;
    slot.GetSozaiData(4).haveAmount = 300;
    slot.GetEnchantData(128).AddAmount(5);
    slot.GetFishSaveData(2).AddAmount(1500);
    slot.GetTimeAtkData(1).bestTime = 83.4567f;
    // Gives three drills that differ in table row, ID and creation index: rows 0 to 2 with IDs 1
    // to 3.
    for (int i = 0; i < 3; ++i) {
        game::DrillSaveData d;
        d.drillTableNumber = i;
        d.uniqueId = i + 1;
        d.creationIndex = i;
        d.maxDurability = 100;
        d.nowDurability = 72.5f;
        d.drillKisoStatusList = {10, 3, 4, 0, 0, 1, 0, 0};
        d.enchantNumList = {128, -1, -1, -1, -1};
        slot.drillSaveList.push_back(d);
    }
    // Gives the list of slots a further entry, so the document is not limited to the slot in play.
    game::SaveSlot second;
    second.slotName = "no name1";
    model.saveSlots.push_back(second);
}

// A small field: ground, a 2 x 2 stone, empty cells dug by the hero, a placed block.
game::StoneGrid Field() {
    game::StoneGrid g(kFuzzMapWidth, kFuzzMapHeight);
    for (int x = 0; x < g.width(); ++x) {
        for (int y = 0; y < g.height(); ++y) {
            const engine::Vector2Int p{x, y};
            // The two lowest lines get row -1, the others cycle through rows 0 to 6. Cell (4, 5)
            // has the sum 9: row 9 % 7 = 2, and as 9 % 3 is 0 its alive status is 1. Cell (3, 5)
            // has the sum 8: row 1, status 0.
            int row = y < 2 ? -1 : (x + y) % 7;
            g.At(x, y) = game::StoneCell::Make(p, p, 1, row, false);
            if (y >= 2) g.At(x, y).aliveStatusInt = (x + y) % 3 == 0 ? 1 : 0;
        }
    }
    // The four cells (4, 6), (5, 6), (4, 7) and (5, 7) share one origin and the size 2, which
    // makes them one stone. They overwrite cells of the loop above and so have to come after it.
    const engine::Vector2Int origin{4, 6};
    for (int dx = 0; dx < 2; ++dx) {
        for (int dy = 0; dy < 2; ++dy) {
            g.At(4 + dx, 6 + dy) = game::StoneCell::Make({4 + dx, 6 + dy}, origin, 2, 5, false);
        }
    }
    g.At(8, 3) = game::StoneCell::Make({8, 3}, {8, 3}, 1, 2, true);
    g.At(8, 3).colorCount = 2;
    return g;
}

void ServerReplies(const fs::path& out, const std::string& savedata) {
    // The process ID in the name keeps two runs at the same time from sharing a database.
    const fs::path dir = fs::temp_directory_path() / ("velmora-seeds-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "codes.json") << R"([{"code":"GIFT100","crystals":100,"message":"thanks"}])";
    devserver::GameServerOptions o;
    o.dbPath = (dir / "server.db").string();
    o.giftCodesPath = (dir / "codes.json").string();
    devserver::GameServer server(o);
    std::string error;
    if (!server.Start(&error)) {
        std::fprintf(stderr, "fuzz-seeds: the local game server does not start: %s\n", error.c_str());
        std::exit(1);
    }
    httplib::Client c("127.0.0.1", server.port());
    const std::string user = "/Velmora/UserData_ver5/";
    const std::string take = "/Velmora/TakeOverData_ver7/";
    // Anything but status 200 ends the program, so that an error page does not end up as a seed.
    auto get = [&](const std::string& path, const httplib::Params& q) {
        auto r = c.Get(httplib::append_query_params(path, q));
        if (!r || r->status != 200) {
            std::fprintf(stderr, "fuzz-seeds: %s did not answer\n", path.c_str());
            std::exit(1);
        }
        return r->body;
    };
    // The enum value becomes the selector byte: a GiftCode reply starts with byte 3, followed by
    // the body.
    auto put = [&](ServerReplyKind kind, const std::string& name, const std::string& body) {
        Put(out, "server_reply", name, static_cast<unsigned>(kind), body);
    };
    put(ServerReplyKind::Version, "version", get(user + "update.php", {}));
    put(ServerReplyKind::TakeOverAvailability, "trans", get(user + "trans.php", {}));

    // The upload has to come first: the download below asks with the same pass and user ID and
    // gets its data from this entry.
    c.Post(take + "savedata_post.php", httplib::Params{{"pass", "abc234def"}, {"uid", kFuzzUserId}, {"savedata", savedata}, {"version", "29"}});
    const httplib::Params dl{{"pass", "abc234def"}, {"uid", kFuzzUserId}, {"version", "29"}};
    put(ServerReplyKind::TakeOverDownload, "download", get(take + "savedata_get.php", dl));
    // Asks with a pass under which nothing was uploaded, for the reply without a save.
    put(ServerReplyKind::TakeOverDownload, "download-null",
        get(take + "savedata_get.php", {{"pass", "zzz"}, {"uid", kFuzzUserId}, {"version", "29"}}));

    const httplib::Params gift{{"pass", "GIFT100"}, {"version", "29"}};
    // The order of these two equal requests matters. The first redeems the code, the second finds
    // it used, and the seed names depend on that.
    put(ServerReplyKind::GiftCode, "gift-granted", get(take + "giftdata_get.php", gift));
    put(ServerReplyKind::GiftCode, "gift-already", get(take + "giftdata_get.php", gift));
    put(ServerReplyKind::GiftCode, "gift-unknown", get(take + "giftdata_get.php", {{"pass", "NOPE"}, {"version", "29"}}));

    // The database starts empty, so scores are posted before the rankings are asked for. Otherwise
    // the ranking seeds would have no entries.
    for (auto [uid, row, size] : {std::tuple{"a", "3", "1500"}, {"b", "7", "9000"}, {"c", "1", "3000"}}) {
        c.Post(user + "fishdata_post.php",
               httplib::Params{{"uid", uid}, {"name", std::string("名前") + uid}, {"fish", row}, {"fishsize", size}, {"version", "29"}});
    }
    // Two users share rank 0 and one of them also has a time in rank 1, so one list holds several
    // entries and a user appears in more than one.
    for (auto [uid, rank, ms] : {std::tuple{"a", "0", "83456"}, {"b", "0", "70000"}, {"a", "1", "120000"}}) {
        c.Post(user + "crono1_post.php",
               httplib::Params{{"uid", uid}, {"name", uid}, {"cronorank", rank}, {"crono1", ms}, {"version", "29"}});
    }
    const httplib::Params rq{{"version", "29"}, {"uid", kFuzzUserId}, {"lang", "22"}};
    put(ServerReplyKind::FishRanking, "fish-ranking", get(user + "fishranking_get.php", rq));
    put(ServerReplyKind::RaceRanking, "race-ranking", get(user + "raceranking_get.php", rq));
    // The database lies in the folder, so the server is stopped before the folder is deleted.
    server.Stop();
    fs::remove_all(dir);
}

// Header and the first rows of each plain table, plain and encrypted by the tool.
void Tables(const fs::path& out, const fs::path& data) {
    // The position in this list is the selector byte, so it must keep the load order the target
    // uses. The plain "drill" seed, for example, starts with byte 4.
    const char* names[] = {"stone", "sozai", "fish", "item", "drill", "mapGate", "mapStone", "enchant", "accessory", "rareItem"};
    game::CsvEncryptor tool;
    // The same IV and key that FuzzEnv puts into the settings. With other values the game's loader
    // could not decrypt the seeds.
    tool.iv = kFuzzTableIv;
    for (int i = 0; i < 10; ++i) {
        std::istringstream in(ReadFile(data / "LowTable" / (std::string(names[i]) + ".csv")));
        std::string text, line;
        // Takes at most four lines, the header and three rows, which keeps the seeds small.
        // getline drops the line end, so it is added again.
        for (int n = 0; n < 4 && std::getline(in, line); ++n) text += line + "\n";
        if (text.empty()) {
            std::fprintf(stderr, "fuzz-seeds: no table %s under %s\n", names[i], data.string().c_str());
            std::exit(1);
        }
        Put(out, "master_table", names[i], static_cast<unsigned>(i), text);
        // Bit 7 of the selector tells the target that encrypted text follows.
        Put(out, "master_table", std::string(names[i]) + "-encrypted", 0x80u | static_cast<unsigned>(i),
            tool.Encrypt(text, kFuzzTableKey));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz-seeds OUT_FOLDER DATA_FOLDER\n");
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path data = argv[2];
    // The environment comes first, since it sets the save folder and the engine world. The
    // components follow, and only then the first ScratchStore, because making them empties the
    // scratch folder.
    FuzzEnv& env = FuzzEnv::Get();
    MakeComponents();
    game::SaveModel& model = TheSaveModel();
    std::string playedDocument;
    for (bool played : {false, true}) {
        // A new store for each pass over an emptied folder, so the file read back below is the one
        // this pass has written. It has to outlive SaveCall(), which saves through it.
        ScratchStore scratch;
        Saves(model, played);
        if (!model.SaveCall()) {
            std::fprintf(stderr, "fuzz-seeds: the save was not written\n");
            return 1;
        }
        const std::string name = played ? "played" : "fresh";
        // The same save goes out in two forms: the file as the store wrote it, and the bare
        // document text.
        Put(out, "save_store", name, ReadFile(env.folder() / game::SaveModel::_saveFileName));
        Put(out, "save_document", name, model.ToJsonText());
        if (played) playedDocument = model.ToJsonText();
    }
    // The played document with one record damaged: each must be set aside, never read
    // as a player reset.
    using Edit = std::function<void(game::SaveJsonValue&)>;
    const std::pair<const char*, Edit> damaged[] = {
        {"account-empty", [](auto& j) { j["commonSaveData"] = game::SaveJsonValue::object(); }},
        {"account-without-id", [](auto& j) { j["commonSaveData"].erase("userID"); }},
        {"slot-text", [](auto& j) { j["saveSlots"][0] = "x"; }},
        {"slot-empty", [](auto& j) { j["saveSlots"][0] = game::SaveJsonValue::object(); }},
        {"flag-as-text", [](auto& j) { j["commonSaveData"]["isPatch120"] = "true"; }},
        {"counter-as-text", [](auto& j) { j["saveSlots"][0]["totalExp"] = "7243"; }},
    };
    for (const auto& [name, edit] : damaged) {
        // Parsed anew for each entry, so a seed carries one damage and not those before it as
        // well.
        auto j = game::SaveJsonValue::parse(playedDocument);
        edit(j);
        Put(out, "save_document", std::string("played-") + name, j.dump());
    }
    {
        ScratchStore scratch;
        game::StoneGrid grid = Field();
        game::MapSaveData field;
        field.SaveStoneData(game::StoneGridView(grid));
        Put(out, "map_file", "field", field.ToJsonText());
        game::StoneGrid dug(kFuzzMapWidth, kFuzzMapHeight);
        for (int x = 0; x < dug.width(); ++x) {
            // Every cell has row -1, which gives a field with nothing left in it, the opposite
            // case to Field().
            for (int y = 0; y < dug.height(); ++y) dug.At(x, y) = game::StoneCell::Make({x, y}, {x, y}, 1, -1, false);
        }
        game::MapSaveData empty;
        empty.SaveStoneData(game::StoneGridView(dug));
        Put(out, "map_file", "dug-out", empty.ToJsonText());
    }
    // The save travels in compressed form, so the download seed holds what the game has to unpack.
    ServerReplies(out, game::JsonCompressor::CompressJson(playedDocument));
    Tables(out, data);
    for (const char* map : {"Map0.json", "Map1.json", "Map100.json"}) {
        // Copied unchanged and without a selector byte, as this target takes its whole input as
        // the scene's JSON.
        Put(out, "scene_file", map, ReadFile(data / "scenes" / "maps" / map));
    }
    return 0;
}
