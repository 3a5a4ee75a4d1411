#pragma once
// Small helpers the title's panels share: the system sounds and the back-key entries.
#include <functional>
#include <string>

#include "core/ui/CloseAction.h"

namespace game::title {

void PlaySystemSE(int index);
// Appends an entry that calls `close` on the back key (once per target and name); the
// entry dies with its target object.
void PushClose(const engine::Object* target, const std::string& operation, std::function<void()> close);
void PopClose(const engine::Object* target, const std::string& operation);
void LoadScene(const std::string& name);

}  // namespace game::title
