/*
 * Keeps a creature's buffs as a flat list keyed by source, ID and stat. Apply adds or overwrites
 * an entry, Tick counts it down and drops it, and Sum and Product fold the live entries of one
 * stat into a single number. Callers choose the fold that suits the stat.
 */
#include "game/combat/creature_buffs.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

void CreatureBuffCollection::Apply(sky::Object* source, const std::string& id, CreatureBuffStat stat, float value,
                                   float duration) {
    // The checks come before any change, so a throwing call leaves the list as it was. They apply
    // to a zero duration too.
    if (id.empty()) throw std::invalid_argument("Buff ID cannot be empty.");
    if (!std::isfinite(value) || !std::isfinite(duration))
        throw std::invalid_argument("Buff value/duration must be finite.");
    // Zero means remove, not expire on the next Tick.
    if (duration == 0) {
        Remove(source, id, stat);
        return;
    }
    Entry* e = FindMutable(IdOf(source), id, stat);
    if (!e) {
        // Notes whether a source was given, so Tick can tell a buff that never had one from a buff
        // whose source has died.
        entries.push_back(Entry{sky::Ref<sky::Object>(source), id, stat, 0, 0, source != nullptr});
        e = &entries.back();
    }
    e->value = value;  // overwritten, never added
    // Any negative duration becomes -1, which Tick never counts down. Applying again restarts the
    // time: 5 seconds over 2 left gives 5, not 7.
    e->remaining = duration < 0 ? -1.0f : duration;
}

void CreatureBuffCollection::Remove(sky::Object* source, const std::string& id, CreatureBuffStat stat) {
    int sid = IdOf(source);
    std::erase_if(entries, [&](const Entry& e) { return e.source.Id() == sid && e.id == id && e.stat == stat; });
}

// Removes this source's entries whatever their ID or stat; a null source matches the entries
// applied without one.
void CreatureBuffCollection::RemoveSource(sky::Object* source) {
    int sid = IdOf(source);
    std::erase_if(entries, [&](const Entry& e) { return e.source.Id() == sid; });
}

CreatureBuffCollection::Entry* CreatureBuffCollection::FindMutable(int sourceId, const std::string& id,
                                                                   CreatureBuffStat stat) {
    for (Entry& e : entries)
        if (e.source.Id() == sourceId && e.id == id && e.stat == stat) return &e;
    return nullptr;
}

const CreatureBuffCollection::Entry* CreatureBuffCollection::Find(sky::Object* source, const std::string& id,
                                                                  CreatureBuffStat stat) const {
    return const_cast<CreatureBuffCollection*>(this)->FindMutable(IdOf(source), id, stat);
}

float CreatureBuffCollection::Value(sky::Object* source, const std::string& id, CreatureBuffStat stat,
                                    float fallback) const {
    const Entry* e = Find(source, id, stat);
    return e ? e->value : fallback;
}

// A missing buff gives 0 and one without a time limit gives -1, so test for a negative value
// before treating the result as seconds.
float CreatureBuffCollection::Remaining(sky::Object* source, const std::string& id, CreatureBuffStat stat) const {
    const Entry* e = Find(source, id, stat);
    return e ? e->remaining : 0.0f;
}

float CreatureBuffCollection::Sum(CreatureBuffStat stat) const {
    float sum = 0;
    for (const Entry& e : entries)
        if (e.stat == stat && e.Live()) sum += e.value;
    return sum;
}

// Starts at 1, the neutral factor when nothing matches. Factors of 1.5 and 0.5 give 0.75. Negative
// values count as 0, so two of them can't multiply into a positive factor.
float CreatureBuffCollection::Product(CreatureBuffStat stat) const {
    float product = 1;
    for (const Entry& e : entries)
        if (e.stat == stat && e.Live()) product *= std::max(0.0f, e.value);
    return product;
}

void CreatureBuffCollection::Tick(float deltaTime) {
    // Refuses zero, negative, NaN and infinite steps; entries of dead sources therefore also wait
    // for the next valid step.
    if (!(deltaTime > 0) || !std::isfinite(deltaTime)) return;
    // Goes backwards, so erasing an entry shifts only those already visited.
    for (size_t i = entries.size(); i-- > 0;) {
        Entry& e = entries[i];
        bool expired = e.hasSource && !e.source.Alive();
        if (!expired && e.remaining >= 0) {
            // Clamping to exactly 0 makes the equality test below reliable: 0.3 left minus a step
            // of 0.5 gives 0 and expires, and never turns into a negative, unlimited time.
            e.remaining = std::max(0.0f, e.remaining - deltaTime);
            expired = e.remaining == 0;
        }
        if (expired) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
