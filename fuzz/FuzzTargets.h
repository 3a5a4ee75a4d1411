#pragma once
// Fuzz targets: one per parser of outside input, each fed one input through the same
// load the game uses. The libFuzzer programs (scripts/fuzz) and the corpus regression
// test (every file under fuzz/corpus/<target>/ through its target) share them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::fuzz {

// One input; always returns 0 (libFuzzer's convention). A fault aborts or trips a
// sanitizer; a refused input is a normal return.
using TargetFn = int (*)(const uint8_t* data, size_t size);

struct Target {
    const char* name;  // the corpus folder and the program's suffix: fuzz-<name>
    TargetFn run;
};

// The save store file as it lies on the disk: read at start-up (store wrapper, save
// document, repairs), then saved again.
int SaveStoreFile(const uint8_t* data, size_t size);
// The save document text, stored under the save key by the store's own writer, then
// read at start-up and saved again.
int SaveDocument(const uint8_t* data, size_t size);
// A stored field's text under its map's key (map kFuzzMap, kFuzzMapWidth x
// kFuzzMapHeight cells), read as the field does on entry and restored into a grid.
int MapFile(const uint8_t* data, size_t size);
// A server reply. The first byte picks the request (ServerReplyKind, modulo its count),
// the rest is the body.
int ServerReply(const uint8_t* data, size_t size);
// A master table. The first byte picks the table (its value modulo 10, in load order);
// with bit 7 set the rest is the encrypted resource text, else the plain CSV text.
int MasterTable(const uint8_t* data, size_t size);
// A map scene file (the JSON of one map's settings).
int SceneFile(const uint8_t* data, size_t size);

const std::vector<Target>& Targets();

// What the targets and the seed writer agree on.
inline constexpr const char* kFuzzUserId = "abcdefghjkmn";  // 12 characters of the ID alphabet
inline constexpr const char* kFuzzTableKey = "0123456789abcdefghijABCDEFGHIJ01";
inline constexpr const char* kFuzzTableIv = "Iv16CharactersOK";
inline constexpr int kFuzzMap = 3;
inline constexpr int kFuzzMapWidth = 12;
inline constexpr int kFuzzMapHeight = 16;

enum class ServerReplyKind : uint8_t {
    Version = 0,
    TakeOverAvailability,
    TakeOverDownload,
    GiftCode,
    FishRanking,
    RaceRanking,
    Count
    // The uploads and notices read nothing of their reply's body, only its status.
};

}  // namespace velmora::fuzz
