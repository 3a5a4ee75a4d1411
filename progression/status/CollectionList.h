#pragma once
// What the collection lists share: their rows are made from a template under the list's
// container and named after the row they show, and emptied before each rebuild.
#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace game::collection {

// Destroys every row under the container at once.
void ClearRows(const engine::Ref<engine::RectTransform>& parent);

void NameRow(engine::GameObject* row, const std::string& name);

// A row of type T from the template, named template + row number, its direct children
// prefixed with that name (so every control of the list has a name of its own); nullptr
// when the template is missing or lacks T.
template <class T>
T* MakeRow(const std::string& prefab, const engine::Ref<engine::RectTransform>& parent, int row) {
    engine::RectTransform* p = parent.Get();
    engine::GameObject* obj = engine::Prefabs::Instantiate(prefab, p ? p->gameObject() : nullptr);
    T* c = obj ? obj->GetComponent<T>() : nullptr;
    if (c) NameRow(obj, prefab + std::to_string(row));
    return c;
}

}  // namespace game::collection
