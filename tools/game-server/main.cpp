// Local game server for development:
//   game-server --db FILE [--port N] [--host 127.0.0.1] [--version N] [--gift-codes FILE]
// --port 0 picks a free port; the chosen port is printed as "port N".
#include <malloc.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/game-server/GameServer.h"

namespace {

// A signal handler receives no context argument, so this pointer is its way to the server; while
// it is null, a signal does nothing.
devserver::GameServer* g_server = nullptr;

void OnSignal(int) {
    if (g_server) g_server->Stop();
}

// Takes the whole string or nothing: "80x" stops at the x and fails, as do an empty string and a
// number too big for int. On failure *out keeps its value.
bool ParseInt(const char* s, int lo, int hi, int* out) {
    int v = 0;
    const char* e = s + std::strlen(s);
    auto [p, ec] = std::from_chars(s, e, v);
    if (ec != std::errc() || p != e || v < lo || v > hi) return false;
    *out = v;
    return true;
}

// Returns the exit status 2 so that main can return the call directly, for --help too; a failed
// Bind exits with 1.
int Usage(const char* why) {
    std::fprintf(stderr,
                 "%s\nusage: game-server --db FILE [--port N] [--host ADDRESS] [--version N] "
                 "[--trans N] [--gift-codes FILE]\n",
                 why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    devserver::GameServerOptions opt;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") return Usage("local game server");
        if (i + 1 >= argc) return Usage(("missing value after " + a).c_str());
        const char* v = argv[++i];
        if (a == "--db") {
            opt.dbPath = v;
        } else if (a == "--host") {
            opt.host = v;
        } else if (a == "--gift-codes") {
            opt.giftCodesPath = v;
        } else if (a == "--port") {
            if (!ParseInt(v, 0, 65535, &opt.port)) return Usage("--port takes 0 to 65535");
        } else if (a == "--version") {
            if (!ParseInt(v, 0, 2147483647, &opt.version)) return Usage("--version takes a non-negative integer");
        } else if (a == "--trans") {
            if (!ParseInt(v, 0, 2147483647, &opt.transAvailable)) return Usage("--trans takes a non-negative integer");
        } else {
            return Usage(("unknown option " + a).c_str());
        }
    }
    if (opt.dbPath.empty()) return Usage("--db FILE is required");
    if (opt.host != "127.0.0.1" && opt.host != "::1" && opt.host != "localhost")
        spdlog::warn("game server: listening on {}, which is not a loopback address", opt.host);

    // Request bodies and saves of more than 256 KB live in memory of their own, handed
    // back to the system when they go (the allocator would otherwise raise this bound
    // after the first large post and keep a burst of them in its heap).
    ::mallopt(M_MMAP_THRESHOLD, 256 * 1024);

    devserver::GameServer server(opt);
    std::string error;
    if (!server.Bind(&error)) {
        std::fprintf(stderr, "game-server: %s\n", error.c_str());
        return 1;
    }
    std::printf("port %d\n", server.port());
    std::fflush(stdout);
    g_server = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    server.Serve();
    g_server = nullptr;
    return 0;
}
