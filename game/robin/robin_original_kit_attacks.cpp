// 知更鸟原: the two alternating ground attacks, the air volley, the attack
// sound and the dove volley.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/robin/dove_bullet.h"
#include "game/robin/robin_combat_feedback.h"
#include "game/robin/robin_original_kit.h"
#include "game/robin/robin_recorded_audio.h"
#include "game/robin/robin_skill_kit.h"
#include "game/team/controlable.h"
#include "game/team/team_combat_context.h"

namespace {
// Turns attack presses into dove volleys. A ground press picks one of two swings and enters the
// Attack state, whose update releases the volley on a timer; the second swing's clip can release
// it as well, and a shared flag keeps it to one volley per swing. An air press skips the state and
// fires at once, limited by its own cooldown. Both paths, like concerto strikes, end in
// SpawnDoveBullet, which aims, splits the damage and launches the doves.
constexpr float kDegreesToRadians = 3.14159265f / 180;
constexpr float kShortestAim = 0.01f;

sky::Vec2 Turned(sky::Vec2 v, float degrees) {
    const float r = degrees * kDegreesToRadians, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void 知更鸟原::BeginNormalAttack() {
    const Controlable* body = maincode.Get();
    if (body->OnGround && !hovering) {
        // Set before the state change because EnterAttack and UpdateAttack read it. With the 1 s
        // window, a swing ending at 10.0 makes a press at 10.8 take nextAttackIndex, while one at
        // 11.2 restarts at 0.
        attackIndex = sky::Time::GameTime() - lastAttackEndTime <= attackComboWindow ? nextAttackIndex : 0;
        ChangeState(State::Attack);
        return;
    }
    const float now = sky::Time::GameTime();
    if (!InputAllowed() || now < nextAirAttackTime) return;
    nextAirAttackTime = now + attackDuration;
    ++tally.airVolleys;
    PlayAttackSound();
    SpawnDoveBullet(Facing(), normalAttackMultiplier, false);
    if (attackRequested) attackRequested();
}

void 知更鸟原::EnterAttack() {
    StopHorizontalMotion();
    soundWaveReleased = secondWaveReleased = queuedAttack = false;
    if (attackIndex == 1) {
        ++tally.secondAttacks;
        Play(secondAttackAnimation);
    } else {
        ++tally.firstAttacks;
        Play(attackAnimation);
    }
    if (attackRequested) attackRequested();
}

void 知更鸟原::UpdateAttack() {
    maincode.Get()->WalkForce = 0;
    if (CheckDash()) return;
    if (attackPressed) queuedAttack = true;
    // Runs before the duration check, so a long frame that passes both times still releases the
    // volley before the swing ends.
    if (timer >= soundWaveReleaseTime) FireSoundWave();
    if (timer < (attackIndex == 1 ? secondAttackDuration : attackDuration)) return;
    nextAttackIndex = 1 - std::clamp(attackIndex, 0, 1);
    lastAttackEndTime = sky::Time::GameTime();
    // Copied first, so the press survives whatever leaving the state does to the member;
    // EnterAttack clears it for the next swing.
    const bool queued = queuedAttack;
    ReturnToIdle();
    if (queued) BeginNormalAttack();
}

void 知更鸟原::FireSoundWave() {
    if (currentState != State::Attack || soundWaveReleased || !CanResolveDeferredAction()) return;
    ReleaseVolley();
}

// The clip's own release in the second attack; the timed one may have gone first.
void 知更鸟原::FireSecondSoundWave() {
    if (currentState != State::Attack || attackIndex != 1 || secondWaveReleased) return;
    // Marked even when the timed release went first, so a repeated clip call does nothing.
    secondWaveReleased = true;
    if (soundWaveReleased || !CanResolveDeferredAction()) return;
    ReleaseVolley();
}

void 知更鸟原::ReleaseVolley() {
    // Raised before the check below: a volley refused there stays spent until EnterAttack clears
    // the flag.
    soundWaveReleased = true;
    PlayAttackSound();
    if (!CanResolveDeferredAction()) return;
    SpawnDoveBullet(Facing(), attackIndex == 1 ? secondAttackMultiplier : normalAttackMultiplier, false);
}

void 知更鸟原::PlayAttackSound() {
    RobinCombatFeedback::WaterPiano();
    if (RobinRecordedAudio* cue = RobinRecordedAudio::CreateDetached())
        cue->Play(RobinRecordedAudio::Cue::NormalAttack, kCueIntro);
}

void 知更鸟原::SpawnDoveBullet(float facing, float multiplier, bool concertoStrike) {
    sky::SceneObject* dove = doveBulletTemplate.Get();
    Controlable* body = maincode.Get();
    if (!dove || !body) return;
    if (concertoStrike) PlayAttackSound();
    const sky::Vec3 at = transform()->position();
    Mainbehavier* target = TeamCombatContext::ResolveTarget(body, doveAimRange);
    const sky::Vec3 aim = target ? TeamCombatContext::AimPosition(target) : sky::Vec3{};
    // A target overrides the facing passed in, unless it is almost straight above or below, where
    // the sign would be unreliable.
    if (target && std::fabs(aim.x - at.x) > kShortestAim) facing = aim.x < at.x ? -1.0f : 1.0f;
    const sky::Vec3 origin{at.x + facing * doveSpawnOffset.x, at.y + doveSpawnOffset.y, at.z};
    float total = std::max(multiplier, 0.0f) * body->ATK() * doveDamageMultiplier;
    // The aura bonus joins after the multipliers, so neither scales it. At 100 ATK and multiplier
    // 1.2 without the aura, three doves carry 40 each.
    if (知更鸟技能机制* kit = skillKit.Get(); kit && kit->SkillAuraActive())
        total += body->ATK() * kit->resonanceBeamMultiplier;
    const int n = doveCount < 2 ? 1 : doveCount;
    const float each = total / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const float fi = static_cast<float>(i), half = static_cast<float>(n - 1) / 2;
        // Centres the stack on the origin: three doves start at -0.12, 0 and +0.12.
        const sky::Vec3 start{origin.x, origin.y + (fi - half) * kDoveStack, origin.z};
        sky::Vec2 direction{facing, 0};
        if (target) {
            const sky::Vec2 toAim{aim.x - start.x, aim.y - start.y};
            if (std::hypot(toAim.x, toAim.y) >= kShortestAim) direction = toAim;
        }
        // Fans the doves evenly about their aim: three at spread 24 turn by -24, 0 and +24
        // degrees. A lone dove skips this, as n - 1 would divide by zero.
        if (n >= 2) direction = Turned(direction, -doveSpread + 2 * doveSpread * fi / static_cast<float>(n - 1));
        sky::SceneObject* copy = sky::Instantiate(*dove, start);
        auto* bullet = copy ? copy->GetComponent<飞鸽子弹>() : nullptr;
        if (!bullet) continue;
        bullet->LaunchVolley(body, target, direction, each, body->Enemy);
        if (concertoStrike) bullet->MarkConcertoStrike();
        ++tally.doves;
    }
    ++tally.volleys;
}
