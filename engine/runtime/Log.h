#pragma once
#include <string>

namespace engine {

// Console and, when folder is not empty, "velmora.log" in that folder.
void InitLogging(const std::string& folder, bool console = true);

}  // namespace engine
