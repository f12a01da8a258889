// Death, the delayed removal, and a hero's switch after its death.
#include "engine/core/engine.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/team/gamemanager.h"
#include "game/ui/element_ui.h"

namespace {
// Shorter than kRemovalDelay, so changecharacter runs at 1.0 s while the dead body still exists;
// removal follows at 1.5 s.
constexpr float kSwitchDelay = 1.0f;
constexpr float kRemovalDelay = 1.5f;
}  // namespace

// May run again for the same corpse: isdead lets FirstDeath schedule its work once, while the
// flags below are simply set again. The respawn and agent branches return before isdead is
// touched.
void Mainbehavier::HandleDeath() {
    if (respawn) {
        health = MaxHealth;
        ClearElementReactions();
        return;
    }
    if (isagent) {
        if (CombatHooks::AgentDead) CombatHooks::AgentDead(*this);
        return;
    }
    if (!isdead) FirstDeath();
    bool cinematic = CombatHooks::IsEnemyBody && CombatHooks::IsEnemyBody(*this) && CombatHooks::HasDefeatBrain &&
                     CombatHooks::HasDefeatBrain(*this) && CombatHooks::DefeatPlaying &&
                     CombatHooks::DefeatPlaying(*this);
    // While the defeat animation plays, the animator has to stay enabled and the dissolve has to
    // wait; FirstDeath has already cleared the control flags.
    if (cinematic) return;
    ai = attackable = jumpable = turnaroundable = abilityable = walkable = false;
    if (fade == 1) isdissolve = true;
    if (sky::Animator* a = anim.Get()) a->SetEnabled(false);
}

void Mainbehavier::FirstDeath() {
    if (team == Team::Player) {
        if (gamemanager* m = Gamemanager.Get()) m->changecharacterable = false;
        Invoke("changecharacter", kSwitchDelay);
    }
    if (Element1) {
        if (auto* icon = Element1->GetComponent<元素ui>()) icon->ReturnToPoor();
        if (Element2)
            if (auto* icon = Element2->GetComponent<元素ui>()) icon->ReturnToPoor();
    }
    ai = attackable = jumpable = turnaroundable = abilityable = walkable = false;
    isdead = true;
    bool defeatBrain = CombatHooks::IsEnemyBody && CombatHooks::IsEnemyBody(*this) && CombatHooks::HasDefeatBrain &&
                       CombatHooks::HasDefeatBrain(*this);
    // When a defeat animation starts, the timed removal is not scheduled here.
    if (defeatBrain && CombatHooks::TryPlayDefeat && CombatHooks::TryPlayDefeat(*this)) return;
    Invoke("DestroyEvent", kRemovalDelay);
}

void Mainbehavier::changecharacter() {
    gamemanager* m = Gamemanager.Get();
    // The player may have switched during the delay, so the change goes ahead only if this body is
    // still the controlled one.
    if (m && m->player.Id() == gameObject()->GetInstanceID()) m->changecharacter();
}

void Mainbehavier::DestroyEvent() {
    if (team == Team::Enemy && CombatHooks::RoomMapRunning && CombatHooks::RoomMapRunning()) {
        int coins = sky::Random::RangeInclusive(1, 7);
        // Each coin is credited singly so that it gets its own effect; a roll of 4 means four
        // credits of 1 and four effects.
        for (int i = 0; i < coins; ++i) {
            if (CombatHooks::AddRoomMoney) CombatHooks::AddRoomMoney(1);
            if (CombatHooks::PlayFX) CombatHooks::PlayFX(0, transform()->position());
        }
    }
    if (team == Team::Enemy && CombatHooks::IsBossBody && CombatHooks::IsBossBody(*this)) {
        // A boss's death takes down the Enemy-team combatants sharing its tag by zeroing their
        // health, before the summary is shown.
        for (sky::SceneObject* o : sky::FindAllWithTag(tag()))
            if (Mainbehavier* other = o->GetComponent<Mainbehavier>(); other && other->team == Team::Enemy)
                other->health = 0;
        if (gamemanager* m = Gamemanager.Get()) m->ShowBattleSummary();
    }
    Destroy();
}

void Mainbehavier::Destroy() { sky::Destroy(gameObject()); }
