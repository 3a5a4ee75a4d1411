/*
 * Empties a list's container and names its rows; NameRow prefixes direct children alone and adds
 * the prefix again if repeated, so it should run once per row.
 */
#include "progression/status/CollectionList.h"

#include "progression/drill/Workshop.h"

namespace game::collection {

void ClearRows(const engine::Ref<engine::RectTransform>& parent) {
    if (engine::RectTransform* p = parent.Get()) workshop::DestroyChildren(p->gameObject());
}

void NameRow(engine::GameObject* row, const std::string& name) {
    row->SetName(name);
    engine::Transform& t = row->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (engine::Transform* child = t.GetChild(i)) child->gameObject()->SetName(name + child->gameObject()->name());
    }
}

}  // namespace game::collection
