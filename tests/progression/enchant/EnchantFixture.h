/*
 * Sets up the enchant tests: the enchant panels are built on the base fixture's hub, and small
 * helpers write the save slot and read stock, sounds and messages back. Stock is put straight into
 * the slot's records, so a panel shows it only once it is opened or refreshed. Row numbers are
 * shared by the enchant table and the save list, which lets a row found by rank be passed on as a
 * stock row.
 */
#pragma once
// The workshop's fixture with the enchant workshop built on the hub as the game builds
// it, and helpers to hand out stock and find rows of a rank.
#include <gtest/gtest.h>

#include <vector>

#include "core/ui/LoadingPanel.h"
#include "core/ui/ProgressPanel.h"
#include "core/ui/TextWindowPanel.h"
#include "progression/enchant/AddEnchantPanel.h"
#include "progression/enchant/CreateEnchantPanel.h"
#include "progression/enchant/DrillEnchantPanel.h"
#include "progression/enchant/EnchantBuilder.h"
#include "progression/enchant/EnchantRules.h"
#include "tests/progression/drill/WorkshopFixture.h"

namespace game::testing {

class EnchantFixture : public WorkshopFixture {
protected:
    void SetUp() override {
        WorkshopFixture::SetUp();
        // The base SetUp must come first because it provides the hub; the frame after the build
        // runs before the test body starts.
        EnchantBuilder::Build(hub);
        game.RunFrames(1);
    }
    void TearDown() override {
        // This pointer is static and would outlive the test, so it is cleared before the base
        // tears the panels down.
        DrillStatusUI::openEnchantDisc = nullptr;
        WorkshopFixture::TearDown();
    }

    static EnchantSaveData& Stock(int row) { return Slot().GetEnchantData(row); }
    // Sets the amount rather than adding to it, and marks the row as obtained even when the amount
    // is 0.
    static void GiveEnchant(int row, int amount, bool fab = false) {
        EnchantSaveData& e = Stock(row);
        e.isFirstGot = true;
        e.isFab = fab;
        e.haveAmount = amount;
    }
    static ItemSaveData& Item(int row) { return Slot().GetItemData(row); }
    // Every released row of a rank, in table order.
    std::vector<int> RowsOfRank(int rank) const {
        std::vector<int> out;
        const auto& m = rm->enchantTable->masters;
        for (size_t i = 0; i < m.size(); ++i) {
            if (m[i].Release > 0 && m[i].Rank == rank) out.push_back(static_cast<int>(i));
        }
        return out;
    }
    int TotalStock() const {
        int n = 0;
        for (const auto& e : Slot().enchantSaveList) n += e.haveAmount;
        return n;
    }
    int StockOfRanks(int lo, int hi) const {
        int n = 0;
        const auto& m = rm->enchantTable->masters;
        // Both bounds are ranges of inclusion, and the loop stops at the shorter of table and save
        // list, so a short save list is not read past its end.
        for (size_t i = 0; i < m.size() && i < Slot().enchantSaveList.size(); ++i) {
            if (m[i].Rank >= lo && m[i].Rank <= hi) n += Slot().enchantSaveList[i].haveAmount;
        }
        return n;
    }
    int SystemSe(int n) const { return sound->CountOf(SoundChannel::System, "system" + std::to_string(n)); }
    int LongSe(int n) const { return sound->CountOf(SoundChannel::Long, "long" + std::to_string(n)); }
    std::string Message() const {
        TextWindowPanel* w = hub->textWindowPanel.Get();
        // A hidden window gives an empty string, so text left from an earlier message is not taken
        // for a new one.
        return w && w->isShown() ? w->msgText.value : std::string();
    }
    CreateEnchantPanel& Draws() { return *hub->createEnchantPanel; }
    AddEnchantPanel& Enchants() { return *hub->addEnchantPanel; }
    DrillEnchantPanel& Attach() { return *hub->drillEnchantPanel; }
};

}  // namespace game::testing
