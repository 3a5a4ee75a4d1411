#pragma once
// What every target needs once per process: quiet logs, an engine world, a scratch
// folder for store files (emptied before each input), the settings the targets expect.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Game;
}

namespace velmora::fuzz {

class FuzzEnv {
public:
    static FuzzEnv& Get();

    // An empty scratch folder (every file of the previous input deleted).
    const std::filesystem::path& CleanFolder();
    const std::filesystem::path& folder() const { return folder_; }
    void WriteFile(const std::string& name, std::string_view bytes) const;
    engine::Game& game() { return *game_; }

    FuzzEnv(const FuzzEnv&) = delete;
    FuzzEnv& operator=(const FuzzEnv&) = delete;

private:
    FuzzEnv();
    std::filesystem::path folder_;
    std::unique_ptr<engine::Game> game_;
};

}  // namespace velmora::fuzz
