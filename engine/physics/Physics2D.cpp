/*
 * Finds overlapping colliders and tells their objects when contacts begin or end. Step tests the
 * pairs, compares them with contacts_ from the step before, and sends first the exits, then the
 * enters, through Notify. Remove ends a leaving collider's contacts at once, without waiting for a
 * step. Callbacks may disable or destroy colliders, so contacts are matched by id and hold Refs
 * that are checked again before use.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace engine {

void Physics2D::Add(Collider2D* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) != colliders_.end()) return;
    // 0 means no id yet. A collider that is disabled and enabled again keeps its first id.
    if (c->id_ == 0) c->id_ = nextId_++;
    colliders_.push_back(c);
}

void Physics2D::Remove(Collider2D* c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    // A collider that goes away ends its contacts: the other side hears the exit.
    std::vector<Contact> ended;
    // Contacts are taken out first and reported afterwards: a callback may disable another
    // collider, which re-enters Remove and would invalidate this iterator.
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->a == c->id_ || it->b == c->id_) {
            ended.push_back(*it);
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& k : ended) {
        Collider2D* other = k.a == c->id_ ? k.cb.Get() : k.ca.Get();
        if (other && !other->IsDestroying() && other->isActiveAndEnabled()) Notify(other, c, k.trigger, false);
    }
}

void Physics2D::Notify(Collider2D* self, Collider2D* other, bool trigger, bool enter) {
    GameObject* g = self->gameObject();
    // Copy of the list: a callback may add components.
    std::vector<Component*> comps;
    for (auto& c : g->components()) comps.push_back(c.get());
    Ref<Collider2D> otherRef(other);
    for (Component* c : comps) {
        if (c->IsDestroying() || !c->enabled()) continue;
        // A pair without a trigger has no exit callback, so its end is silent.
        if (trigger) {
            if (enter) c->OnTriggerEnter2D(otherRef.Get());
            else c->OnTriggerExit2D(otherRef.Get());
        } else if (enter) {
            c->OnCollisionEnter2D(otherRef.Get());
        }
    }
}

void Physics2D::Step() {
    std::vector<Collider2D*> list = colliders_;
    std::vector<Contact> now;
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t j = i + 1; j < list.size(); ++j) {
            Collider2D* a = list[i];
            Collider2D* b = list[j];
            // Colliders on the same object never make contact with each other.
            if (a->gameObject() == b->gameObject()) continue;
            if (!a->Overlaps(*b)) continue;
            Contact k;
            // Ordering by id gives a pair the same key whatever the list order: ids 7 and 3 are
            // stored as a = 3, b = 7. Otherwise a collider that moved in the list by being
            // re-enabled could look like a new contact.
            bool swap = a->id_ > b->id_;
            k.a = swap ? b->id_ : a->id_;
            k.b = swap ? a->id_ : b->id_;
            k.ca = swap ? b : a;
            k.cb = swap ? a : b;
            k.trigger = a->isTrigger || b->isTrigger;
            now.push_back(k);
        }
    }
    auto has = [](const std::vector<Contact>& v, const Contact& k) {
        return std::any_of(v.begin(), v.end(), [&](const Contact& o) { return o.a == k.a && o.b == k.b; });
    };
    std::vector<Contact> entered, exited;
    // A pair found in both lists is a lasting contact and sends nothing.
    for (auto& k : now)
        if (!has(contacts_, k)) entered.push_back(k);
    for (auto& k : contacts_)
        if (!has(now, k)) exited.push_back(k);
    // Replaced before any callback runs, so a Remove made from a callback edits the current
    // contacts and its change is not overwritten.
    contacts_ = now;
    for (auto& k : exited) {
        Collider2D* a = k.ca.Get();
        Collider2D* b = k.cb.Get();
        if (a && b) {
            Notify(a, b, k.trigger, false);
            // The first Notify may have destroyed either collider, so both Refs are tested again
            // before the other side hears.
            if (k.ca && k.cb) Notify(b, a, k.trigger, false);
        }
    }
    for (auto& k : entered) {
        Collider2D* a = k.ca.Get();
        Collider2D* b = k.cb.Get();
        // An earlier callback in this step may have switched one of them off; such a pair gets no
        // enter.
        if (a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled()) {
            Notify(a, b, k.trigger, true);
            if (k.ca && k.cb && b->isActiveAndEnabled()) Notify(b, a, k.trigger, true);
        }
    }
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : colliders_) {
        if (c->OverlapPoint(p)) out.push_back(c);
    }
    return out;
}

}  // namespace engine
