// A master table, read as the load step reads it (decryption included, or from the plain
// text), then the record operations the game calls on every row.
#include <string>
#include <string_view>

#include "core/masterdata/AccessoryTable.h"
#include "core/masterdata/DrillTable.h"
#include "core/masterdata/EnchantTable.h"
#include "core/masterdata/FishTable.h"
#include "core/masterdata/ItemTable.h"
#include "core/masterdata/MapGateTable.h"
#include "core/masterdata/MapStoneTable.h"
#include "core/masterdata/MasterSeams.h"
#include "core/masterdata/RareItemTable.h"
#include "core/masterdata/SozaiTable.h"
#include "core/masterdata/StoneTable.h"
#include "fuzz/FuzzEnv.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/GameObjects.h"

namespace velmora::fuzz {

namespace {

// Chooses the calls at compile time from the row's type, so a row type with no branch here
// compiles to an empty body. The results are dropped, since the point is that the calls return at
// all on odd data.
template <class Record>
void UseRow(const Record& row) {
    if constexpr (std::is_same_v<Record, game::StoneData>) {
        try {
            row.ParseSkills();
        } catch (const game::MasterDataError&) {
            // A fault of the data, reported where a stone is set up.
        }
    } else if constexpr (std::is_same_v<Record, game::DrillData>) {
        row.GetBaseStatus();
        row.GetAwakenStatusList();
        row.GetMaxStatus();
        row.GetMakeEnable();
        row.GetMakeSozaiList();
        row.drillName();
    } else if constexpr (std::is_same_v<Record, game::SozaiData>) {
        row.GetCurrentValue(0, 0, 0);
        row.GetCurrentValue(100, 100, 100);
        row.sozaiName();
    }
}

// Reads one table by one of two routes and holds it to a simple rule: a MasterDataError means
// refused and must leave no rows, a normal return means taken and must leave at least one. The
// table is a local, so its rows do not carry over to the next input.
template <class Table>
void Read(bool encrypted, std::string_view bytes) {
    Table table;
    try {
        if (encrypted) {
            const std::string resource(bytes);
            // The lambda borrows resource, which lives only in this block, so it is good only
            // during Load; both ways out below set the seam back to null. A path other than the
            // table's own gets nullopt.
            game::MasterSeams::readTextResource = [&resource](const std::string& path) -> std::optional<std::string> {
                if (path == Table::FilePath) return resource;
                return std::nullopt;
            };
            table.Load();
        } else {
            table.LoadTableText(bytes, Table::FilePath);
            // This route does not go through Load, so the boss list is built here before the check
            // below walks it.
            if constexpr (std::is_same_v<Table, game::StoneTable>) table.RebuildBossList();
        }
    } catch (const game::MasterDataError&) {
        game::MasterSeams::readTextResource = nullptr;
        if (!table.All().empty()) Broken("a refused table kept its rows");
        return;
    }
    game::MasterSeams::readTextResource = nullptr;
    if (table.All().empty()) Broken("a table without rows was taken");
    for (const auto& row : table.All()) UseRow(row);
    if constexpr (std::is_same_v<Table, game::EnchantTable>) {
        for (int low = 0; low < 7; ++low) table.GetEnchantAmountString(low, 5);
    }
    if constexpr (std::is_same_v<Table, game::StoneTable>) {
        // The boss list holds indices into All(), so with 12 rows the valid values are 0 to 11.
        for (int row : table.bossNumberList) {
            if (row < 0 || row >= static_cast<int>(table.All().size())) Broken("a boss row outside the table");
        }
    }
}

}  // namespace

// The first byte selects: its top bit takes the encrypted route, its low seven bits modulo 10 pick
// the table, and the rest is the table's content. 0x83 reads an encrypted ItemTable, 0x0B (11 % 10
// = 1) a plain SozaiTable. A single byte is valid and gives empty content.
int MasterTable(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FuzzEnv::Get();
    const bool encrypted = (data[0] & 0x80) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch ((data[0] & 0x7F) % 10) {
        case 0: Read<game::StoneTable>(encrypted, bytes); break;
        case 1: Read<game::SozaiTable>(encrypted, bytes); break;
        case 2: Read<game::FishTable>(encrypted, bytes); break;
        case 3: Read<game::ItemTable>(encrypted, bytes); break;
        case 4: Read<game::DrillTable>(encrypted, bytes); break;
        case 5: Read<game::MapGateTable>(encrypted, bytes); break;
        case 6: Read<game::MapStoneTable>(encrypted, bytes); break;
        case 7: Read<game::EnchantTable>(encrypted, bytes); break;
        case 8: Read<game::AccessoryTable>(encrypted, bytes); break;
        default: Read<game::RareItemTable>(encrypted, bytes); break;
    }
    return 0;
}

}  // namespace velmora::fuzz
