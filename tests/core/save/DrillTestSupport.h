/*
 * Gives the drill tests a small game of their own: an engine with one managers object, empty drill
 * and enchant tables, and a slot and random source under the test's control. A test adds rows,
 * queues draws in ints and floats, then builds a record, and the game code reaches the fixture
 * through the functions set in EffectSeams. Those functions and the drill record's static members
 * outlive a test, so they are reset both before and after it.
 */
#pragma once
// The resources manager with small drill and enchant tables, a slot of its own as the slot
// in play, and a scripted random source, for the drill record's tests.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/ResourcesMaster.h"
#include "core/save/DrillSaveData.h"
#include "core/save/SaveSlot.h"
#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"

namespace drilltest {

// A drill row with the given base values in status order (Health ... Fishing).
inline game::DrillData DrillRow(std::array<int, 8> base, int durability = 100, int awakenDurability = 300,
                                const char* nameEn = "Drill") {
    game::DrillData d;
    // Callers depend on this order: index 2 is Attack, which the artifact tests raise by choosing
    // the number 2.
    d.Health = base[0];
    d.Mining = base[1];
    d.Attack = base[2];
    d.AttackSpeed = base[3];
    d.MoveSpeed = base[4];
    d.Defense = base[5];
    d.Luck = base[6];
    d.Fishing = base[7];
    d.Durability = durability;
    d.AD = awakenDurability;
    d.Name = "ドリル";
    d.Name_en = nameEn;
    return d;
}

inline game::EnchantData EnchantRow(int effect, int category, int rank = 1, int release = 1) {
    game::EnchantData e;
    e.EnchantIndex = effect;
    e.Category = category;
    e.Rank = rank;
    e.Release = release;
    return e;
}

class DrillTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::EffectSeams::ResetForTests();
        game::MasterSeams::ResetForTests();
        // Has to follow the resets above, which would undo it. English is the default here, so
        // names come from Name_en.
        game::MasterSeams::locale = [] { return std::optional<std::string>("en"); };
        game::DrillSaveData::addAmountSelectNumber = -1;
        game::DrillSaveData::hooks = {};
        game_ = std::make_unique<engine::Game>();
        res_ = engine::GameObject::Create("managers")->AddComponent<game::ResourcesMaster>();
        res_->drillTable = std::make_unique<game::DrillTable>();
        res_->enchantTable = std::make_unique<game::EnchantTable>();
        game::EffectSeams::slot = [this] { return &slot_; };
        // With nothing queued the lower bound is returned, which lies within the range; the call
        // is recorded either way.
        game::EffectSeams::randomRange = [this](int lo, int hi) {
            intCalls.emplace_back(lo, hi);
            if (ints.empty()) return lo;
            int v = ints.front();
            ints.pop_front();
            return v;
        };
        game::EffectSeams::randomRangeF = [this](float lo, float hi) {
            floatCalls.emplace_back(lo, hi);
            // A factor of 1.0 leaves the base values as they are, so a test that does not care
            // about the draw gets its row back.
            if (floats.empty()) return 1.0f;
            float v = floats.front();
            floats.pop_front();
            return v;
        };
    }
    void TearDown() override {
        game_.reset();
        // The lambdas set in SetUp() hold this fixture's address, so they must be gone before it
        // is destroyed.
        game::EffectSeams::ResetForTests();
        game::MasterSeams::ResetForTests();
        game::DrillSaveData::addAmountSelectNumber = -1;
        game::DrillSaveData::hooks = {};
    }
    int AddDrillRow(const game::DrillData& d) {
        res_->drillTable->masters.push_back(d);
        return static_cast<int>(res_->drillTable->masters.size()) - 1;
    }
    int AddEnchantRow(const game::EnchantData& e) {
        res_->enchantTable->masters.push_back(e);
        return static_cast<int>(res_->enchantTable->masters.size()) - 1;
    }
    // Every float draw gives r (eight draws per roll).
    void ScriptFactor(float r) { floats.assign(8, r); }

    std::unique_ptr<engine::Game> game_;
    game::ResourcesMaster* res_ = nullptr;
    game::SaveSlot slot_;
    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<std::pair<int, int>> intCalls;
    std::vector<std::pair<float, float>> floatCalls;
};

}  // namespace drilltest
