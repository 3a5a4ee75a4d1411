/*
 * Sets two lambdas that fetch the map number, and for the save also the grid, from the field
 * manager at the moment of the call, so a change of map needs no new Install.
 */
#include "app/FieldSeams.h"

#include <optional>

#include "core/masterdata/MasterSeams.h"
#include "core/save/StoneDataSaver.h"
#include "field/map/MapMaster.h"
#include "field/stones/StoneManager.h"

namespace velmora {

void FieldSeams::Install() {
    game::StoneDataSaver::fieldProvider = []() -> std::optional<game::StoneDataSaver::Field> {
        game::StoneManager* m = game::StoneManager::Instance();
        // The map is tested too, since its number is read on the next line.
        if (!m || !m->currentMap) return std::nullopt;
        return game::StoneDataSaver::Field{m->currentMap->mapNumber, m->GridView()};
    };
    game::MasterSeams::currentMapNumber = []() -> std::optional<int> {
        game::StoneManager* m = game::StoneManager::Instance();
        if (!m || !m->currentMap) return std::nullopt;
        return m->currentMap->mapNumber;
    };
}

void FieldSeams::Uninstall() {
    game::StoneDataSaver::fieldProvider = nullptr;
    game::MasterSeams::currentMapNumber = nullptr;
}

}  // namespace velmora
