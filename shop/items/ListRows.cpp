/*
 * Row upkeep shared by the lists: clearing a container, numbering a row's object names and
 * starting the height fit.
 */
#include "shop/items/ListRows.h"

#include <string>

#include "core/ui/ContentParentSize.h"
#include "engine/ui/RectTransform.h"

namespace game::items {

void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    engine::Transform& t = parent->transform();
    // Counts down so that a removal could not shift the indexes still to be visited.
    for (int i = t.childCount() - 1; i >= 0; --i) {
        if (engine::Transform* c = t.GetChild(i)) engine::GameObject::Destroy(c->gameObject());
    }
}

void SuffixNames(engine::GameObject* g, int index) {
    // Appends at each depth: with index 3, "Row" and its child "Icon" become "Row3" and "Icon3"; a
    // second call would append again.
    g->SetName(g->name() + std::to_string(index));
    engine::Transform& t = g->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (engine::Transform* c = t.GetChild(i)) SuffixNames(c->gameObject(), index);
    }
}

void FitHeight(engine::Component& list, engine::GameObject* container) {
    auto* rt = container ? container->GetComponent<engine::RectTransform>() : nullptr;
    if (rt) list.StartRoutine(ContentParentSize::ParentHeightChanger(engine::Ref<engine::RectTransform>(rt)));
}

}  // namespace game::items
