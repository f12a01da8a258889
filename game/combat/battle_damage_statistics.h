/*
 * Declares the ledger and its two row types: Entry accumulates during the battle, and
 * CharacterResult is the plain copy handed out by Results.
 */
#pragma once
// The per-battle ledger of health damage dealt by each hero team member; the
// game manager owns it and the battle summary reads it.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class Mainbehavier;

class BattleDamageStatistics {
public:
    using TeamList = std::vector<sky::Ref<sky::SceneObject>>;

    // One row per instance ID. The ID and name are stored beside the reference, so the row can
    // still be matched and shown once the character is gone.
    struct Entry {
        sky::Ref<sky::SceneObject> character;
        int instanceId = 0;
        std::string displayName;
        // A double, so that many small float hits add up with little rounding loss.
        double damage = 0;
    };
    struct CharacterResult {
        std::string Name;
        double Damage = 0;
        double Dps = 0;
        CharacterResult(std::string name, double damage, double dps)
            : Name(std::move(name)), Damage(damage), Dps(dps) {}
    };

    std::vector<Entry> entries;
    bool finalized = false;
    // Stays 0 until FinalizeBattle; nothing here advances it during the fight.
    float elapsedSeconds = 0;
    int difficulty = -1;  // -1: not captured

    bool IsFinalized() const { return finalized; }
    float ElapsedSeconds() const { return elapsedSeconds; }
    // Reports an uncaptured difficulty as 0, so callers can't tell it from a captured 0; the field
    // itself can.
    int Difficulty() const { return difficulty < 0 ? 0 : difficulty; }
    void CaptureDifficulty(int value);
    void CaptureTeam(const TeamList* team);
    static std::string CharacterName(const sky::SceneObject* character);
    void Record(Mainbehavier* source, Mainbehavier* target, float healthDamage, const TeamList* team);
    double GetDamage(const sky::SceneObject* character) const;
    double GetDps(const sky::SceneObject* character) const;
    void FinalizeBattle(float seconds, int currentDifficulty);
    std::vector<CharacterResult> Results() const;
};
