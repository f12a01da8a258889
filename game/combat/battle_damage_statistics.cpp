/*
 * Credits health damage to the hero team and turns it into totals and damage per second. Record
 * filters each hit, finds the team member behind it and adds to that member's entry, which
 * CaptureTeam creates when needed. FinalizeBattle fixes the duration and closes the ledger; after
 * that Record and CaptureTeam change nothing. Entries are matched by instance ID.
 */
#include "game/combat/battle_damage_statistics.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/transform.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/team/player_script.h"
#include "game/ui/hero_info.h"

namespace {

// True for an empty string as well. The unsigned char matters: isspace is undefined for negative
// values, which the bytes of Chinese names can be where char is signed.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string Trim(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    // base() turns the reverse iterator into the position just after the last non-space character,
    // so only the tail is erased.
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// Climbs from the source, so a hit from a child object counts for the team member above it.
bool IsSelfOrAncestor(const sky::SceneObject& slot, const sky::SceneObject& source) {
    for (sky::Transform* t = source.transform(); t; t = t->parent())
        if (t->gameObject() == &slot) return true;
    return false;
}

}  // namespace

// The first capture wins. Values are clamped to 0 to 3, so 7 is stored as 3, and even a negative
// input is stored as 0 and ends capturing.
void BattleDamageStatistics::CaptureDifficulty(int value) {
    if (difficulty >= 0) return;
    difficulty = std::clamp(value, 0, 3);
}

// Only adds: a member that later leaves the team keeps its entry and damage, and the name stays as
// it was at capture.
void BattleDamageStatistics::CaptureTeam(const TeamList* team) {
    if (!team || finalized) return;
    for (const auto& slot : *team) {
        sky::SceneObject* member = slot.Get();
        if (!member) continue;
        int id = member->GetInstanceID();
        bool known = std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.instanceId == id; });
        if (!known) entries.push_back({member, id, CharacterName(member), 0.0});
    }
}

std::string BattleDamageStatistics::CharacterName(const sky::SceneObject* character) {
    if (!character) return "未知角色";
    std::string name;
    if (HeroInfoPtr info = PlayerScript::InfoOf(*character)) {
        // A blank Id falls back to the info's name.
        name = !info->Id.empty() && !IsBlank(info->Id) ? info->Id : info->name;
    } else {
        name = character->name();
        const std::string clone = "(Clone)";
        // Removes each copy marker, so "Bird(Clone)(Clone)" becomes "Bird". Every pass shortens
        // the string, so the loop ends.
        for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone)) name.erase(at, clone.size());
        name = Trim(name);
    }
    return name == "原装知更鸟" ? "知更鸟" : name;
}

// Damage counts only from a source the team owns against an Enemy target; anything else is dropped
// without a message.
void BattleDamageStatistics::Record(Mainbehavier* source, Mainbehavier* target, float healthDamage,
                                    const TeamList* team) {
    if (finalized || !source || !target || !team) return;
    if (target->team != Mainbehavier::Team::Enemy) return;
    // Written as a negated comparison so that NaN is refused along with zero and negative damage;
    // isfinite then refuses infinity.
    if (!(healthDamage > 0) || !std::isfinite(healthDamage) || source == target) return;
    // Comes before the team search, so a summon outside the hero's hierarchy still earns credit
    // for its owner.
    if (CombatHooks::SummonOwner)
        if (Mainbehavier* owner = CombatHooks::SummonOwner(*source)) source = owner;
    const sky::SceneObject* credited = nullptr;
    for (const auto& slot : *team) {
        const sky::SceneObject* member = slot.Get();
        if (member && IsSelfOrAncestor(*member, *source->gameObject())) {
            credited = member;
            break;
        }
    }
    if (!credited) return;
    // Ensures that the credited member has an entry before the loop below looks for it.
    CaptureTeam(team);
    for (Entry& e : entries)
        if (e.instanceId == credited->GetInstanceID()) e.damage += healthDamage;
}

double BattleDamageStatistics::GetDamage(const sky::SceneObject* character) const {
    if (!character) return 0;
    for (const Entry& e : entries)
        if (e.instanceId == character->GetInstanceID()) return e.damage;
    return 0;
}

// Gives 0 until FinalizeBattle stores a positive duration, which also avoids dividing by zero.
double BattleDamageStatistics::GetDps(const sky::SceneObject* character) const {
    return elapsedSeconds > 0 ? GetDamage(character) / elapsedSeconds : 0.0;
}

// Runs once; later calls can't change the time. The difficulty passed here counts only if none was
// captured earlier.
void BattleDamageStatistics::FinalizeBattle(float seconds, int currentDifficulty) {
    if (finalized) return;
    CaptureDifficulty(currentDifficulty);
    elapsedSeconds = std::max(0.0f, seconds);
    finalized = true;
}

// Rows keep the order in which members were first captured. 360 damage over 90 seconds gives a Dps
// of 4.
std::vector<BattleDamageStatistics::CharacterResult> BattleDamageStatistics::Results() const {
    std::vector<CharacterResult> out;
    out.reserve(entries.size());
    for (const Entry& e : entries)
        out.emplace_back(e.displayName, e.damage, elapsedSeconds > 0 ? e.damage / elapsedSeconds : 0.0);
    return out;
}
