/*
 * Owns the scene objects and drives their life cycle, frame passes, routines and scene switches.
 * CreateObject and RegisterComponent fill flat lists that RunStarts and the update passes walk; a
 * component gets its update callbacks only once RunStarts has marked it started. Destroy just
 * marks and queues: EndOfFrame runs the OnDisable and OnDestroy callbacks, and Compact then frees
 * the memory. Routines are coroutines that run to their first wait inside StartRoutine and are
 * resumed by RunRoutines. A change requested with LoadScene is carried out last in EndOfFrame,
 * after the queued destruction.
 */
#include "engine/runtime/World.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/physics/Physics2D.h"

namespace engine {

namespace {
World* g_world = nullptr;
}

World::World() : physics_(std::make_unique<Physics2D>()) { g_world = this; }

World::~World() {
    // Runs while g_world is still set, so OnDestroy callbacks can call World::Get().
    DestroyAll();
    if (g_world == this) g_world = nullptr;
}

World& World::Get() {
    if (!g_world) {
        spdlog::critical("no World: create an engine::Game first");
        std::abort();
    }
    return *g_world;
}
World* World::TryGet() { return g_world; }

// The world keeps ownership in objects_; the returned pointer and the parent's child list are
// non-owning. A child starts with its parent's active state.
GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = obj.get();
    raw->serial_ = nextSerial_++;
    raw->sceneIndex_ = activeSceneIndex_;
    objects_.push_back(std::move(obj));
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->transform_.children_.push_back(raw);
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return raw;
}

// On an inactive object Awake is put off until OnActivated. Start is left to RunStarts in either
// case.
void World::RegisterComponent(Component* c) {
    components_.push_back(c);
    pendingStart_.push_back(c);
    if (c->gameObject_->activeInHierarchy_) {
        // Set before the call so that an activation triggered from inside Awake does not run Awake
        // again.
        c->awoken_ = true;
        c->Awake();
        // Checked again because Awake may have disabled, deactivated or destroyed the component.
        if (c->enabled_ && c->gameObject_->activeInHierarchy_ && !c->IsDestroying()) CallEnable(c);
    }
}

// onEnableCalled_ pairs the callbacks: OnDisable runs only after a matching OnEnable, and neither
// runs twice in a row. CallDisable has no IsDestroying test, since destruction relies on it to
// deliver the last OnDisable.
void World::CallEnable(Component* c) {
    if (c->onEnableCalled_ || c->IsDestroying()) return;
    c->onEnableCalled_ = true;
    c->OnEnable();
}

void World::CallDisable(Component* c) {
    if (!c->onEnableCalled_) return;
    c->onEnableCalled_ = false;
    c->OnDisable();
}

void World::OnActivated(GameObject* g) {
    // Tells RunStarts that components it skipped as inactive may be ready now.
    ++activationEpoch_;
    // Works on a copy, because Awake or OnEnable may add components and reallocate the object's
    // list.
    std::vector<Component*> comps;
    for (auto& c : g->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->IsDestroying()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->enabled_ && g->activeInHierarchy_) CallEnable(c);
    }
}

void World::OnDeactivated(GameObject* g) {
    std::vector<Component*> comps;
    for (auto& c : g->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        CallDisable(c);
        // Routines end here for good; reactivating the object does not resume them.
        StopAllRoutines(c);
    }
}

// Marks the whole subtree at once, so IsDestroying() is true for descendants right away, but
// queues only the top object because DestroyNow gathers the rest. A repeated call returns early.
void World::Destroy(GameObject* obj) {
    if (!obj || obj->destroying_) return;
    std::vector<GameObject*> stack{obj};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroying_ = true;
        for (auto& c : g->components_) c->destroying_ = true;
        for (GameObject* ch : g->transform_.children_) stack.push_back(ch);
    }
    destroyQueue_.emplace_back(obj);
}

void World::Destroy(Component* c) {
    if (!c || c->destroying_) return;
    c->destroying_ = true;
    destroyComponentQueue_.emplace_back(c);
}

void World::DontDestroyOnLoad(GameObject* obj) {
    // SwitchScene looks at the flag on roots only, so marking a child would not keep it alive.
    GameObject* root = obj;
    while (root->transform_.parent_) root = root->transform_.parent_;
    root->persistent_ = true;
}

void World::DestroyComponentNow(Component* c) {
    if (c->dead_) return;
    CallDisable(c);
    // A component that never had Awake gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    StopAllRoutines(c);
    c->dead_ = true;
    needCompact_ = true;
}

// Works in phases over the whole subtree. For a parent P with child C the order is P.OnDisable,
// C.OnDisable, P.OnDestroy, C.OnDestroy, so every OnDisable comes before the first OnDestroy.
// Memory is left for Compact to free.
void World::DestroyNow(GameObject* obj) {
    if (obj->dead_) return;
    // Gather the subtree, parents first.
    std::vector<GameObject*> all{obj};
    // Indexes because the list grows while it is walked, which yields breadth-first order.
    for (size_t i = 0; i < all.size(); ++i) {
        for (GameObject* ch : all[i]->transform_.children_) all.push_back(ch);
    }
    for (GameObject* g : all) {
        g->destroying_ = true;
        for (auto& c : g->components_) c->destroying_ = true;
    }
    for (GameObject* g : all) {
        // Indexed, here and below, because a callback may add components and reallocate the
        // vector.
        for (size_t i = 0; i < g->components_.size(); ++i) CallDisable(g->components_[i].get());
    }
    for (GameObject* g : all) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            // The dead_ test skips components that DestroyComponentNow already handled before this
            // sweep, which would otherwise get OnDestroy twice.
            if (c->awoken_ && !c->dead_) c->OnDestroy();
        }
    }
    for (GameObject* g : all) {
        for (auto& c : g->components_) {
            StopAllRoutines(c.get());
            c->dead_ = true;
        }
        g->dead_ = true;
    }
    // Only the top object is unlinked: its parent may live on and must not keep a pointer that
    // Compact is about to free. Links inside the subtree die together.
    if (GameObject* p = obj->transform_.parent_) {
        auto& sib = p->transform_.children_;
        sib.erase(std::remove(sib.begin(), sib.end(), obj), sib.end());
        obj->transform_.parent_ = nullptr;
    }
    needCompact_ = true;
}

// Purges the raw pointer lists before erasing from objects_, since deadComp reads both the
// component and its object and needs them still allocated.
void World::Compact() {
    if (!needCompact_) return;
    needCompact_ = false;
    auto deadComp = [](Component* c) { return c->dead_ || c->gameObject_->dead_; };
    components_.erase(std::remove_if(components_.begin(), components_.end(), deadComp), components_.end());
    // Counts the survivors among the entries already scanned, so RunStarts resumes at the same
    // component. With three scanned and one of them dead, startScanned_ becomes 2.
    size_t scannedAlive = 0;
    for (size_t i = 0; i < startScanned_ && i < pendingStart_.size(); ++i) scannedAlive += deadComp(pendingStart_[i]) ? 0 : 1;
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), deadComp), pendingStart_.end());
    startScanned_ = scannedAlive;
    // Components destroyed alone leave their (living) object's list.
    for (auto& o : objects_) {
        if (o->dead_) continue;
        auto& v = o->components_;
        v.erase(std::remove_if(v.begin(), v.end(), [](const std::unique_ptr<Component>& c) { return c->dead_; }), v.end());
    }
    // Deleting an object drops its lifetime: every Ref to it reads null from here on.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->dead_; });
}

// Entries before startScanned_ were found inactive by the last scan. If no activation has moved
// the epoch since, they are kept unexamined: with 5 entries and 3 scanned, only the last 2 are
// looked at. Otherwise the scan begins at 0.
void World::RunStarts() {
    if (pendingStart_.empty()) return;
    const uint64_t epoch = activationEpoch_;
    const size_t from = epoch == startScanEpoch_ ? std::min(startScanned_, pendingStart_.size()) : 0;
    if (from == pendingStart_.size()) return;
    std::vector<Component*> keep(pendingStart_.begin(), pendingStart_.begin() + static_cast<std::ptrdiff_t>(from));
    // Index loop: Start may add components, which join the list.
    for (size_t i = from; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        // Leaving an entry out of keep drops it from the pending list.
        if (c->started_ || c->IsDestroying()) continue;
        if (!c->isActiveAndEnabled()) {
            keep.push_back(c);
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    pendingStart_.swap(keep);
    // An activation during the scan (by a Start) leaves the epoch moved: the next scan
    // looks at every entry again.
    startScanned_ = pendingStart_.size();
    startScanEpoch_ = epoch;
}

void World::RunFixedUpdate() {
    // The count is taken before the loop, so components added by a callback wait for a later pass.
    // Physics steps after all FixedUpdate calls and therefore sees their changes. RunUpdate and
    // RunLateUpdate fix their count the same way.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->hasFixedUpdate_ && c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
    }
    physics_->Step();
}

void World::RunUpdate() {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->hasUpdate_ && c->started_ && c->isActiveAndEnabled()) c->Update();
    }
}

void World::RunLateUpdate() {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->hasLateUpdate_ && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
}

// ---- routines ----

RoutineHandle World::StartRoutine(Component* owner, Routine r) {
    if (!r.Valid() || !owner) return {};
    // A disabled component may still start a routine as long as its object is active and it is not
    // being destroyed.
    if (!owner->isActiveAndEnabled() && !(owner->gameObject_ && owner->gameObject_->activeInHierarchy_ && !owner->IsDestroying())) {
        spdlog::warn("routine not started: '{}' is inactive", owner->gameObject_ ? owner->gameObject_->name() : "?");
        return {};
    }
    // Release hands the coroutine frame to the entry, so this class must destroy it from now on.
    // The lifetime token lets RunRoutines notice that the owner is gone.
    RoutineEntry e{nextRoutineId_++, r.Release(), owner, owner->LifetimeToken()};
    uint64_t id = e.id;
    routines_.push_back(e);
    // Run up to the first wait, like the engine does.
    uint64_t prev = runningRoutine_;
    bool prevStopped = runningRoutineStopped_;
    runningRoutine_ = id;
    runningRoutineStopped_ = false;
    // Copied out because the resumed code may start routines and reallocate routines_; the entry
    // is looked up again by id afterwards.
    Routine::Handle h = routines_.back().root;
    h.resume();
    bool stopped = runningRoutineStopped_;
    runningRoutine_ = prev;
    runningRoutineStopped_ = prevStopped;
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](const RoutineEntry& x) { return x.id == id; });
    if (it != routines_.end() && (stopped || h.done())) {
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& ex) {
                spdlog::error("routine failed: {}", ex.what());
            } catch (...) {
                spdlog::error("routine failed");
            }
        }
        h.destroy();
        // The entry is only flagged here; RunRoutines erases it, so a pass that is walking the
        // list by index is not disturbed.
        it->dead = true;
        it->root = nullptr;
    }
    return RoutineHandle{id};
}

void World::StopRoutine(RoutineHandle h) {
    if (!h) return;
    for (auto& e : routines_) {
        if (e.id != h.id || e.dead) continue;
        if (e.id == runningRoutine_) {
            // A coroutine frame must not be destroyed while it executes, so a routine stopping
            // itself only raises the flag.
            runningRoutineStopped_ = true;  // destroyed once it yields
        } else {
            if (e.root) e.root.destroy();
            e.root = nullptr;
            e.dead = true;
        }
    }
}

void World::StopAllRoutines(const Component* owner) {
    for (auto& e : routines_) {
        if (e.owner != owner || e.dead) continue;
        if (e.id == runningRoutine_) {
            runningRoutineStopped_ = true;
        } else {
            if (e.root) e.root.destroy();
            e.root = nullptr;
            e.dead = true;
        }
    }
}

size_t World::routineCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return !e.dead; }));
}

// A wait set in the current frame is not ready until a later one, even if its condition already
// holds. With a target of 1,000,000 us, a clock at 999,600 passes thanks to the slack and one at
// 999,400 does not.
bool World::Ready(const detail::WaitState& w) {
    if (detail::CurrentFrame() <= w.setFrame) return false;
    // Half a millisecond of slack absorbs the rounding of frame deltas.
    constexpr int64_t kSlackUs = 500;
    switch (w.kind) {
        case detail::WaitKind::None: return true;
        case detail::WaitKind::Frames: return detail::CurrentFrame() >= w.target;
        case detail::WaitKind::ScaledUs: return detail::ScaledMicros() + kSlackUs >= w.target;
        case detail::WaitKind::RealUs: return detail::RealMicros() + kSlackUs >= w.target;
        case detail::WaitKind::Until: return !w.until || w.until();
    }
    return true;
}

void World::RunRoutines() {
    // Routines started during this pass have already run to their first wait, so they are left for
    // the next pass.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        if (routines_[i].dead) continue;
        RoutineEntry& e0 = routines_[i];
        if (e0.ownerLife.expired()) {
            if (e0.root) e0.root.destroy();
            e0.root = nullptr;
            e0.dead = true;
            continue;
        }
        // While a routine waits on a nested one, the innermost child holds the current wait and is
        // the one to resume.
        Routine::Handle inner = e0.root;
        while (inner.promise().child) inner = inner.promise().child;
        if (!Ready(inner.promise().wait)) continue;
        // Cleared before resuming so that the old wait is not tested again.
        inner.promise().wait = {};
        uint64_t id = e0.id;
        Routine::Handle root = e0.root;
        runningRoutine_ = id;
        runningRoutineStopped_ = false;
        inner.resume();  // may start routines: routines_ can grow, so no reference kept
        runningRoutine_ = 0;
        RoutineEntry& e = routines_[i];
        if (runningRoutineStopped_ || root.done()) {
            // An exception stored in the promise is logged here, so one failing routine does not
            // stop the others.
            if (root.done() && root.promise().error) {
                try {
                    std::rethrow_exception(root.promise().error);
                } catch (const std::exception& ex) {
                    spdlog::error("routine failed: {}", ex.what());
                } catch (...) {
                    spdlog::error("routine failed");
                }
            }
            root.destroy();
            e.root = nullptr;
            e.dead = true;
        }
        runningRoutineStopped_ = false;
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return e.dead; }),
                    routines_.end());
}

// ---- scenes ----

void World::RegisterScene(const std::string& name, int buildIndex, std::function<void()> builder) {
    for (auto& s : scenes_) {
        if (s.name == name) {
            s.buildIndex = buildIndex;
            s.builder = std::move(builder);
            return;
        }
    }
    scenes_.push_back({name, buildIndex, std::move(builder)});
}

bool World::HasScene(const std::string& name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](const SceneInfo& s) { return s.name == name; });
}

void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        spdlog::error("scene '{}' is not registered", name);
        return;
    }
    // Only the name is stored; with several calls in one frame the last one wins.
    pendingScene_ = name;
}

void World::LoadScene(int buildIndex) {
    for (auto& s : scenes_) {
        if (s.buildIndex == buildIndex) {
            pendingScene_ = s.name;
            return;
        }
    }
    spdlog::error("no scene with build index {}", buildIndex);
}

void World::LoadSceneImmediate(const std::string& name) {
    for (auto& s : scenes_) {
        if (s.name == name) {
            // Copied because the builder may register scenes and change scenes_ during the switch.
            // Old objects are already freed when this call returns, unlike with LoadScene.
            SceneInfo copy = s;
            SwitchScene(copy);
            return;
        }
    }
    spdlog::error("scene '{}' is not registered", name);
}

int World::AddSceneChangedListener(std::function<void(const std::string&)> fn) {
    int id = nextListenerId_++;
    sceneListeners_.emplace_back(id, std::move(fn));
    return id;
}

void World::RemoveSceneChangedListener(int id) {
    sceneListeners_.erase(std::remove_if(sceneListeners_.begin(), sceneListeners_.end(),
                                         [id](auto& p) { return p.first == id; }),
                          sceneListeners_.end());
}

void World::SwitchScene(const SceneInfo& s) {
    // Destroy the old scene's roots (persistent roots and their children stay).
    std::vector<GameObject*> roots;
    for (auto& o : objects_) {
        if (o && !o->transform_.parent_ && !o->persistent_) roots.push_back(o.get());
    }
    // All roots are marked first, so callbacks of the first one already see the others as being
    // destroyed.
    for (GameObject* r : roots) {
        r->destroying_ = true;
    }
    for (GameObject* r : roots) DestroyNow(r);
    Compact();
    // Set before the builder runs, so CreateObject stamps new objects with the new scene's index.
    activeScene_ = s.name;
    activeSceneIndex_ = s.buildIndex;
    if (s.builder) s.builder();
    // A copy lets listeners add or remove listeners; one removed during this round is still
    // called.
    auto listeners = sceneListeners_;
    for (auto& l : listeners) l.second(activeScene_);
}

void World::EndOfFrame() {
    // Destruction requested during the frame (and by OnDestroy callbacks of it).
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        // The queue is moved out first because OnDestroy may queue more, which the outer loop then
        // handles.
        auto comps = std::move(destroyComponentQueue_);
        destroyComponentQueue_.clear();
        for (auto& r : comps) {
            if (Component* c = r.Get()) DestroyComponentNow(c);
        }
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : objs) {
            if (GameObject* g = r.Get()) DestroyNow(g);
        }
    }
    Compact();
    if (!pendingScene_.empty()) {
        // Taken and cleared before the switch, so a LoadScene made by the builder or a listener
        // stays pending for the next frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        for (auto& s : scenes_) {
            if (s.name == name) {
                SceneInfo copy = s;
                SwitchScene(copy);
                break;
            }
        }
    }
}

// Unlike SwitchScene, this takes persistent roots too. Requests queued by the callbacks are
// dropped at the end.
void World::DestroyAll() {
    std::vector<GameObject*> roots;
    for (auto& o : objects_) {
        if (o && !o->transform_.parent_) roots.push_back(o.get());
    }
    for (GameObject* r : roots) {
        r->destroying_ = true;
    }
    for (GameObject* r : roots) DestroyNow(r);
    Compact();
    for (auto& e : routines_) {
        if (e.root) e.root.destroy();
    }
    routines_.clear();
    destroyQueue_.clear();
    destroyComponentQueue_.clear();
}

}  // namespace engine
