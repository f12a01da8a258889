#pragma once
// Each combatant's table of buffs: numeric changes to eight stats, keyed by who
// applied them, an id text and the stat, each with the seconds it has left.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

enum class CreatureBuffStat {
    AttackFlat = 0,
    AttackPercent = 1,
    AttackMultiplier = 2,
    OutgoingDamageBonus = 3,
    IncomingDamageMultiplier = 4,
    Vulnerability = 5,
    SnapshotDamageMultiplier = 6,
    PyroDamageBonus = 7,
};

class CreatureBuffCollection {
public:
    struct Entry {
        sky::Ref<sky::Object> source;
        std::string id;
        CreatureBuffStat stat = CreatureBuffStat::AttackFlat;
        float value = 0;
        float remaining = 0;  // -1: permanent
        bool hasSource = false;
        // No source, or a source that still exists.
        bool Live() const { return !hasSource || source.Alive(); }
    };

    std::vector<Entry> entries;  // in the order first applied

    // Throws std::invalid_argument for an empty id or a value or duration that is
    // not finite. Duration 0 removes the entry; a negative one makes it permanent.
    void Apply(sky::Object* source, const std::string& id, CreatureBuffStat stat, float value, float duration);
    void Remove(sky::Object* source, const std::string& id, CreatureBuffStat stat);
    void RemoveSource(sky::Object* source);
    void Clear() { entries.clear(); }
    // Sources are compared by identity, so a destroyed source still finds its entries.
    const Entry* Find(sky::Object* source, const std::string& id, CreatureBuffStat stat) const;
    float Value(sky::Object* source, const std::string& id, CreatureBuffStat stat, float fallback) const;
    float Remaining(sky::Object* source, const std::string& id, CreatureBuffStat stat) const;
    float Sum(CreatureBuffStat stat) const;
    float Product(CreatureBuffStat stat) const;
    void Tick(float deltaTime);
    int Count() const { return static_cast<int>(entries.size()); }

private:
    static int IdOf(sky::Object* source) { return source ? source->GetInstanceID() : 0; }
    Entry* FindMutable(int sourceId, const std::string& id, CreatureBuffStat stat);
};
