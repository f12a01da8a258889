// What entering and leaving each state does.
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/creature_buffs.h"
#include "game/combat/enemy.h"
#include "game/enemies/flame_reaver/flame_reaver.h"

// Sets up and tears down whatever a state needs besides its per-frame work. Both switches read
// currentState, so StateExit has to run while the old state is still stored and StateEnter after
// the new one is. Entry clears the shared timers, then hands over to a helper that picks the clip,
// starts the attack and adjusts the attack tally. Charging, the entrance and the ultimates also
// borrow things such as the camera, gravity or invincibility, and the matching exit case gives
// them back.
void 盗火行者::StateEnter() {
    statetimer = 0;
    cd = 0;
    recoveryAttackStarted = false;
    switch (currentState) {
        case State::Idle:
        case State::Stay: Play(kIdleAnim); break;
        case State::Walk:
            ReleaseFocus();
            Play(kIdleAnim);
            break;
        case State::Attack: EnterCountedAttack(kAttack1Anim); break;
        case State::Attack2:
            Play(kSplit2Anim);
            StartAttack();
            break;
        case State::Attack3: EnterCountedAttack(kStabAnim); break;
        case State::Attack4:
        case State::Clone: break;
        case State::Dash: EnterDash(); break;
        case State::SplitAttack: EnterSplit(kSplit1Anim); break;
        case State::SplitAttack2: EnterSplit(kSplit2Anim); break;
        case State::SplitAttack3: EnterSplit(kUlt1Anim); break;
        case State::Charging: EnterCharging(); break;
        case State::GetStunk:
        case State::Staggered: EnterHurt(); break;
        case State::ULT: EnterUlt(); break;
        case State::ShowUp: EnterShowUp(); break;
        case State::ULT2: EnterUlt2(); break;
        case State::SingleCloneAttack: EnterSingleClone(); break;
    }
}

// Undoes what the entries of the same states took: a borrowed setting added to an entry needs its
// release here, or it outlasts the state. States in the default case hold nothing that must be
// returned.
void 盗火行者::StateExit() {
    Enemy* body = Body();
    switch (currentState) {
        case State::Charging:
            ReleaseFocus();
            destroycount = 0;
            following = false;
            HoldFloat(false);
            break;
        case State::ULT:
        case State::ULT2:
            if (body) {
                body->isInvincible = false;
                if (sky::RigidBody2D* rb = body->rb.Get()) rb->SetGravityScale(gravityscale);
            }
            break;
        case State::ShowUp:
            if (body) body->isInvincible = false;
            ReleaseFocus();
            break;
        default: break;
    }
}

void 盗火行者::EnterCountedAttack(const char* anim) {
    // The tally grows here, in the owner's first two splits and in the single-clone attack.
    // Attack2 leaves it alone, while a stun, the charge and both ultimates set it back to zero.
    ++attackcount;
    Play(anim);
    StartAttack();
}

// A clone sent into a split still swings, plays its clip and bursts; only the
// owner counts the first two splits (the third is the clones' ultimate strike).
void 盗火行者::EnterSplit(const char* anim) {
    if (!iscopy && currentState != State::SplitAttack3) ++attackcount;
    StartAttack();
    Play(anim);
    PlayEffect();
}

void 盗火行者::EnterDash() {
    StartAttack();
    const sky::Vec3 here = transform()->position();
    // The burst goes to the position read on entry, so it marks where the dash begins.
    PlayEffect(here.x, here.y);
    Play(kDashAnim);
}

// The stun stops the charge's float and starts an attack of its own that its
// recovery swing ends; a stagger only stops the body where it stands.
void 盗火行者::EnterHurt() {
    following = false;
    if (currentState == State::GetStunk) {
        StartAttack();
        attackcount = 0;
    } else if (Enemy* body = Body()) {
        body->WalkForce = 0;
    }
    Play(kGetHitAnim);
}

void 盗火行者::EnterUlt2() {
    count = 1;
    UltimateSetUp();
    attackcount = 0;
    Play(kUlt3Anim);
}

void 盗火行者::EnterCharging() {
    Enemy* body = Body();
    const sky::Vec3 here = transform()->position();
    // Keeps the spot where the charge began.
    tp2 = {here.x, here.y};
    const char* anim = kAttack4Anim;
    // Past half health the charge uses another clip and wipes the last ultimate's bonus: the buff
    // goes and the recycle tally restarts, so the next ultimate counts only splits recycled from
    // here on.
    if (halfhealth) {
        if (body) body->Buffs().Remove(this, kCopyAttackBuff, CreatureBuffStat::AttackFlat);
        recyclecount = 0;
        anim = kAttack2Anim;
    }
    StartAttack();
    attackcount = 0;
    // StateExit reverses the following flag, the float and the camera focus when the charge is
    // left.
    following = true;
    HoldFloat(true);
    Play(anim);
    FocusCamera();
}

// A copy joins the owner's ultimate stronger for every split it recycled;
// the bonus is permanent and a later ultimate overwrites it.
void 盗火行者::EnterUlt() {
    Enemy* body = Body();
    // With three recycled splits a copy gains 10 * 3 = 30 flat attack; with none the buff is
    // applied with 0. The owner gets no bonus and plays a different clip.
    if (iscopy) {
        if (body)
            body->Buffs().Apply(this, kCopyAttackBuff, CreatureBuffStat::AttackFlat,
                                10.0f * static_cast<float>(recyclecount), -1);
        Play(kUlt4Anim);
    } else {
        Play(kUlt2Anim);
    }
    // Turning is enabled before the facing is set and the direction is locked after it, so these
    // three lines must keep their order.
    turnaroundable = true;
    facetodirection();
    LockDirection();
    UltimateSetUp();
    attackcount = 0;
}

void 盗火行者::UltimateSetUp() {
    following = true;
    Enemy* body = Body();
    if (body) {
        body->isInvincible = true;
        if (sky::RigidBody2D* rb = body->rb.Get()) {
            // Gravity must be saved before it is zeroed, because StateExit writes the saved value
            // back. Saving afterwards would store 0 and leave the body weightless once the
            // ultimate ends.
            gravityscale = rb->gravityScale();
            rb->SetGravityScale(0);
        }
    }
    StartAttack();
}

// The boss rouses whatever carries the heroes' tag without being on their
// team, starts its music and takes the camera for its entrance.
void 盗火行者::EnterShowUp() {
    for (sky::SceneObject* o : sky::FindAllWithTag(kHeroTag)) {
        auto* combatant = o->GetComponent<Mainbehavier>();
        // Objects without a combatant component and members of the player's team are passed over;
        // the rest get their anger raised before being activated.
        if (!combatant || combatant->team == Mainbehavier::Team::Player) continue;
        combatant->anger = 100;
        o->SetActive(true);
    }
    if (sky::SceneObject* music = sky::FindObjectByName(kMusicSourceName))
        if (auto* source = music->GetComponent<sky::AudioSource>()) source->Play();
    // Lasts until StateExit leaves ShowUp, which also releases the camera.
    if (Enemy* body = Body()) body->isInvincible = true;
    StartAttack();
    Play(kShowUpAnim);
    FocusCamera();
}

void 盗火行者::EnterSingleClone() {
    ++attackcount;
    Enemy* body = Body();
    if (body) body->StopAttacking();
    HoldPosition();
    Play(kIdleAnim);
    const sky::Vec3 here = transform()->position();
    // The clone appears 67% of the way to the target point: from (0, 0) towards (10, 3) that is
    // (6.7, 2.01).
    const sky::Vec2 at{here.x + 0.67f * (tp.x - here.x), here.y + 0.67f * (tp.y - here.y)};
    singleAttackingClone = SummonClone(at.x, at.y);
    盗火行者* clone = singleAttackingClone.Get();
    // Without a clone the state has still been entered and counted; only the clone's setup is
    // skipped.
    if (!clone) return;
    if (Enemy* cloneBody = clone->Body()) {
        cloneBody->anger = kHeldAnger;
        cloneBody->Target = body ? body->Target : nullptr;
    }
    clone->tp = tp;
    clone->facetodirection();
    // The clone gets its target point and facing before it is sent into one of two splits, at even
    // odds.
    clone->SwitchState(sky::Random::Range(0.0f, 1.0f) < 0.5f ? State::SplitAttack : State::SplitAttack2);
}
