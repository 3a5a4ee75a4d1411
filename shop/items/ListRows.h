#pragma once
// What the item and rare-item lists share when they build their rows.
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace game::items {

// Every child of parent goes (at the end of the frame).
void DestroyChildren(engine::GameObject* parent);
// Row controls get the row's table number after their names, so each can be found by name.
void SuffixNames(engine::GameObject* g, int index);
// Starts fitting the container's height to its rows, on the list's own object.
void FitHeight(engine::Component& list, engine::GameObject* container);

}  // namespace game::items
