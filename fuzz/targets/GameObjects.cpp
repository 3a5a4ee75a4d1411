/*
 * Makes the persistent components on demand and swaps the save model's store for each input. The
 * accessors go through Make(), which returns the living instance or creates one. MakeComponents()
 * has to run before the first ScratchStore, whose destructor leaves the save model with a null
 * store.
 */
#include "fuzz/targets/GameObjects.h"

#include <cstdio>
#include <cstdlib>

#include "engine/runtime/Game.h"
#include "engine/runtime/GameObject.h"
#include "fuzz/FuzzEnv.h"

namespace velmora::fuzz {

namespace {
template <class C>
C& Make(C* instance, const char* name) {
    if (instance) return *instance;
    engine::GameObject::Create(name)->AddComponent<C>();
    // A component registers its instance when it wakes, which takes a frame. The parameter is
    // still null afterwards, so Instance() is asked again.
    FuzzEnv::Get().game().RunFrames(1);
    if (!C::Instance()) Broken("a persistent component did not wake");
    return *C::Instance();
}
}  // namespace

void MakeComponents() {
    FuzzEnv::Get().CleanFolder();  // the save model's first load reads an empty folder
    TheSaveModel();
    TheMapSaveModel();
    TheBackend();
}

game::SaveModel& TheSaveModel() { return Make(game::SaveModel::Instance(), "SaveModel"); }

game::MapSaveModel& TheMapSaveModel() { return Make(game::MapSaveModel::Instance(), "MapSaveModel"); }

game::BackendMaster& TheBackend() { return Make(game::BackendMaster::Instance(), "BackendMaster"); }

ScratchStore::ScratchStore(bool keepFiles)
    : store_((keepFiles ? FuzzEnv::Get().folder() : FuzzEnv::Get().CleanFolder()).string()) {
    game::SaveModel::SetStore(&store_);
}

ScratchStore::~ScratchStore() { game::SaveModel::SetStore(nullptr); }

void Broken(const char* what) {
    std::fprintf(stderr, "fuzz target: %s\n", what);
    std::abort();
}

}  // namespace velmora::fuzz
