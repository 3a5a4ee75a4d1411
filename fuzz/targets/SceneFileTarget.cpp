// A map scene file, read as the game reads its map folder at start.
#include <string>

#include "field/map/MapSceneData.h"
#include "fuzz/FuzzEnv.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/GameObjects.h"

namespace velmora::fuzz {

int SceneFile(const uint8_t* data, size_t size) {
    FuzzEnv::Get();
    auto scene = game::MapSceneData::FromJsonText(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!scene) return 0;
    if (scene->mapSize.x <= 0 || scene->mapSize.y <= 0) Broken("a scene of no size was taken");
    return 0;
}

}  // namespace velmora::fuzz
