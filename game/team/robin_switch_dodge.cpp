/*
 * Judges a switch-in dodge by the distance between the hero on the field and the owner of the
 * current parry window, and plays the time effect that fits the verdict. The dodge itself is
 * started by whatever the kits registered in the link slot, which the combat hook reaches through
 * TryStart.
 */
#include "game/team/robin_switch_dodge.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/parry_property.h"
#include "game/team/player_script.h"

namespace {

bool WindowNear(const Mainbehavier& unit) {
    ParryProperty* window = ParryProperty::GetCurrentParryProperty();
    sky::Transform* attacker = window ? window->t.Get() : nullptr;
    // No open window, or one whose owner is gone, counts as not near.
    if (!attacker) return false;
    sky::Vec3 d = attacker->position() - unit.gameObject()->transform()->position();
    float range = RobinSwitchDodge::kPerfectDodgeRange;
    // Squares are compared, which spares the root: the limit is 8 * 8 = 64, inclusive. An offset
    // of (6, 5, 0) gives 61 and is near; (6, 6, 0) gives 72 and is not.
    return d.x * d.x + d.y * d.y + d.z * d.z <= range * range;
}

// A hero body answers with its own control flag (Controlable's isControlable);
// only a combatant without one falls back to the older heroes' flag.
bool Controllable(Mainbehavier& unit) {
    if (auto* script = dynamic_cast<PlayerScript*>(&unit))
        if (const bool* flag = script->BodyControlFlag()) return *flag;
    return unit.iscontrolable;
}

}  // namespace

bool RobinSwitchDodge::CheckPerfectDodge(Mainbehavier* unit) {
    if (!unit || !Controllable(*unit) || unit->health <= 0) return false;
    if (gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) return false;
    gamemanager* manager = gamemanager::instance.Get();
    if (!manager || manager->player.Get() != unit->gameObject()) return false;
    bool perfect = WindowNear(*unit);
    // Outside play, or with either effect link empty, the verdict is returned without touching
    // time.
    if (!sky::Time::IsPlaying() || !PlayBulletTime || !PlayRecoveringSlowMotion) return perfect;
    if (perfect) {
        PlayBulletTime(*unit);  // 0.15 scale, 0.15 s hold, 0.5 s recovery
        return true;
    }
    PlayRecoveringSlowMotion();  // 0.4 scale over 0.22 s unless a bullet time runs
    return false;
}

bool RobinSwitchDodge::TryStart(sky::SceneObject* actor) {
    if (!actor || !StartKitDodge) return false;
    return StartKitDodge(*actor);
}

void RobinSwitchDodge::ReleaseLegacyParryLock(Mainbehavier* unit) {
    if (!unit) return;
    // The body's own parry state goes first, then the shared combatant flags; a unit that is no
    // hero body gets only the second part.
    if (auto* body = dynamic_cast<PlayerScript*>(unit)) body->ReleaseParryFlags();
    unit->jumpable = unit->turnaroundable = unit->walkable = unit->attackable = unit->abilityable = true;
    unit->attacking = unit->parrying = false;
}

void RobinSwitchDodge::InstallCombatHooks() {
    // The object is looked up at each call, so the hook holds on to no hero.
    CombatHooks::TryStartSwitchDodge = [](Mainbehavier& m) { return TryStart(m.gameObject()); };
}
