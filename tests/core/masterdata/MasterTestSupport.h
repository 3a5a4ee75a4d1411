#pragma once
// In-memory text resources and the table key for the master-data tests.
#include <map>
#include <string>
#include <vector>

#include "core/masterdata/CsvDecryptor.h"
#include "core/masterdata/MasterSeams.h"
#include "engine/config/Settings.h"

namespace game::testing {

inline constexpr const char* kKey = "0123456789abcdefghijABCDEFGHIJ01";
inline constexpr const char* kIv = "Iv16CharactersOK";

// Installs a resource map as the text resources and the test key in the settings;
// puts every seam back on destruction.
class MasterResources {
public:
    MasterResources() {
        saved_ = engine::Settings::Get();
        engine::Settings::Get().tableKey = kKey;
        engine::Settings::Get().tableIv = kIv;
        MasterSeams::ResetForTests();
        MasterSeams::readTextResource = [this](const std::string& path) -> std::optional<std::string> {
            auto it = files.find(path);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
    }
    ~MasterResources() {
        MasterSeams::ResetForTests();
        engine::Settings::Get() = saved_;
    }
    MasterResources(const MasterResources&) = delete;
    MasterResources& operator=(const MasterResources&) = delete;

    // Stores the plain CSV text encrypted with the test key.
    void Put(const std::string& path, const std::string& plain) { files[path] = CsvDecryptor::Encrypt(plain, kKey, kIv); }

    std::map<std::string, std::string> files;

private:
    engine::Settings saved_;
};

// A table text naming every column of record class T (the game's load needs them all):
// each row's cells come from its map by column name, others are 0 (numbers) or empty.
template <class T>
std::string FullTable(const std::vector<std::map<std::string, std::string>>& rows) {
    std::string out;
    const auto& cols = T::Columns().all();
    for (size_t i = 0; i < cols.size(); ++i) out += (i ? "," : "") + std::string(cols[i].name);
    out += "\n";
    for (const auto& row : rows) {
        for (size_t i = 0; i < cols.size(); ++i) {
            auto it = row.find(cols[i].name);
            bool text = cols[i].member.index() == 3;  // std::string member
            out += (i ? "," : "") + (it != row.end() ? it->second : std::string(text ? "" : "0"));
        }
        out += "\n";
    }
    return out;
}

}  // namespace game::testing
