#pragma once
// A running game: the save model on a temporary store, the server client, HTTP polled
// every frame, and the local game server on an ephemeral loopback port in this process.
// ReplyServer stands in for a server that answers every path with a chosen body.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/save/SaveModel.h"
#include "core/server/BackendMaster.h"
#include "engine/config/Settings.h"
#include "engine/net/Http.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/storage/SaveStore.h"
#include "tools/game-server/GameServer.h"

namespace servertest {

namespace fs = std::filesystem;

// Answers every request with the body and status set last.
class ReplyServer {
public:
    ReplyServer() {
        auto handler = [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mu_);
            res.status = status_;
            res.set_content(body_, "text/plain");
            ++hits_;
        };
        http_.set_keep_alive_max_count(1);
        http_.Get(".*", handler);
        http_.Post(".*", handler);
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        for (int i = 0; i < 500 && !http_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~ReplyServer() {
        http_.stop();
        thread_.join();
    }
    void Set(std::string body, int status = 200) {
        std::lock_guard lock(mu_);
        body_ = std::move(body);
        status_ = status;
    }
    int hits() {
        std::lock_guard lock(mu_);
        return hits_;
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server http_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mu_;
    std::string body_ = "null";
    int status_ = 200;
    int hits_ = 0;
};

// What a callback received, shared with the callback itself.
struct Status {
    std::shared_ptr<std::optional<int>> value = std::make_shared<std::optional<int>>();
    game::BackendMaster::Callback cb() const {
        auto v = value;
        return [v](int s) { *v = s; };
    }
    bool has() const { return value->has_value(); }
    int get() const { return value->value_or(-1); }
};

class ServerClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("server-client-test-" + std::to_string(::getpid()) + "-" +
                                            info->test_suite_name() + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(dir_ / "codes.json") << R"([
            {"code": "GIFT100", "crystals": 100, "message": "thanks"},
            {"code": "a b&c=d", "crystals": 7, "message": ""},
            {"code": "OLD", "crystals": 5, "expired": true}])";
        devserver::GameServerOptions o;
        o.dbPath = (dir_ / "server.db").string();
        o.giftCodesPath = (dir_ / "codes.json").string();
        server_ = std::make_unique<devserver::GameServer>(o);
        std::string error;
        ASSERT_TRUE(server_->Start(&error)) << error;

        auto& s = engine::Settings::Get();
        savedSettings_ = s;
        s.serverUrl = "http://127.0.0.1:" + std::to_string(server_->port());
        s.allowLoopbackHttp = true;
        s.lang = "ja";
        store_ = std::make_unique<engine::SaveStore>((dir_ / "save").string());
        game::SaveModel::SetStore(store_.get());
        Boot();
    }

    void TearDown() override {
        game_.reset();
        game::SaveModel::SetStore(nullptr);
        engine::Settings::Get() = savedSettings_;
        server_.reset();
        fs::remove_all(dir_);
    }

    // A fresh start of the application on the same store (and the same server).
    void Boot() {
        game_.reset();
        game_ = std::make_unique<engine::Game>();
        game_->AddSystem(engine::Phase::Input, [] { engine::Http::Poll(); });
        // The client starts on the title, as the game does.
        game_->world().RegisterScene("Title", 0, [] {});
        game_->world().RegisterScene("Field", 1, [] {});
        game_->world().LoadSceneImmediate("Title");
        engine::GameObject::Create("SaveModel")->AddComponent<game::SaveModel>();
        engine::GameObject::Create("BackendMaster")->AddComponent<game::BackendMaster>();
        game_->RunFrames(1);
        ASSERT_NE(game::SaveModel::Instance(), nullptr);
        ASSERT_NE(game::BackendMaster::Instance(), nullptr);
    }

    game::SaveModel& save() { return *game::SaveModel::Instance(); }
    game::BackendMaster& backend() { return *game::BackendMaster::Instance(); }

    // Runs frames (with real time passing for the replies) until pred holds; bounded.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            game_->RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }
    int Wait(const Status& s) {
        EXPECT_TRUE(RunUntil([&] { return s.has(); })) << "no callback came";
        return s.get();
    }
    // Lets every transfer finish and a few frames pass (for checks that nothing came).
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            engine::Http::PollUntilIdle(2000);
            game_->RunFrames(2);
        }
    }
    std::vector<devserver::SeenRequest> SeenAt(const std::string& path) const {
        std::vector<devserver::SeenRequest> out;
        for (auto& r : server_->Seen()) {
            if (r.path == path) out.push_back(r);
        }
        return out;
    }

    fs::path dir_;
    std::unique_ptr<devserver::GameServer> server_;
    std::unique_ptr<engine::SaveStore> store_;
    std::unique_ptr<engine::Game> game_;
    engine::Settings savedSettings_;
};

}  // namespace servertest
