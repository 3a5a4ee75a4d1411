/*
 * Keeps a process-wide table from prefab name to builder function and runs the builder on request.
 */
#include "engine/runtime/Prefab.h"

#include <spdlog/spdlog.h>

#include <unordered_map>

namespace engine {

namespace {
// The function-local static is built on first use, so registering during static initialisation
// works.
std::unordered_map<std::string, Prefabs::Builder>& Table() {
    static std::unordered_map<std::string, Prefabs::Builder> t;
    return t;
}
}  // namespace

// A later registration replaces the earlier one.
void Prefabs::Register(const std::string& name, Builder b) { Table()[name] = std::move(b); }
bool Prefabs::Has(const std::string& name) { return Table().count(name) != 0; }

GameObject* Prefabs::Instantiate(const std::string& name, GameObject* parent) {
    auto it = Table().find(name);
    if (it == Table().end() || !it->second) {
        spdlog::error("unknown prefab '{}'", name);
        return nullptr;
    }
    return it->second(parent);
}

}  // namespace engine
