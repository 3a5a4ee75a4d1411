// The local server under hostile load, through its own HTTP port: slow clients, a burst
// of the largest posts, and rankings that would break every client's reply. The load
// tests run the server program itself, so its memory is its own.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/game-server/GameServer.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

const std::string kUser = "/Velmora/UserData_ver5/";
const std::string kTake = "/Velmora/TakeOverData_ver7/";

long Ms(Clock::duration d) { return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count()); }

// The process id keeps parallel runs apart and the tag keeps the tests of one run apart. Whatever
// an earlier process with the same id left is removed first, so a server does not open an old
// database.
fs::path TempDir(const std::string& what) {
    fs::path d = fs::temp_directory_path() / ("game-server-load-" + std::to_string(::getpid()) + "-" + what);
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// The game-server program on an ephemeral loopback port, stopped at the end.
class ServerProcess {
public:
    // Starts the program with port 0, so the system picks a free port, and learns the number from
    // the redirected output. If the program fails to start or prints no port in time, port_ stays
    // 0; callers must check port() before they connect.
    explicit ServerProcess(const fs::path& dir) {
        const std::string db = (dir / "server.db").string();
        const std::string out = (dir / "server.out").string();
        pid_ = ::fork();
        if (pid_ == 0) {
            // Its output (the port line, then a log line per request) goes to a file.
            if (!std::freopen(out.c_str(), "w", stdout)) ::_exit(126);
            ::execl(GAME_SERVER_PROGRAM, GAME_SERVER_PROGRAM, "--db", db.c_str(), "--port", "0",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Its first line: "port N".
        for (int i = 0; i < 500 && port_ == 0; ++i) {
            // 500 tries of 10 ms give the program about 5 seconds to announce its port.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // The file is opened anew on each try and read from its start. While it is missing,
            // empty or holds only the word, the extraction below fails and the next try follows.
            std::ifstream in(out);
            std::string word;
            int port = 0;
            if (in >> word >> port && word == "port") port_ = port;
        }
    }
    ~ServerProcess() {
        // A failed fork leaves pid_ at -1, and kill with -1 would signal every process this user
        // may signal. The wait after the signal reaps the child, so no zombie is left behind.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    int port() const { return port_; }
    // Resident memory in MB, from /proc.
    double ResidentMb() const {
        // The VmRSS line gives kilobytes: "VmRSS:   51200 kB" is cut after the colon, stod skips
        // the blanks and stops before the unit, and 51200 / 1024 gives 50.0. Without such a line,
        // for instance once the process has gone, the result is -1.
        std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// Opens a plain blocking connection to the loopback address and returns its descriptor, which the
// caller must close, or -1 on failure. Raw sockets are used because an HTTP client would send
// whole requests, and these tests need unfinished ones.
int Connect(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// send may take only part of the text, so the loop goes on from the first unsent byte.
// MSG_NOSIGNAL turns a write to a connection the server has closed into an error return; without
// it SIGPIPE would end the whole test process. The deadline test reads the false result as a sign
// that it was cut off.
bool SendAll(int fd, const std::string& s) {
    size_t at = 0;
    while (at < s.size()) {
        const ssize_t n = ::send(fd, s.data() + at, s.size() - at, MSG_NOSIGNAL);
        if (n <= 0) return false;
        at += static_cast<size_t>(n);
    }
    return true;
}

httplib::Client ClientOf(int port) {
    httplib::Client c("127.0.0.1", port);
    c.set_connection_timeout(5, 0);
    // Long enough for 24 large saves stored one after the other on a busy machine.
    c.set_read_timeout(60, 0);
    c.set_write_timeout(10, 0);
    return c;
}

// Opens 600 connections that never complete a request, keeps them busy from a second thread, and
// then times ordinary requests beside them. At the end it checks that the slow connections are all
// still waiting.
TEST(GameServerLoad, SixHundredSlowClientsDoNotHoldARealRequest) {
    const fs::path dir = TempDir("slow");
    ServerProcess server(dir);
    ASSERT_GT(server.port(), 0);
    // Half send their header a line at a time, half their body a byte at a time, each
    // one piece every 200 ms: always within any per-read timeout, never done.
    std::vector<int> slow;
    for (int i = 0; i < 600; ++i) {
        const int fd = Connect(server.port());
        ASSERT_GE(fd, 0) << i;
        // Odd indexes send a body and even ones a header. The trickle thread picks its piece by
        // the same parity, so both places must change together.
        const bool body = i % 2 == 1;
        // The GET text stops without the blank line that ends a header. The POST announces 100000
        // bytes, which at one byte every 200 ms would take 20,000 seconds, so neither kind
        // finishes during the test.
        std::string start = body ? "POST " : "GET ";
        start.append(kUser);
        start.append(body ? "fishdata_post.php HTTP/1.1\r\nHost: x\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 100000\r\n\r\n"
                          : "update.php?version=29 HTTP/1.1\r\n");
        ASSERT_TRUE(SendAll(fd, start));
        slow.push_back(fd);
    }
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        while (!stop) {
            // The vector is read here without a lock: it is filled before this thread starts and
            // not changed afterwards. Failed sends are ignored, since the poll at the end of the
            // test shows which connections were closed.
            for (size_t i = 0; i < slow.size(); ++i) SendAll(slow[i], i % 2 ? "u" : "X-Slow: 1\r\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    // A failed ASSERT returns from the test early, and destroying a thread that is still joinable
    // ends the program. This guard is declared after the thread, so it is destroyed first and
    // joins it on every way out; the joinable check covers the normal path, where the join has
    // already been made.
    struct Joined {
        std::atomic<bool>& stop;
        std::thread& t;
        ~Joined() {
            stop = true;
            if (t.joinable()) t.join();
        }
    } joined{stop, trickle};
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // all of them under way
    for (int round = 0; round < 3; ++round) {
        // A new client each round means a new connection, so the server has to accept it while the
        // slow ones are open.
        auto c = ClientOf(server.port());
        const auto start = Clock::now();
        auto r = c.Get(kUser + "update.php?version=29");
        const auto took = Clock::now() - start;
        ASSERT_TRUE(r) << "no reply with 600 slow clients";
        EXPECT_EQ(r->status, 200);
        EXPECT_EQ(r->body, "29");
        EXPECT_LT(took, std::chrono::seconds(1)) << Ms(took) << " ms";
        auto post = c.Post(kUser + "crono1_post.php", "uid=a&name=n&cronorank=0&crono1=61000&version=29",
                           "application/x-www-form-urlencoded");
        ASSERT_TRUE(post);
        EXPECT_EQ(post->status, 200);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    stop = true;
    // The thread must have ended before the descriptors are closed below, or it could write to a
    // closed number or to one that has been given out again.
    trickle.join();
    // They are still open: none was served, none was cut before its deadline.
    int open = 0;
    for (int fd : slow) {
        pollfd p{fd, POLLIN, 0};
        // With a zero timeout poll returns 0 only if nothing has happened on the socket. Both a
        // reply and a close by the server would make it return 1.
        if (::poll(&p, 1, 0) == 0) ++open;
    }
    EXPECT_EQ(open, 600);
    for (int fd : slow) ::close(fd);
    fs::remove_all(dir);
}

TEST(GameServerLoad, MemoryComesBackAfterABurstOfTheLargestPosts) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps freed memory in its quarantine";
#endif
    const fs::path dir = TempDir("burst");
    ServerProcess server(dir);
    ASSERT_GT(server.port(), 0);
    // The largest post taken: a take-over save filling the body limit.
    const size_t limit = devserver::GameServerOptions{}.maxBodyBytes;
    const std::string head = "pass=abcdefghj&uid=u1&version=29&savedata=";
    // The head is 42 bytes long, so the save has limit - 58 letters and the whole body is limit -
    // 16 bytes, just inside the limit.
    const std::string save(limit - head.size() - 16, 'A');
    const std::string body = head + save;
    {
        auto c = ClientOf(server.port());
        auto r = c.Post(kTake + "savedata_post.php", body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(r);
        ASSERT_EQ(r->status, 200);
    }
    // Measured after one full-size post has been stored, so whatever the server keeps from
    // handling its first large request belongs to the starting figure and not to the growth.
    const double start = server.ResidentMb();
    ASSERT_GT(start, 0);
    double peak = start;
    // Three equal bursts are used so that memory kept from each of them would add up in the final
    // figure.
    for (int burst = 0; burst < 3; ++burst) {
        std::vector<std::thread> posts;
        std::atomic<int> ok{0};
        std::mutex mu;
        std::vector<std::string> failures;
        for (int i = 0; i < 24; ++i) {
            // The index is captured by value because the loop changes it while the threads run.
            // The rest is captured by reference and outlives them, as they are joined before the
            // end of the round.
            posts.emplace_back([&, i] {
                auto c = ClientOf(server.port());
                std::string mine = body;
                // Index 5 is the first character after "pass=". Replacing one character leaves the
                // body length, and so its distance from the limit, unchanged.
                mine[5] = static_cast<char>('a' + i % 20);  // another password each
                auto r = c.Post(kTake + "savedata_post.php", mine, "application/x-www-form-urlencoded");
                if (r && r->status == 200) {
                    ++ok;
                } else {
                    // Several posts can fail at once and a vector cannot be appended to from two
                    // threads, hence the lock; the success counter is atomic and needs none.
                    std::lock_guard lock(mu);
                    failures.push_back(r ? "status " + std::to_string(r->status) : httplib::to_string(r.error()));
                }
            });
        }
        // Samples memory every 25 ms for about a second while the posts run. Only this thread
        // touches peak until it is joined, so the value needs no lock.
        std::thread watch([&] {
            for (int i = 0; i < 40; ++i) {
                peak = std::max(peak, server.ResidentMb());
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
            }
        });
        for (auto& t : posts) t.join();
        watch.join();
        EXPECT_EQ(ok.load(), 24) << (failures.empty() ? "" : failures.front());
    }
    // One larger than the limit is refused without being read.
    {
        auto c = ClientOf(server.port());
        // The body was limit - 16 bytes, so 64 more make it limit + 48.
        auto r = c.Post(kTake + "savedata_post.php", body + std::string(64, 'A'), "application/x-www-form-urlencoded");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 413);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double after = server.ResidentMb();
    std::printf("server memory: %.1f MB at the start, %.1f MB at the peak, %.1f MB after the bursts\n", start, peak,
                after);
    EXPECT_LT(after, start + 24.0) << "peak " << peak;
    fs::remove_all(dir);
}

// Runs the server inside the test process, unlike ServerProcess, so that a test can also put rows
// straight into its database.
class RankingTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = TempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        devserver::GameServerOptions o;
        o.dbPath = (dir_ / "server.db").string();
        server_ = std::make_unique<devserver::GameServer>(o);
        std::string error;
        ASSERT_TRUE(server_->Start(&error)) << error;
    }
    void TearDown() override {
        // The server is destroyed before its folder is removed, because its database file lies in
        // there.
        server_.reset();
        fs::remove_all(dir_);
    }
    int Post(const std::string& path, const httplib::Params& form) {
        auto c = ClientOf(server_->port());
        auto r = c.Post(path, form);
        return r ? r->status : -1;
    }
    // A missing reply and a status other than 200 both give "<no reply>". That is not valid JSON,
    // so a test that parses the result fails instead of taking it for an empty ranking.
    std::string Get(const std::string& path) {
        auto c = ClientOf(server_->port());
        auto r = c.Get(path + "?version=29&uid=a&lang=22");
        return r && r->status == 200 ? r->body : "<no reply>";
    }
    fs::path dir_;
    std::unique_ptr<devserver::GameServer> server_;
};

TEST_F(RankingTest, WhatTheGameNeverSendsIsRefused) {
    // The text is 400 bytes but 100 characters long. It must be accepted while one more letter is
    // refused, which shows that the name limit counts characters and not bytes.
    std::string longest;
    for (int i = 0; i < 100; ++i) longest += "\xF0\x9F\x90\x9F";  // 100 characters of 4 bytes
    struct Case {
        const char* what;
        std::string name, rank, ms;
        int status;
    };
    const Case races[] = {
        {"a time and a name the game sends", "Mina", "0", "61000", 200},
        {"a name of 100 characters", longest, "3", "70000", 200},
        {"a name of 101 characters", longest + "a", "0", "61000", 400},
        {"a time of 0", "Mina", "0", "0", 400},
        {"a time below 0", "Mina", "0", "-5", 400},
        {"the smallest time", "Mina", "0", "-2147483648", 400},
        {"a course below 0", "Mina", "-1", "61000", 400},
        {"the smallest course", "Mina", "-2147483648", "61000", 400},
    };
    for (const Case& c : races) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Post(kUser + "crono1_post.php",
                       {{"uid", "a"}, {"name", c.name}, {"cronorank", c.rank}, {"crono1", c.ms}, {"version", "29"}}),
                  c.status);
    }
    EXPECT_EQ(Post(kUser + "fishdata_post.php",
                   {{"uid", "a"}, {"name", longest + "a"}, {"fish", "3"}, {"fishsize", "100"}, {"version", "29"}}),
              400);
    EXPECT_EQ(Post(kUser + "fishdata_post.php",
                   {{"uid", "a"}, {"name", "Mina"}, {"fish", "-1"}, {"fishsize", "100"}, {"version", "29"}}),
              400);
    json race = json::parse(Get(kUser + "raceranking_get.php"));
    // Both accepted rows belong to uid a. They stay separate because their courses, 0 and 3,
    // differ.
    ASSERT_EQ(race.size(), 2u);  // only the two the game sends
    for (const auto& row : race) EXPECT_GT(std::stoll(row["crono1"].get<std::string>()), 0);
}

TEST_F(RankingTest, TheReplyStaysWithinTheClientsLimitWhateverIsStored) {
    // Rows written before the name limit: two 9 MB names lead the ranking.
    const std::string huge(9u << 20, 'n');
    ASSERT_TRUE(server_->database().PutFish({"big1", huge, 3, 9000}));
    ASSERT_TRUE(server_->database().PutFish({"big2", huge, 4, 8000}));
    for (int i = 0; i < 50; ++i) {
        std::string uid = "p";
        uid += std::to_string(i);
        ASSERT_EQ(Post(kUser + "fishdata_post.php", {{"uid", uid}, {"name", "player"}, {"fish", "1"}, {"fishsize", std::to_string(100 + i)}, {"version", "29"}}),
                  200);
    }
    const std::string body = Get(kUser + "fishranking_get.php");
    EXPECT_LT(body.size(), 16u << 20);  // the client's reply limit (engine::Http::kMaxBodyBytes)
    EXPECT_LT(body.size(), 1u << 20);
    // Parsing without exceptions turns a reply that was cut short into a value that is no array,
    // so the next line can report its beginning.
    json rows = json::parse(body, nullptr, false);
    ASSERT_TRUE(rows.is_array()) << body.substr(0, 200);
    // The rows that fit are there, in their order.
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows.front()["fishsize"], "149");
    EXPECT_EQ(rows.back()["fishsize"], "100");
}

// A whole-request deadline, not one per read: a client that keeps sending a header line
// every 100 ms is cut when the deadline passes.
TEST(GameServerDeadline, ARequestThatNeverEndsIsCutAtItsDeadline) {
    const fs::path dir = TempDir("deadline");
    devserver::GameServerOptions o;
    o.dbPath = (dir / "server.db").string();
    o.requestDeadlineMs = 1500;
    devserver::GameServer server(o);
    std::string error;
    ASSERT_TRUE(server.Start(&error)) << error;
    const int fd = Connect(server.port());
    ASSERT_GE(fd, 0);
    const auto start = Clock::now();
    std::string line = "GET ";
    line.append(kUser).append("update.php?version=29 HTTP/1.1\r\n");
    ASSERT_TRUE(SendAll(fd, line));
    bool cut = false;
    // The 5 second cap ends the loop if the server never cuts the connection; cut then stays false
    // and the test fails.
    while (Clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!SendAll(fd, "X-Slow: 1\r\n")) {
            cut = true;
            break;
        }
        pollfd p{fd, POLLIN, 0};
        char c;
        // A first write after the server has closed can still succeed, so the read side is checked
        // too. recv gives 0 after an orderly close and -1 after a reset; a byte of a reply is only
        // consumed and the loop goes on.
        if (::poll(&p, 1, 0) == 1 && ::recv(fd, &c, 1, 0) <= 0) {
            cut = true;
            break;
        }
    }
    const auto took = Clock::now() - start;
    EXPECT_TRUE(cut);
    // The lower bound lies 100 ms under the 1500 ms deadline because the server may start counting
    // at the connect, slightly before this test takes its start time.
    EXPECT_GE(took, std::chrono::milliseconds(1400));
    EXPECT_LT(took, std::chrono::milliseconds(3000)) << Ms(took) << " ms";
    ::close(fd);
    fs::remove_all(dir);
}

}  // namespace
