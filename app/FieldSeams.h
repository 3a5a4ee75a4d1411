#pragma once

namespace velmora {

// The field manager's answers to the layers below it: the field in play, which the save
// now stores (StoneDataSaver::fieldProvider), and its map's number, which the master data
// reads (MasterSeams::currentMapNumber). Both read StoneManager::Instance() when asked and
// give none while there is no field manager or no current map. Uninstall empties them.
struct FieldSeams {
    static void Install();
    static void Uninstall();
};

}  // namespace velmora
