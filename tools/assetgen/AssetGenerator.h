#pragma once

#include <map>
#include <string>
#include <vector>

namespace assetgen {

// Reads the plain master tables and the map list of data/README.md and writes every
// sprite and sound the rows name into the staged data folder.
class AssetGenerator {
public:
    struct Table {
        std::vector<std::string> header;
        std::vector<std::vector<std::string>> rows;
        int Column(const std::string& name) const;  // -1 when missing
        std::string Cell(size_t row, const std::string& name) const;
        int Int(size_t row, const std::string& name) const;
    };

    AssetGenerator(std::string tableDir, std::string readmePath, std::string outDir);

    // Returns false (after logging) on the first failure.
    bool Run();

    static bool ReadTable(const std::string& path, Table& out, std::string& error);
    // Music numbers of the maps listed in the README's map table, plus the camp and boss clips.
    static bool ReadMusicNumbers(const std::string& readmePath, std::vector<int>& out, std::string& error);

    static constexpr int kSkins = 11;      // hero looks 0 to 10
    static constexpr int kNpcSheets = 12;  // NPC/001 to NPC/012
    static constexpr int kSystemSounds = 20;
    static constexpr int kLongSounds = 19;
    static constexpr int kBattleSounds = 15;

private:
    bool Sprites();
    bool Sheets();
    bool Effects();
    bool Sounds();
    bool Load(const std::string& name, Table& t);
    bool MakeDir(const std::string& path);

    std::string tableDir_, readmePath_, outDir_;
    int written_ = 0;
};

}  // namespace assetgen
