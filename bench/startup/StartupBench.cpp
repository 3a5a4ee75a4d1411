// Start-up: from process start to the title on screen (headless), and the resident
// memory once the home map is entered.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameApp.h"
#include "bench/common/Goals.h"
#include "core/save/SaveModel.h"
#include "engine/config/Settings.h"
#include "engine/net/Http.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/runtime/World.h"
#include "field/stones/StoneManager.h"
#include "tools/game-server/GameServer.h"

namespace {

// Gives an empty folder: one left under the same name is deleted first. The process id and the
// name keep runs and benchmarks apart.
std::filesystem::path TempDir(const std::string& name) {
    auto d = std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

// The game process up to its first frame of the title (one headless frame), then exit.
void BM_ProcessStartToTitle(benchmark::State& state) {
    auto dir = TempDir("start");
    double total = 0;
    int64_t n = 0;
    for (auto _ : state) {
        bench::Stopwatch sw;
        pid_t pid = ::fork();
        // The child becomes the game and comes back here only if execl fails. It then leaves with
        // 127 through _exit, which skips the exit handlers and stream buffers copied from the
        // parent.
        if (pid == 0) {
            ::execl(VELMORA_GAME_BINARY, VELMORA_GAME_BINARY, "--headless", "--frames", "1", "--save-dir",
                    (dir / "save").c_str(), "--server", "http://127.0.0.1:9", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // waitpid returns when the child has ended, so the figure includes the game's shutdown as
        // well as its start.
        total += sw.Seconds();
        ++n;
        // The exit code means something only after a normal exit, so that is tested first; a game
        // killed by a signal fails here too.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the game did not start");
    }
    bench::Record("process start to the title on screen", total / static_cast<double>(n) * 1e3, 500.0, "ms");
    std::filesystem::remove_all(dir);
}
// Ten starts, all with the same save folder, so later ones find whatever the first has left there.
BENCHMARK(BM_ProcessStartToTitle)->Unit(benchmark::kMillisecond)->Iterations(10);

// The second number in statm is the resident size in pages: 25,600 pages of 4,096 bytes are 100
// MiB. If the file cannot be read, the result is 0.
double ResidentMiB() {
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The server runs inside this process, so its memory is part of the figure.
void BM_ResidentMemoryInTheHomeMap(benchmark::State& state) {
    auto dir = TempDir("memory");
    devserver::GameServerOptions o;
    o.dbPath = (dir / "server.db").string();
    devserver::GameServer server(o);
    std::string error;
    if (!server.Start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto& s = engine::Settings::Get();
    s.saveDir = (dir / "save").string();
    // The port is asked for only after Start has succeeded. The settings must be complete before
    // the app boots.
    s.serverUrl = "http://127.0.0.1:" + std::to_string(server.port());
    s.allowLoopbackHttp = true;
    engine::SaveStore::SetDefaultRoot(s.saveDir);
    double mib = 0;
    for (auto _ : state) {
        velmora::GameApp app(velmora::GameApp::Options{});
        app.Boot();
        game::SaveModel::Instance()->commonSaveData.isKiyaku = true;
        auto* start = engine::GameObject::Find("StartButton")->GetComponent<engine::Button>();
        // Waits at most 3,000 frames for the button. Headless frames pass faster than real
        // requests, so each frame sleeps 1 ms while one is under way.
        for (int i = 0; i < 3000 && !start->interactable(); ++i) {
            app.game().RunFrames(1);
            if (engine::Http::activeCount() > 0) ::usleep(1000);
        }
        app.events().ClickByName("StartButton");
        // Up to 1,200 frames for the scene change and the stones; both must be done.
        for (int i = 0; i < 1200; ++i) {
            app.game().RunFrames(1);
            if (engine::World::Get().activeSceneName() == "Map0" && game::StoneManager::Instance() &&
                game::StoneManager::Instance()->isStoneInited)
                break;
        }
        app.game().Advance(1.5);
        if (engine::World::Get().activeSceneName() != "Map0") state.SkipWithError("the home map was not entered");
        // Read while the app still exists, as it is destroyed at the end of the pass.
        mib = ResidentMiB();
    }
    bench::Record("resident memory once in map 0", mib, 256.0, "MiB");
    // The server's database lies in the folder, so the server stops before that is deleted.
    server.Stop();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ResidentMemoryInTheHomeMap)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarksWithGoals(argc, argv); }
