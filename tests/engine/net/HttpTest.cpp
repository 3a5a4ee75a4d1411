/*
 * Exercises the asynchronous HTTP client against a real server on the loopback address, run on its
 * own thread for each test. A request is started on the test's thread and moves forward only while
 * that thread polls, either through PollUntilIdle in Finish or through the hook installed in a
 * game's frame loop. The tests cover replies, form encoding, transport failures, the rule on which
 * addresses may be reached, and what gets into the log. The permission for plain loopback http is
 * a shared setting, so the fixture turns it on before each test.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

#include "engine/config/Settings.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"

using engine::Http;
using engine::HttpRequest;

namespace {

// A loopback server in this process, on a port the system picks.
class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::Get().allowLoopbackHttp = true;
        server_.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("hello " + req.get_param_value("name"), "text/plain");
        });
        server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            // Echo the fields in the order they arrived, decoded, one per line.
            std::string out = req.get_header_value("Content-Type") + "\n";
            // Splits at & and then at the first =, so a literal & or = inside a name or value
            // survives only if the client escaped it.
            std::stringstream body(req.body);
            for (std::string pair; std::getline(body, pair, '&');) {
                const auto eq = pair.find('=');
                out += httplib::detail::decode_url(pair.substr(0, eq), true) + "=" +
                       httplib::detail::decode_url(pair.substr(eq + 1), true) + "\n";
            }
            out += "raw:" + req.body;
            res.set_content(out, "text/plain");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Far longer than the time limits of the tests that call it, so those requests end by
            // timing out.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        // Captures this and reads port_ when a request arrives, since the port is not known until
        // the bind below.
        server_.Get("/to-http", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://127.0.0.1:" + std::to_string(port_) + "/hello?name=redirected");
        });
        server_.set_keep_alive_max_count(1);  // no idle connection holds up stop()
        // Binding comes before the thread starts, so the port is fixed by the time a test builds
        // its first URL.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        // SetUp then waits until the server runs: httplib's stop() has no effect on a server that
        // is not running yet, and the join in TearDown would then wait for ever.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        // Requests still under way are polled to their end while the server can answer. After that
        // stop() makes the listening call return, without which join() would block.
        Http::PollUntilIdle(3000);
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Polls until the request is done and hands out a reference to its result, so a caller that
    // reads the result keeps the request in a variable of its own. EXPECT is used because ASSERT
    // cannot return from a function with a return value.
    static const engine::HttpResult& Finish(const HttpRequest& r) {
        Http::PollUntilIdle(5000);
        EXPECT_TRUE(r.Done());
        return r.Result();
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace

TEST_F(HttpTest, GetGivesStatusAndBodyAnd404IsNotOk) {
    // Without Escape the & would end the name parameter and the server would see only the part
    // before it.
    auto r = Http::Get(Url("/hello?name=") + Http::Escape("鉱夫 & co"));
    EXPECT_FALSE(r.Done());  // asynchronous: nothing happens before polling
    const auto& res = Finish(r);
    EXPECT_TRUE(res.ok()) << res.error;
    EXPECT_EQ(res.status, 200);
    EXPECT_EQ(res.body, "hello 鉱夫 & co");

    auto missing = Http::Get(Url("/nothing-here"));
    // The server did answer, so error stays empty; ok() is false because of the status alone.
    const auto& m = Finish(missing);
    EXPECT_EQ(m.status, 404);
    EXPECT_TRUE(m.error.empty());
    EXPECT_FALSE(m.ok());
}

TEST_F(HttpTest, PostFieldsArriveDecodedAndInOrder) {
    const Http::Form fields = {
        {"uid", "ABC123"},
        {"name", "ドリル職人 Lv.5"},
        {"savedata", "H4sI+/=="},
        {"a&b", "x=y&z"},
        {"empty", ""},
        {"pass", "100% sure"},
    };
    auto r = Http::PostForm(Url("/form"), fields);
    const auto& res = Finish(r);
    ASSERT_TRUE(res.ok()) << res.error;
    std::string expected = "application/x-www-form-urlencoded\n";
    for (auto& [k, v] : fields) expected += k + "=" + v + "\n";
    // The raw body shows the encoding itself: a space becomes %20, and the + of the save data
    // becomes %2B, since a bare + would be decoded as a space. An empty value keeps its name and
    // its = sign.
    expected +=
        "raw:uid=ABC123&name=%E3%83%89%E3%83%AA%E3%83%AB%E8%81%B7%E4%BA%BA%20Lv.5&savedata=H4sI%2B%2F%3D%3D"
        "&a%26b=x%3Dy%26z&empty=&pass=100%25%20sure";
    EXPECT_EQ(res.body, expected);
}

TEST_F(HttpTest, TransportFailuresAreReportedNotHidden) {
    // A port nobody listens on: bind one and close it again.
    int closedPort = 0;
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which asks the system for a free one;
        // getsockname then tells which it was.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        closedPort = ntohs(a.sin_port);
        ::close(fd);
    }
    auto refused = Http::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/x");
    const auto& a = Finish(refused);
    // Status 0 means that no HTTP reply came at all, unlike the 404 case, where error is empty.
    EXPECT_EQ(a.status, 0);
    EXPECT_FALSE(a.error.empty());
    EXPECT_FALSE(a.ok());

    engine::HttpOptions quick;
    quick.totalTimeoutMs = 300;
    const auto start = std::chrono::steady_clock::now();
    auto slow = Http::Get(Url("/slow"), quick);
    const auto& b = Finish(slow);
    // The handler sleeps 1500 ms, so ending before 1400 ms proves that the 300 ms limit cut the
    // request short.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
    EXPECT_EQ(b.status, 0);
    EXPECT_FALSE(b.ok());
    // Leaves out the first letter to match both "Timeout" and "timeout".
    EXPECT_NE(b.error.find("imeout"), std::string::npos) << b.error;
}

TEST_F(HttpTest, PlainHttpOnlyToLoopbackAndOnlyWhenAllowed) {
    struct Case {
        std::string url;
        bool allowLoopback;
        bool refusedAtOnce;
    };
    const Case cases[] = {
        {"http://example.com/Velmora/UserData_ver5/", true, true},
        {"http://10.0.0.1/x", true, true},
        {"http://127.0.0.1.example.com/x", true, true},
        {"ftp://127.0.0.1/x", true, true},
        {"file:///etc/passwd", true, true},
        {"not a url", true, true},
        {Url("/hello"), false, true},
        {Url("/hello"), true, false},
        {"http://localhost:" + std::to_string(port_) + "/hello", true, false},
    };
    for (const Case& c : cases) {
        // Set before Get, because the decision is expected at the moment the request is made.
        engine::Settings::Get().allowLoopbackHttp = c.allowLoopback;
        auto r = Http::Get(c.url);
        EXPECT_EQ(r.Done(), c.refusedAtOnce) << c.url;
        if (c.refusedAtOnce) {
            EXPECT_FALSE(r.Result().ok());
            EXPECT_EQ(r.Result().status, 0);
            EXPECT_FALSE(r.Result().error.empty());
        } else {
            EXPECT_TRUE(Finish(r).ok()) << c.url;
        }
    }
    engine::Settings::Get().allowLoopbackHttp = true;

    // A redirect may only lead to https, even from a loopback address.
    auto redirected = Http::Get(Url("/to-http"));
    // The first hop is permitted, so a failure here comes from the redirect target and not from
    // the address asked for.
    const auto& res = Finish(redirected);
    EXPECT_FALSE(res.ok());
    EXPECT_NE(res.body, "hello redirected");
}

TEST_F(HttpTest, QueryStringsAndFormValuesAreNeverLogged) {
    std::ostringstream log;
    // The sink writes to the local stream, so the previous logger has to be back in place before
    // this function returns.
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(log);
    auto previous = spdlog::default_logger();
    auto logger = std::make_shared<spdlog::logger>("capture", sink);
    // The lowest level, so that even the most detailed messages are captured and searched.
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(logger);

    // The five requests take different ways out: success, a posted form, a 404, a refusal at once
    // and a timeout. Finish asks only that they are done, not that they succeeded.
    Finish(Http::Get(Url("/hello?pass=SECRET1")));
    Finish(Http::PostForm(Url("/form"), {{"pass", "SECRET2"}}));
    Finish(Http::Get(Url("/nothing?pass=SECRET3")));
    Finish(Http::Get("http://example.com/x?pass=SECRET4"));
    engine::HttpOptions quick;
    quick.totalTimeoutMs = 100;
    Finish(Http::Get(Url("/slow?pass=SECRET5"), quick));
    spdlog::set_default_logger(previous);

    const std::string text = log.str();
    // Also shows that the capture worked; with an empty log the next check would pass without
    // proving anything.
    EXPECT_NE(text.find("/hello"), std::string::npos) << text;  // the path is logged
    EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
}

namespace {

// Starts a routine that fetches url and leaves the outcome in a string shared with the test.
struct Fetcher : engine::Component {
    std::shared_ptr<std::string> got = std::make_shared<std::string>();
    std::string url;
    // Takes its arguments by value, so the suspended routine owns the URL and a share of the
    // output string and needs nothing from the component.
    static engine::Routine Fetch(std::string url, std::shared_ptr<std::string> out) {
        auto req = Http::Get(url);
        // Suspends until the request is done. A failure is written out too, so the test's loop
        // ends early and the mismatch shows the error text.
        co_await req.Wait();
        *out = req.Result().ok() ? req.Result().body : "failed: " + req.Result().error;
    }
    void Start() override { StartRoutine(Fetch(url, got)); }
};

}  // namespace

TEST_F(HttpTest, ARoutineAwaitsTheReplyPolledByTheFrameLoop) {
    engine::Game game;
    // Lets the frames do the polling; this test never calls PollUntilIdle itself before its
    // checks.
    Http::InstallFrameHook(game);
    auto* obj = engine::GameObject::Create("fetcher");
    auto* f = obj->AddComponent<Fetcher>();
    // Set before the first frame runs, as Start reads it.
    f->url = Url("/hello?name=routine");
    auto got = f->got;
    // Gives up after 600 frames, at least 1.2 seconds with the pauses, which leave the server
    // thread time to answer.
    for (int i = 0; i < 600 && got->empty(); ++i) {
        game.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(*got, "hello routine");
    EXPECT_EQ(Http::activeCount(), 0u);
}
