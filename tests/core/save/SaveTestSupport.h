#pragma once
// A temporary save folder with its own store, and a frame loop for the components.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/save/SaveJson.h"
#include "core/save/SaveModel.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "engine/storage/SaveStore.h"

namespace savetest {

// A whole save document (every field the game writes) with the given document's values
// laid over it: its account fields replace the fresh record's, and each of its slots
// (objects) replaces the fields of a fresh slot. For fixtures that name only the fields
// they are about.
inline std::string Whole(const std::string& partial) {
    auto given = game::SaveJsonValue::parse(partial);
    game::SaveJsonValue doc = game::SaveJsonValue::object();
    game::SaveJsonValue common = game::CommonSaveData{};
    if (given.contains("commonSaveData")) {
        for (auto& [k, v] : given["commonSaveData"].items()) common[k] = v;
    }
    doc["commonSaveData"] = common;
    doc["saveSlots"] = game::SaveJsonValue::array();
    for (auto& slot : given.value("saveSlots", game::SaveJsonValue::array())) {
        game::SaveJsonValue whole = game::SaveSlot{};
        for (auto& [k, v] : slot.items()) whole[k] = v;
        doc["saveSlots"].push_back(whole);
    }
    return doc.dump();
}

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run side by side out of each other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("velmora-save-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        // This flag is static, so a value left by an earlier test would carry over.
        game::SaveModel::_isBackground = false;
        Start();
    }
    void TearDown() override {
        // The game goes first, while the store its components may use still exists; the static
        // pointer is cleared before the store it points to is freed.
        game_.reset();
        game::SaveModel::SetStore(nullptr);
        store_.reset();
        std::filesystem::remove_all(dir_);
    }
    // A new start of the app: a new store over the same folder and a new frame loop.
    void Start() {
        // The old game has to end before its store is replaced.
        game_.reset();
        store_ = std::make_unique<engine::SaveStore>(dir_.string());
        game::SaveModel::SetStore(store_.get());
        game_ = std::make_unique<engine::Game>();
    }
    game::SaveModel* MakeModel() {
        return engine::GameObject::Create("SaveModel")->AddComponent<game::SaveModel>();
    }
    bool Exists(const std::string& file) const { return std::filesystem::exists(dir_ / file); }
    std::string ReadRaw(const std::string& file) const {
        std::ifstream in(dir_ / file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void WriteRaw(const std::string& file, const std::string& bytes) const {
        std::ofstream(dir_ / file, std::ios::binary | std::ios::trunc) << bytes;
    }
    engine::SaveStore& store() { return *store_; }
    engine::Game& game() { return *game_; }

    std::filesystem::path dir_;
    // Declared before game_, so it is destroyed after it.
    std::unique_ptr<engine::SaveStore> store_;
    std::unique_ptr<engine::Game> game_;
};

}  // namespace savetest
