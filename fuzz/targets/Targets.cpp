/*
 * Keeps the name of each fuzz entry point beside its function, in a table built on the first call
 * and shared afterwards.
 */
#include "fuzz/FuzzTargets.h"

namespace velmora::fuzz {

const std::vector<Target>& Targets() {
    static const std::vector<Target> all = {
        {"save_store", SaveStoreFile},
        {"save_document", SaveDocument},
        {"map_file", MapFile},
        {"server_reply", ServerReply},
        {"master_table", MasterTable},
        {"scene_file", SceneFile},
    };
    return all;
}

}  // namespace velmora::fuzz
