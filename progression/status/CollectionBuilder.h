#pragma once
// Builds the collection lists on the hub: the boss list (template "BossContent"), the
// material list (template "SozaiContent") with the material detail, and the equipment
// list with its rows from the collection scene data. Adds the material button to the
// hub's menu bar and the boss and equipment buttons to the status menu. Every control
// carries a unique object name for scenario scripts; the hub's fields are set.
namespace game {

class CommonCanvas;

class CollectionBuilder {
public:
    // After the status menu (the boss and equipment lists open over it). Nothing
    // without a hub.
    static void Build(CommonCanvas* hub);
    static void RegisterPrefabs();
};

}  // namespace game
