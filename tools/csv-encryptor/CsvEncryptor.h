#pragma once
// The authoring side of the master tables: every "*.csv" below a source folder,
// encrypted with the table key into an output folder that keeps each file's relative
// folder (the output name: see outputNamePattern). A source is deleted only after its output was written
// and decrypts back to the same text.
#include <filesystem>
#include <functional>
#include <string>

namespace game {

class CsvEncryptor {
public:
    std::string sourceFolderName = "LowTable";
    std::string outputFolderPath = "EncryptedCsvFiles";
    std::string key;  // 32 ASCII characters (settings tableKey)
    std::string iv;   // 16 ASCII characters (settings tableIv)
    bool deleteSources = true;
    // Output file name from the source's name without ".csv": "{}" is replaced by it.
    // The build uses "velmora - {}_data", so LowTable/stone.csv becomes
    // "velmora - stone_data", the name the game reads.
    std::string outputNamePattern = "{}";
    // Where log lines go (default: spdlog).
    std::function<void(bool error, const std::string& line)> log;

    struct Result {
        int encrypted = 0;
        int failed = 0;
        bool sourceMissing = false;
        // Nothing was done: the output folder is the source folder or inside it, or the
        // output name is absolute, holds ".." or a folder.
        bool refused = false;
    };
    // Folders are taken relative to assetFolder when they are not absolute.
    Result EncryptCsvFiles(const std::filesystem::path& assetFolder = ".");

    // Plain text to Base64 cipher text (UTF-8, no byte-order mark).
    std::string Encrypt(const std::string& plainText, const std::string& key) const;

    // Empty when every data line of the CSV text has as many cells as its header (blank
    // lines aside); else a description of the first line that does not.
    static std::string CheckCellCounts(const std::string& plainText);

    std::string OutputName(const std::string& stem) const;

    // Empty when the output name pattern is a plain file name; else why it is refused.
    static std::string CheckOutputName(const std::string& pattern);
    // Whether inner is outer or lies below it (absolute, links resolved where they exist).
    static bool IsSameOrInside(const std::filesystem::path& inner, const std::filesystem::path& outer);

private:
    static std::filesystem::path Whole(const std::filesystem::path& p);
    void Log(bool error, const std::string& line) const;
};

}  // namespace game
