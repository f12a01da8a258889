// Contacts: the collision filter, one-way platforms, the touching pairs after
// each step (kept from Box2D's begin and end callbacks, and our own overlap
// pass), and their dispatch as enter, stay and exit callbacks once the world
// is unlocked.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/platform_effector_2d.h"
#include "engine/physics/rigid_body_2d.h"

namespace sky::detail {

namespace {

bool Excludes(const ColliderLink& l, uint32_t otherBit) {
    if (l.owner->excludeLayers() & otherBit) return true;
    return l.carrier && (l.carrier->owner->excludeLayers() & otherBit);
}

// Exact overlap of two fixtures, without Box2D's polygon skin.
bool FixturesOverlap(const b2Fixture& a, const b2Fixture& b) {
    Proxy pa, pb;
    ProxyFromFixture(a, pa);
    ProxyFromFixture(b, pb);
    b2DistanceInput in;
    in.proxyA = pa.proxy;
    in.proxyB = pb.proxy;
    in.transformA = a.GetBody()->GetTransform();
    in.transformB = b.GetBody()->GetTransform();
    in.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance < 10.0f * b2_epsilon;
}

void AddPoint(ContactPair& p, Vec2 point, float separation, float impulse) {
    if (p.pointCount >= Collision2D::kMaxContacts) return;
    p.points[p.pointCount] = point;
    p.separation[p.pointCount] = separation;
    p.impulse[p.pointCount] = impulse;
    ++p.pointCount;
}

ContactPair MakePair(ColliderLink& la, ColliderLink& lb, bool trigger) {
    ContactPair p;
    p.key = PairKey(la.owner->GetInstanceID(), lb.owner->GetInstanceID());
    bool aFirst = la.owner->GetInstanceID() < lb.owner->GetInstanceID();
    p.a = aFirst ? la.ref : lb.ref;
    p.b = aFirst ? lb.ref : la.ref;
    p.trigger = trigger;
    return p;
}

}  // namespace

bool HasReceivers(ColliderLink& l) {
    if (l.receiversKnown) return l.hasReceivers;
    const auto& comps = l.owner->gameObject()->components();
    l.receiversKnown = true;
    l.hasReceivers = false;
    for (const auto& c : comps) {
        Component* k = c.get();
        if (dynamic_cast<Transform*>(k) || dynamic_cast<Collider2D*>(k) || dynamic_cast<RigidBody2D*>(k) ||
            dynamic_cast<PlatformEffector2D*>(k))
            continue;
        l.hasReceivers = true;
        break;
    }
    return l.hasReceivers;
}

namespace {

const PlatformEffector2D* EffectorOf(const ColliderLink& l) {
    if (!l.owner->usedByEffector()) return nullptr;
    auto* e = l.owner->gameObject()->GetComponent<PlatformEffector2D>();
    return (e && e->isActiveAndEnabled()) ? e : nullptr;
}

}  // namespace

bool Filter::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const ColliderLink* la = LinkOf(fa);
    const ColliderLink* lb = LinkOf(fb);
    if (!la || !lb) return true;
    if (!((m_state.matrix[la->layer] >> lb->layer) & 1u)) return false;
    if (Excludes(*la, 1u << lb->layer) || Excludes(*lb, 1u << la->layer)) return false;
    if (!m_state.ignoredPairs.empty() &&
        m_state.ignoredPairs.count(PairKey(la->owner->GetInstanceID(), lb->owner->GetInstanceID())))
        return false;
    return true;
}

void WorldState::NoteChange(const b2Contact& c) {
    const ColliderLink* la = LinkOf(c.GetFixtureA());
    const ColliderLink* lb = LinkOf(c.GetFixtureB());
    if (la && lb && la != lb) changed.push_back({PairKey(la->id, lb->id), la->ref, lb->ref});
}

void Listener::BeginContact(b2Contact* contact) { m_state.NoteChange(*contact); }

void Listener::EndContact(b2Contact* contact) {
    if (!m_state.passingContacts.empty()) m_state.passingContacts.erase(contact);
    m_state.NoteChange(*contact);
}

// One-way platforms: a contact that starts outside the surface arc, or with a
// layer outside the mask, passes through until the two separate.
void Listener::PreSolve(b2Contact* contact, const b2Manifold*) {
    ColliderLink* la = LinkOf(contact->GetFixtureA());
    ColliderLink* lb = LinkOf(contact->GetFixtureB());
    if (!la || !lb) return;
    const PlatformEffector2D* e = EffectorOf(*la);
    bool platformIsA = e != nullptr;
    if (!e) e = EffectorOf(*lb);
    if (!e) return;
    if (m_state.passingContacts.count(contact)) {
        contact->SetEnabled(false);
        return;
    }
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    Vec2 n = FromB2(wm.normal);
    if (!platformIsA) n = -n;
    if (!e->Holds((platformIsA ? lb : la)->layer, n)) {
        m_state.passingContacts.emplace(contact, false);
        m_state.NoteChange(*contact);
        contact->SetEnabled(false);
    }
}

namespace {

ContactPair PairFromContact(b2Contact& c) {
    b2Fixture* fa = c.GetFixtureA();
    b2Fixture* fb = c.GetFixtureB();
    ColliderLink* la = LinkOf(fa);
    ColliderLink* lb = LinkOf(fb);
    bool trigger = fa->IsSensor() || fb->IsSensor();
    ContactPair p = MakePair(*la, *lb, trigger);
    p.quiet = !HasReceivers(*la) && !HasReceivers(*lb);
    if (!trigger && !p.quiet) {
        b2WorldManifold wm;
        c.GetWorldManifold(&wm);
        bool flip = p.a.GetEvenIfDestroyed() != la->owner;
        p.normal = FromB2(flip ? -wm.normal : wm.normal);
        const b2Manifold* m = c.GetManifold();
        for (int i = 0; i < m->pointCount; ++i)
            AddPoint(p, FromB2(wm.points[i]), wm.separations[i], m->points[i].normalImpulse);
    }
    return p;
}

// Several fixtures of one collider pair make one pair.
void MergeInto(ContactPair& m, const ContactPair& p) {
    m.trigger = m.trigger || p.trigger;
    m.quiet = m.quiet && p.quiet;
    for (int k = 0; k < p.pointCount; ++k) AddPoint(m, p.points[k], p.separation[k], p.impulse[k]);
    if (m.pointCount == p.pointCount) m.normal = p.normal;
}

}  // namespace

void WorldState::NoteReceivers(ColliderLink& l) {
    const bool now = HasReceivers(l);
    if (now == l.receiversAtStep) return;
    l.receiversAtStep = now;
    receiverChanges.push_back(l.id);
}

// Box2D keeps its contacts newest first, in the world's list and in each
// body's; a pair's points follow that order. Every contact of the pair is on
// both bodies' lists, so the shorter walk finds them all; they are appended to
// `out`.
void WorldState::ContactsBetween(ColliderLink& la, ColliderLink& lb, std::vector<b2Contact*>& out) {
    if (!la.body || !lb.body || la.body == lb.body) return;
    b2ContactEdge* edge[2] = {la.body->GetContactList(), lb.body->GetContactList()};
    scratchContacts[0].clear();
    scratchContacts[1].clear();
    for (;;) {
        for (int side = 0; side < 2; ++side) {
            if (!edge[side]) {
                out.insert(out.end(), scratchContacts[side].begin(), scratchContacts[side].end());
                return;
            }
            b2Contact* c = edge[side]->contact;
            edge[side] = edge[side]->next;
            if (!c->IsTouching()) continue;
            const ColliderLink* x = LinkOf(c->GetFixtureA());
            const ColliderLink* y = LinkOf(c->GetFixtureB());
            if ((x == &la && y == &lb) || (x == &lb && y == &la)) scratchContacts[side].push_back(c);
        }
    }
}

bool WorldState::BuildPair(const PairHandle& h, const ContactPair* was, ContactPair& out) {
    // Box2D's touching contacts of the pair: an unchanged pair has the ones it
    // had (any begin or end would have marked it changed); others are looked up.
    auto& store = contactStore[storeSide];
    const uint32_t first = static_cast<uint32_t>(store.size());
    if (was) {
        const auto& old = contactStore[storeSide ^ 1];
        store.insert(store.end(), old.begin() + was->firstContact, old.begin() + was->firstContact + was->contactCount);
    } else {
        Collider2D* ca = h.a.GetEvenIfDestroyed();
        Collider2D* cb = h.b.GetEvenIfDestroyed();
        if (ca && cb && ca->m_link.p && cb->m_link.p) ContactsBetween(*ca->m_link.p, *cb->m_link.p, store);
    }
    bool any = false;
    for (uint32_t i = first; i < store.size(); ++i) {
        b2Contact* c = store[i];
        // One-way platforms switch contacts off while a body passes.
        if (!c->IsEnabled()) continue;
        ContactPair p = PairFromContact(*c);
        if (any) MergeInto(out, p);
        else out = p;
        any = true;
    }
    if (!was) {
        auto o = std::lower_bound(overlapPairs.begin(), overlapPairs.end(), h.key,
                                  [](const ContactPair& p, uint64_t k) { return p.key < k; });
        if (o != overlapPairs.end() && o->key == h.key) {
            if (any) MergeInto(out, *o);
            else out = *o;
            any = true;
        }
    }
    if (any) {
        out.firstContact = first;
        out.contactCount = static_cast<uint32_t>(store.size()) - first;
    }
    return any;
}

// Box2D makes no contacts between two non-dynamic bodies; a trigger on one
// still has to see the other. A sweep over the x extents of the non-dynamic
// fixtures finds the candidates; the exact overlap test decides.
void WorldState::OverlapPass() {
    // Last step's pairs and this step's are looked at again after every step.
    for (const ContactPair& p : overlapPairs) changed.push_back({p.key, p.a, p.b});
    overlapPairs.clear();
    sweep.clear();
    if (nonDynamicVersion != shapeVersion) {
        nonDynamicVersion = shapeVersion;
        nonDynamic.clear();
        for (ColliderLink* l : colliders)
            if (l->sound && l->body->GetType() != b2_dynamicBody && l->body->IsEnabled()) nonDynamic.push_back(l);
    }
    bool anyTrigger = false;
    for (ColliderLink* l : nonDynamic) {
        bool trigger = l->owner->isTrigger();
        anyTrigger = anyTrigger || trigger;
        for (b2Fixture* f : l->fixtures) {
            SweepEntry e{{}, f, l, trigger};
            f->GetShape()->ComputeAABB(&e.box, l->body->GetTransform(), 0);
            sweep.push_back(e);
        }
    }
    if (!anyTrigger) return;
    std::sort(sweep.begin(), sweep.end(),
              [](const SweepEntry& x, const SweepEntry& y) { return x.box.lowerBound.x < y.box.lowerBound.x; });
    for (size_t i = 0; i < sweep.size(); ++i) {
        const SweepEntry& a = sweep[i];
        for (size_t j = i + 1; j < sweep.size() && sweep[j].box.lowerBound.x <= a.box.upperBound.x; ++j) {
            const SweepEntry& b = sweep[j];
            if (!(a.trigger || b.trigger) || a.link == b.link || a.link->body == b.link->body) continue;
            if (b.box.lowerBound.y > a.box.upperBound.y || a.box.lowerBound.y > b.box.upperBound.y) continue;
            if (!filter.ShouldCollide(a.fixture, b.fixture) || !FixturesOverlap(*a.fixture, *b.fixture)) continue;
            overlapPairs.push_back(MakePair(*a.link, *b.link, true));
            overlapPairs.back().quiet = !HasReceivers(*a.link) && !HasReceivers(*b.link);
        }
    }
    std::stable_sort(overlapPairs.begin(), overlapPairs.end(),
                     [](const ContactPair& x, const ContactPair& y) { return x.key < y.key; });
    size_t w = 0;
    for (size_t i = 0; i < overlapPairs.size(); ++i) {
        if (w > 0 && overlapPairs[w - 1].key == overlapPairs[i].key) {
            MergeInto(overlapPairs[w - 1], overlapPairs[i]);
            continue;
        }
        overlapPairs[w++] = overlapPairs[i];
    }
    overlapPairs.resize(w);
    for (const ContactPair& p : overlapPairs) changed.push_back({p.key, p.a, p.b});
}

void WorldState::SettlePairs() {
    for (auto& [contact, enabled] : passingContacts) {
        if (contact->IsEnabled() == enabled) continue;
        enabled = !enabled;
        NoteChange(*contact);
    }
    if (!receiverChanges.empty()) {
        std::sort(receiverChanges.begin(), receiverChanges.end());
        for (const ContactPair& p : pairs)
            if (!p.gone && (std::binary_search(receiverChanges.begin(), receiverChanges.end(), p.a.Id()) ||
                            std::binary_search(receiverChanges.begin(), receiverChanges.end(), p.b.Id())))
                changed.push_back({p.key, p.a, p.b});
        receiverChanges.clear();
    }
    if (changed.empty() && loudPairs == 0 && gonePairs == 0) return;
    std::sort(changed.begin(), changed.end(), [](const PairHandle& x, const PairHandle& y) { return x.key < y.key; });
    changed.erase(std::unique(changed.begin(), changed.end(),
                              [](const PairHandle& x, const PairHandle& y) { return x.key == y.key; }),
                  changed.end());
    // A pair nothing changed about stays as it is, a trigger pair telling its
    // stay; the others are built again from their contacts (a collision's
    // points move every step), in key order with the changed ones.
    auto& next = sortedPairs;
    next.clear();
    storeSide ^= 1;
    contactStore[storeSide].clear();
    bool membershipChanged = false;
    loudPairs = 0;
    size_t i = 0, j = 0;
    ContactPair cur;
    PairHandle h;
    for (;;) {
        // A gone pair has had its exit; it leaves without another word.
        for (; i < pairs.size() && pairs[i].gone; ++i) membershipChanged = true;
        if (i >= pairs.size() && j >= changed.size()) break;
        const bool oldFirst = j >= changed.size() || (i < pairs.size() && pairs[i].key < changed[j].key);
        if (oldFirst && (pairs[i].quiet || pairs[i].trigger)) {
            if (!pairs[i].quiet) {
                queue.push_back({ContactPhase::Stay, pairs[i]});
                ++loudPairs;
            }
            next.push_back(pairs[i++]);
            continue;
        }
        if (oldFirst) h = {pairs[i].key, pairs[i].a, pairs[i].b};
        else h = changed[j++];
        const bool had = i < pairs.size() && pairs[i].key == h.key;
        const bool has = BuildPair(h, oldFirst ? &pairs[i] : nullptr, cur);
        if (had && !has) {
            queue.push_back({ContactPhase::Exit, pairs[i]});
        } else if (!had && has) {
            queue.push_back({ContactPhase::Enter, cur});
        } else if (had && pairs[i].trigger != cur.trigger) {
            // A collider turned trigger (or back): the old kind of contact ends, the new begins.
            queue.push_back({ContactPhase::Exit, pairs[i]});
            queue.push_back({ContactPhase::Enter, cur});
        } else if (had) {
            queue.push_back({ContactPhase::Stay, cur});
        }
        membershipChanged = membershipChanged || had != has;
        if (had) ++i;
        if (!has) continue;
        next.push_back(cur);
        loudPairs += !cur.quiet;
    }
    changed.clear();
    pairs.swap(next);
    gonePairs = 0;
    if (membershipChanged) pairsIndexStale = true;
}

std::span<const std::pair<int, uint32_t>> WorldState::PairsOf(int id) {
    if (pairsIndexStale) {
        pairsByCollider.clear();
        for (uint32_t i = 0; i < pairs.size(); ++i) {
            pairsByCollider.emplace_back(pairs[i].a.Id(), i);
            pairsByCollider.emplace_back(pairs[i].b.Id(), i);
        }
        std::sort(pairsByCollider.begin(), pairsByCollider.end());
        pairsIndexStale = false;
    }
    const auto lo = std::lower_bound(pairsByCollider.begin(), pairsByCollider.end(), std::pair<int, uint32_t>{id, 0});
    auto hi = lo;
    while (hi != pairsByCollider.end() && hi->first == id) ++hi;
    return {lo, hi};
}

// Costs the collider's own pairs: they are marked gone where they stand, in
// pair order, and leave the list at the next settle.
void WorldState::ExitPairsOf(const Collider2D& c) {
    bool any = false;
    for (const auto& [self, index] : PairsOf(c.GetInstanceID())) {
        ContactPair& p = pairs[index];
        if (p.gone) continue;
        queue.push_back({ContactPhase::Exit, p});
        p.gone = true;
        ++gonePairs;
        any = true;
    }
    if (any) Dispatch();
}

const ContactPair* WorldState::FindPair(int idA, int idB) const {
    uint64_t key = PairKey(idA, idB);
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                               [](const ContactPair& p, uint64_t k) { return p.key < k; });
    return (it != pairs.end() && it->key == key && !it->gone) ? &*it : nullptr;
}

bool WorldState::Touching(int idA, int idB) const { return FindPair(idA, idB) != nullptr; }

namespace {

Vec2 VelocityOf(const Collider2D& c) {
    RigidBody2D* rb = c.attachedRigidbody();
    return rb ? rb->velocity() : Vec2{};
}

Collision2D MakeCollision(const ContactPair& p, Collider2D& self, Collider2D& other, bool selfIsA) {
    Collision2D col;
    col.collider = &other;
    col.otherCollider = &self;
    col.rigidbody = other.attachedRigidbody();
    col.otherRigidbody = self.attachedRigidbody();
    col.relativeVelocity = VelocityOf(other) - VelocityOf(self);
    col.contactCount = p.pointCount;
    Vec2 towardSelf = selfIsA ? -p.normal : p.normal;
    for (int i = 0; i < p.pointCount; ++i) {
        ContactPoint2D& cp = col.contacts[i];
        cp.point = p.points[i];
        cp.normal = towardSelf;
        cp.separation = p.separation[i];
        cp.normalImpulse = p.impulse[i];
        cp.collider = &self;
        cp.otherCollider = &other;
    }
    return col;
}

bool Dying(const Collider2D& c) { return c.IsDestroyed() || !c.gameObject() || c.gameObject()->IsDestroyed(); }

// Delivers one side of an event to every component of the receiver's object.
void Deliver(const ContactEvent& e, Collider2D& self, Collider2D& other, bool selfIsA) {
    SceneObject* obj = self.gameObject();
    if (self.IsDestroyed() || !obj || obj->IsDestroyed() || !obj->activeInHierarchy()) return;
    Engine& engine = Engine::Current();
    Collision2D col;
    if (!e.pair.trigger) col = MakeCollision(e.pair, self, other, selfIsA);
    const auto& comps = obj->components();
    const StepBit hears = e.pair.trigger ? kTriggerCallbacksBit : kCollisionCallbacksBit;
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->Defines(hears) || c->IsDestroyed() || obj->IsDestroyed()) continue;
        engine.Guard(c, "contact callback", [&] {
            if (e.pair.trigger) {
                if (e.phase == ContactPhase::Enter) c->TriggerEntered(other);
                else if (e.phase == ContactPhase::Stay) c->TriggerStayed(other);
                else c->TriggerExited(other);
            } else {
                if (e.phase == ContactPhase::Enter) c->CollisionEntered(col);
                else if (e.phase == ContactPhase::Stay) c->CollisionStayed(col);
                else c->CollisionExited(col);
            }
        });
    }
}

}  // namespace

void WorldState::Dispatch() {
    if (dispatching || queue.empty()) return;
    dispatching = true;
    Engine& engine = Engine::Current();
    engine.EnterPhysicsCallback();
    while (queueCursor < queue.size()) {
        ContactEvent e = queue[queueCursor++];
        Collider2D* a = e.pair.a.GetEvenIfDestroyed();
        Collider2D* b = e.pair.b.GetEvenIfDestroyed();
        if (!a || !b) continue;
        // A collider that left the world during this dispatch has had its exit queued.
        // A destroyed collider gets no more enters or stays; its exit comes when it is freed.
        if (e.phase != ContactPhase::Exit && (!a->InWorld() || !b->InWorld() || Dying(*a) || Dying(*b))) continue;
        // Objects with nothing but physics components have no one to tell.
        if (e.pair.quiet) continue;
        if (e.phase == ContactPhase::Exit || HasReceivers(*a->m_link.p)) Deliver(e, *a, *b, true);
        if (e.phase == ContactPhase::Exit || HasReceivers(*b->m_link.p)) Deliver(e, *b, *a, false);
    }
    queue.clear();
    queueCursor = 0;
    engine.LeavePhysicsCallback();
    dispatching = false;
}

}  // namespace sky::detail
