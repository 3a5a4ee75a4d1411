#pragma once
// What the item and rare-item lists share when they build their rows.
#include <memory>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Prefab.h"

namespace game::items {

// Every child of parent goes (at the end of the frame).
void DestroyChildren(engine::GameObject* parent);
// Row controls get the row's table number after their names, so each can be found by name.
void SuffixNames(engine::GameObject* g, int index);
// Starts fitting the container's height to its rows, on the list's own object.
void FitHeight(engine::Component& list, engine::GameObject* container);

// Empties the container and the list, then makes one row from the template for every
// released row of the table, in table order, and sets it up with its row number.
template <class Content, class Table>
void BuildRows(const std::unique_ptr<Table>& table, const char* rowTemplate, engine::GameObject* container,
               std::vector<engine::Ref<Content>>& list) {
    DestroyChildren(container);
    list.clear();
    if (!table) return;
    const auto& rows = table->masters;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Release == 0) continue;
        engine::GameObject* obj = engine::Prefabs::Instantiate(rowTemplate, container);
        Content* c = obj ? obj->GetComponent<Content>() : nullptr;
        if (!c) continue;
        SuffixNames(obj, static_cast<int>(i));
        c->ContentInit(static_cast<int>(i));
        list.emplace_back(c);
    }
}

}  // namespace game::items
