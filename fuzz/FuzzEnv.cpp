#include "fuzz/FuzzEnv.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/config/Settings.h"
#include "engine/runtime/Game.h"
#include "engine/storage/SaveStore.h"
#include "fuzz/FuzzTargets.h"

namespace velmora::fuzz {

FuzzEnv& FuzzEnv::Get() {
    // Never destroyed: the world's objects would outlive the engine state they call into
    // at exit (static destruction order). Only the scratch folder goes, at exit.
    static FuzzEnv* env = [] {
        auto* e = new FuzzEnv;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Get().folder_, ec);
        });
        return e;
    }();
    return *env;
}

FuzzEnv::FuzzEnv() {
    // Refusals are logged; millions of log lines would only slow the fuzzer down.
    // VELMORA_FUZZ_LOG=1 keeps them (to see what an input did).
    const char* log = std::getenv("VELMORA_FUZZ_LOG");
    if (!log || std::string(log) != "1") spdlog::set_level(spdlog::level::off);
    // In memory where there is such a folder: every save syncs its file to the disk.
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base = std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0
                                           ? shm
                                           : std::filesystem::temp_directory_path();
    folder_ = base / ("velmora-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto& s = engine::Settings::Get();
    s.saveDir = folder_.string();
    s.tableKey = kFuzzTableKey;
    s.tableIv = kFuzzTableIv;
    s.lang = "ja";
    engine::SaveStore::SetDefaultRoot(folder_.string());
    game_ = std::make_unique<engine::Game>();
}

const std::filesystem::path& FuzzEnv::CleanFolder() {
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder_, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::filesystem::remove_all(it->path(), ec);
    }
    return folder_;
}

void FuzzEnv::WriteFile(const std::string& name, std::string_view bytes) const {
    std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace velmora::fuzz
