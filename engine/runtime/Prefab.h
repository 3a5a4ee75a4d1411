#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;

// Named builders of object trees (the game's templates).
class Prefabs {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;
    static void Register(const std::string& name, Builder b);
    static bool Has(const std::string& name);
    // nullptr (and a log line) for an unknown name.
    static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
};

}  // namespace engine
