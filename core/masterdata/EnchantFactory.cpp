/*
 * Looks up enchant effects by number and draws random rows of the enchant table. Lookups go
 * through one shared registry built from the rule table, and applying an effect is a lookup
 * followed by a call on the drill data. The draws read the loaded master table instead and differ
 * only in the condition they hand to a common helper. A drawn result is a row number, so the row's
 * EnchantIndex must be read before an effect can be applied.
 */
#include "core/masterdata/EnchantFactory.h"

#include <spdlog/spdlog.h>

#include <cstddef>

#include "core/masterdata/EffectRegistry.h"
#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/ResourcesMaster.h"

namespace game {

namespace {

using Registry = EffectRegistry<EnchantEffect, IEnchantEffect, EnchantEffect::COUNT>;

const Registry& GetRegistry() {
    // Built on the first call and kept until program exit, so the map reference handed out by
    // GetEnchantMap stays valid between calls.
    static const Registry registry(EnchantEffect::Table());
    return registry;
}

// The row number of the k-th passing row (k drawn uniformly), or -1 when none passes or
// no table is loaded (no draw is made then).
template <class Pass>
int DrawRow(Pass pass) {
    const ResourcesMaster* res = ResourcesMaster::Instance();
    if (!res || !res->enchantTable) return -1;
    const auto& rows = res->enchantTable->masters;
    int count = 0;
    // The condition runs again in the second loop, so it must answer the same for the same row
    // both times.
    for (const EnchantData& e : rows) count += pass(e) ? 1 : 0;
    if (count == 0) return -1;
    int k = EffectSeams::RandomRange(0, count);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The short circuit lowers k only on passing rows: with rows 2, 5 and 9 passing and k = 1,
        // row 2 takes k to 0 and row 5 is returned.
        if (pass(rows[i]) && k-- == 0) return static_cast<int>(i);
    }
    return -1;  // only a random source answering outside [0, count)
}

}  // namespace

const EnchantEffect* EnchantFactory::GetEffect(int enchantIndex) { return GetRegistry().Find(enchantIndex); }

const std::map<int, const IEnchantEffect*>& EnchantFactory::GetEnchantMap() { return GetRegistry().map; }

void EnchantFactory::AddEnchant(DrillSaveData& dsd, int enchantIndex) {
    if (const EnchantEffect* effect = GetEffect(enchantIndex)) effect->ApplyEffect(dsd);
}

int EnchantFactory::GetRandomEnchantByRank(int rank) {
    const int row = DrawRow([rank](const EnchantData& e) {
        if (e.Release <= 0) return false;
        return rank == 0 ? e.Rank == 0 : (e.Rank != 0 && e.Rank <= rank);
    });
    // An unloaded table also gives -1, so this warning alone does not tell it from an empty band.
    if (row < 0) spdlog::warn("enchant: no released enchant row in the band of rank {}; nothing drawn", rank);
    return row;
}

int EnchantFactory::GetRandomEnchantUpToRank3() {
    // The band is fixed: a row of Rank 1 is left out here, though GetRandomEnchantByRank(5) would
    // admit it.
    const int row = DrawRow([](const EnchantData& e) { return e.Release > 0 && e.Rank >= 2 && e.Rank <= 5; });
    if (row < 0) spdlog::warn("enchant: no released enchant row of rank 2 to 5; nothing drawn");
    return row;
}

}  // namespace game
