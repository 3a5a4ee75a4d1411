/*
 * Keeps one process-wide list of the live seams. Every constructor, the copy included, adds its
 * own address and the destructor takes it out, all under one mutex. The listing copies names and
 * set states out while holding that mutex, then sorts the copy after releasing it.
 */
#include "engine/runtime/Seam.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<const SeamBase*> seams;
};

// Never destroyed: seams of objects that outlive the statics still unregister safely.
Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

void Add(const SeamBase* seam) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.seams.push_back(seam);
}

}  // namespace

SeamBase::SeamBase(const char* name, const char* optionalWhy) : name_(name), optionalWhy_(optionalWhy) { Add(this); }

SeamBase::SeamBase(const SeamBase& other) : name_(other.name_), optionalWhy_(other.optionalWhy_) { Add(this); }

SeamBase::~SeamBase() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = std::find(r.seams.begin(), r.seams.end(), this);
    // Order in the list carries no meaning, since All() sorts its copy, so the last entry fills
    // the gap instead of shifting the rest.
    if (it != r.seams.end()) {
        *it = r.seams.back();
        r.seams.pop_back();
    }
}

std::vector<SeamBase::Info> SeamBase::All() {
    Registry& r = TheRegistry();
    std::vector<Info> out;
    {
        std::lock_guard lock(r.mutex);
        out.reserve(r.seams.size());
        for (const SeamBase* s : r.seams) out.push_back({s->Name(), s->OptionalWhy(), s->IsSet()});
    }
    std::sort(out.begin(), out.end(), [](const Info& a, const Info& b) { return a.name < b.name; });
    return out;
}

}  // namespace engine
