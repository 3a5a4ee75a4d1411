// csv-encryptor: encrypts the plain master tables for the game.
//   csv-encryptor --settings data/settings.json --source DIR --output DIR
//                 [--output-name "velmora - {}_data"] [--keep-sources]
// Key and IV are the settings' tableKey and tableIv. Exit code 0 only when every file
// was encrypted.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/config/Settings.h"
#include "tools/csv-encryptor/CsvEncryptor.h"

int main(int argc, char** argv) {
    std::string settingsPath = "data/settings.json";
    game::CsvEncryptor tool;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string* out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                return false;
            }
            *out = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--settings") {
            ok = value(&settingsPath);
        } else if (a == "--source") {
            ok = value(&tool.sourceFolderName);
        } else if (a == "--output") {
            ok = value(&tool.outputFolderPath);
        } else if (a == "--output-name") {
            ok = value(&tool.outputNamePattern);
        } else if (a == "--keep-sources") {
            tool.deleteSources = false;
        } else {
            std::fprintf(stderr,
                         "usage: csv-encryptor [--settings FILE] [--source DIR] [--output DIR] [--output-name PATTERN] [--keep-sources]\n");
            return 2;
        }
        if (!ok) return 2;
    }
    engine::Settings settings;
    if (!settings.LoadFile(settingsPath)) {
        std::fprintf(stderr, "settings not readable: %s\n", settingsPath.c_str());
        return 2;
    }
    tool.key = settings.tableKey;
    tool.iv = settings.tableIv;
    auto r = tool.EncryptCsvFiles(".");
    return (r.sourceMissing || r.refused || r.failed > 0) ? 1 : 0;
}
