// Entering and leaving the states. To start an animator state is to play it
// from its beginning even when it already plays; to play it keeps it running.
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/combat/enemy.h"
#include "game/enemies/janedoe/jane_doe.h"
#include "game/team/gamemanager.h"

namespace {

sky::SceneObject* FieldHero() {
    gamemanager* manager = gamemanager::instance.Get();
    return manager ? manager->player.Get() : nullptr;
}

// A whole number 0-1, both ends included: an even chance.
bool CoinFlip() { return sky::Random::RangeInclusive(0, 1) == 1; }

}  // namespace

void JaneDoe::EnterState() {
    Enemy* body = Body();
    if (!body) return;
    switch (currentstate) {
        case State::Idle:
            body->stiffness = 0;
            FaceToTarget(-1);
            timer = 0;
            Play(kIdleAnim);
            break;
        case State::Walk: Play(kWalkAnim); break;
        case State::AttackComboOne: EnterComboOne(); break;
        case State::AttackComboTwo: break;
        case State::AttackCharge:
            FaceToTarget(-1);
            timer = 0;
            Play(kWindUpAnim);
            break;
        case State::Attack1: EnterCountedAttack(kSlashAnim); break;
        case State::Attack2: EnterCountedAttack(CoinFlip() ? kSlash4Anim : kSlash3Anim); break;
        case State::Attack3: EnterCountedAttack(kSpinAnim); break;
        case State::Attack4: EnterCounter(); break;
        case State::AttackDash:
            timer = 0;
            Start(kLungeAnim);
            break;
        case State::AttackSpin: EnterSpin(); break;
        case State::GetHurt: EnterHurt(); break;
        case State::AttackStab: EnterCountedAttack(kStabAnim); break;
        case State::AttackStab2: EnterStab2(); break;
        case State::AttackUltCharge: EnterUltCharge(); break;
        case State::Taunt:
            FaceToTarget(-1);
            timer = 0;
            Play(kTauntAnim);
            trigger = false;
            break;
        case State::Dash: EnterDash(); break;
    }
}

void JaneDoe::ExitState() {
    Enemy* body = Body();
    if (!body) return;
    switch (currentstate) {
        case State::Attack1:
            if (Distance() < kFollowUpDistance) AddAnim(CoinFlip() ? State::Attack2 : State::AttackSpin);
            break;
        case State::Dash:
            // The warning opens as she comes out of the dash, while she is still untouchable.
            body->ParryWarning(kDashWarning);
            body->isInvincible = false;
            break;
        case State::Attack4:
        case State::GetHurt:
        case State::Taunt: body->isInvincible = false; break;
        default: break;
    }
}

// The tenth attack turns the combo into the ultimate; otherwise a charge into
// Attack2, or into the dash and Attack1.
void JaneDoe::EnterComboOne() {
    if (count >= kUltimateCount) {
        count = 0;
        ChangeState(State::AttackUltCharge);
        return;
    }
    FaceToTarget(-1);
    timer = 0;
    if (CoinFlip()) {
        AddAnim(State::Attack2);
    } else {
        AddAnim(State::AttackDash);
        AddAnim(State::Attack1);
    }
    ChangeState(State::AttackCharge);
}

void JaneDoe::EnterCountedAttack(const char* animState) {
    count += 1;
    FaceToTarget(-1);
    timer = 0;
    Start(animState);
}

// The counter: she appears on the hero in a flash, untouchable until it ends.
void JaneDoe::EnterCounter() {
    Enemy* body = Body();
    PlayEffect(kCounterEffect);
    count += 1;
    sky::SceneObject* hero = FieldHero();
    if (hero) {
        const sky::Vec3 at = hero->transform()->position();
        body->tp = {at.x, at.y};
    }
    FaceToTarget(-1);
    if (hero) transform()->SetPosition({body->tp.x, body->tp.y, transform()->position().z});
    timer = 0;
    Start(kStrikeAnim);
    body->isInvincible = true;
    AddAnim(State::AttackCharge);
    AddAnim(CoinFlip() ? State::Attack2 : State::AttackStab);
}

void JaneDoe::EnterSpin() {
    PlayVoice(5);
    count += 1;
    timer = 0;
    Play(kWindUpAnim);
    AddAnim(State::Attack1);
}

void JaneDoe::EnterHurt() {
    Enemy* body = Body();
    PlayVoice(6);
    FaceToTarget(-1);
    timer = 0;
    body->isInvincible = false;
    body->Force = 0;
    body->WalkForce = 0;
    Start(kHurtAnim);
}

// The ultimate's stabs start past the stab's warning.
void JaneDoe::EnterStab2() {
    FaceToTarget(-1);
    timer = 0;
    Body()->camerashake(4);
    Start(kStabAnim, kStab2StartTime);
}

void JaneDoe::EnterUltCharge() {
    FaceToTarget(-1);
    timer = 0;
    Start(kChargeAnim);
    pendinganim.clear();
    for (int i = 0; i < kUltimateStabs; ++i) AddAnim(State::AttackStab2);
    AddAnim(State::Attack2);
}

void JaneDoe::EnterDash() {
    FaceToTarget(-1);
    // A whole number 0-1, both ends included: 0 gives the stab.
    if (sky::Random::RangeInclusive(0, 1) == 0) {
        AddAnim(State::AttackStab);
    } else {
        AddAnim(State::AttackDash);
        AddAnim(State::Attack1);
    }
    Play(kDashAnim);
    Body()->isInvincible = true;
}
