// The game's own command line, run as a player or a script would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace scenario {
namespace {

struct Outcome {
    // Stays -1 when the pipe cannot be opened, so a failed launch matches neither of the codes the
    // tests expect (0 and 2).
    int exitCode = -1;
    std::string out;  // standard output and error
};

// The program with its log in a folder of its own, then args.
Outcome Velmora(const std::string& args) {
    // The process id keeps test processes running side by side out of each other's folder; calls
    // within one process reuse the name.
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / ("velmora-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(saves);
    // The shell splits args into words, so one string can carry several options; 2>&1 sends error
    // messages into the same pipe as the help.
    const std::string command =
        std::string(VELMORA_BINARY_DIR) + "/app/velmora --save-dir " + saves.string() + " " + args + " 2>&1";
    Outcome r;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    // Only after reading to the end: a program still writing could otherwise meet a closed pipe.
    const int status = ::pclose(p);
    // The wait status packs more than the code: an exit with 2 arrives as 512 on Linux, and
    // WEXITSTATUS gives back 2.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::error_code ec;
    // With an error_code, a failed removal does not throw.
    std::filesystem::remove_all(saves, ec);
    return r;
}

TEST(CommandLine, HelpListsTheOptionsAndAnUnknownOptionIsAnError) {
    for (const char* help : {"--help", "-h"}) {
        Outcome r = Velmora(help);
        EXPECT_EQ(r.exitCode, 0) << help;
        for (const char* option : {"--screenshot FILE", "--frames N", "--headless", "--server URL", "--data-dir DIR",
                                   "--save-dir DIR", "--lang ja|en", "--seed N", "--demo", "--help"}) {
            EXPECT_NE(r.out.find(option), std::string::npos) << help << " lists " << option;
        }
    }
    struct Case {
        const char* args;
        const char* says;
    };
    // In the second case 2 is taken as the value of --frames, so extra is the word reported.
    for (Case c : {Case{"--fullscreen", "unknown option --fullscreen"}, Case{"--headless --frames 2 extra", "unknown option extra"},
                   Case{"--lang fr", "--lang takes ja or en"}, Case{"--seed", "--seed needs a value"}}) {
        Outcome r = Velmora(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << ":\n"
                                                         << r.out;
        EXPECT_NE(r.out.find("--help"), std::string::npos) << "points to the help";
    }
}

}  // namespace
}  // namespace scenario
