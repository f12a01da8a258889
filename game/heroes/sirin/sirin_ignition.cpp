// 西琳: the per-enemy status (marks, ignition build-up, burning stacks and the
// attribution that lets magic stacks raise the cap), the burn tick, the
// normal strikes' status, the trace projectile and the departure burst.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "game/heroes/sirin/sirin.h"
#include "game/heroes/sirin/sirin_pixel_fx.h"
#include "game/heroes/sirin/sirin_trace_bullet.h"
#include "game/team/controlable.h"

namespace {
using Element = Mainbehavier::Element;
constexpr float kBurnInterval = 0.5f, kBurnShare = 0.15f, kAttributionSeconds = 20;
constexpr int kBadgeCap = 15;
constexpr float kStepFourBurst = 4, kDepartureBurst = 2;
constexpr float kDetonationIgnition = 5, kDetonationHeal = 300, kDetonationEnergy = 300;
constexpr float kBlastScale = 0.6f;
constexpr int kBlastOrder = 38;
constexpr float kTraceAhead = 2;
}  // namespace

// Creates an empty entry on first use. TickIgnition removes it once the target is dead or gone.
西琳::EnemyStatus& 西琳::GetStatus(Mainbehavier* target) { return enemyStatus[sky::Ref<Mainbehavier>(target)]; }

// Unlike GetStatus this adds no entry, so it suits const callers and repeated polling. Null means
// the target has no status yet.
const 西琳::EnemyStatus* 西琳::FindStatus(const Mainbehavier* target) const {
    auto it = enemyStatus.find(sky::Ref<Mainbehavier>(const_cast<Mainbehavier*>(target)));
    return it == enemyStatus.end() ? nullptr : &it->second;
}

void 西琳::AddIgnition(Mainbehavier* target, float amount) {
    if (!target || target->health <= 0) return;
    const auto& immune = target->ImmuneElement;
    if (std::find(immune.begin(), immune.end(), Element::火) != immune.end()) return;
    EnemyStatus& s = GetStatus(target);
    s.Buildup += amount;
    // Whole thresholds become stacks and the rest is carried over: with a threshold of 5, a
    // build-up of 12 gives 2 stacks and leaves 2. A threshold of 0 or less gives no stacks.
    const int n = ignitionThreshold > 0 ? static_cast<int>(std::floor(s.Buildup / ignitionThreshold)) : 0;
    if (n <= 0) return;
    s.Buildup -= static_cast<float>(n) * ignitionThreshold;
    // Outside a running attribution a foe holds one stack; within it, 3 magic stacks allow 4. The
    // min below also cuts stacks gained under a higher cap, so 4 stacks fall to 1 if the cap is
    // now 1.
    const int cap = s.AttributionTime > 0 && !s.ExtraIgnitionStacksCleared ? magicStacks + 1 : 1;
    s.IgnitionStacks = std::min(cap, s.IgnitionStacks + n);
    // Each ignition restarts the full burn time. Build-up that stays below the threshold returned
    // earlier and does not prolong it.
    s.IgnitionTime = IgnitionDuration;
    BindIgnitionSource(target);
}

void 西琳::BindIgnitionSource(Mainbehavier* target) {
    if (!target || !Body()) return;
    // The target holds this callback and asks for the count when it needs it. It captures refs and
    // tests both, so it answers 0 once either side is gone, the target is dead or the burn is
    // over.
    target->BindSirinIgnition(
        [kit = sky::Ref<西琳>(this), who = sky::Ref<Mainbehavier>(target)]() -> int {
            const 西琳* k = kit.Get();
            const Mainbehavier* t = who.Get();
            if (!k || !t || t->health <= 0) return 0;
            const EnemyStatus* s = k->FindStatus(t);
            if (!s || s->IgnitionTime <= 0) return 0;
            // Only the reported number stops at 15; the burn tick uses the full stack count.
            return std::min(s->IgnitionStacks, kBadgeCap);
        },
        nullptr, nullptr);
}

// The ticks due are dealt before a run-out burn clears its stacks.
void 西琳::TickIgnition(float deltaTime) {
    if (enemyStatus.empty()) return;
    statusTargets.clear();
    // The keys are copied first, because the loop erases entries and the damage it deals may
    // change the map.
    for (const auto& [creature, status] : enemyStatus) statusTargets.push_back(creature);
    Controlable* body = Body();
    for (const sky::Ref<Mainbehavier>& ref : statusTargets) {
        Mainbehavier* target = ref.Get();
        if (!target || target->health <= 0) {
            enemyStatus.erase(ref);
            continue;
        }
        EnemyStatus& s = enemyStatus[ref];
        // Attribution runs down on every foe with an entry, burning or not, so it stands before
        // the burn test.
        s.AttributionTime = std::max(0.0f, s.AttributionTime - deltaTime);
        if (s.IgnitionTime <= 0) continue;
        s.IgnitionTime -= deltaTime;
        s.Tick += deltaTime;
        // A long step deals several ticks and keeps the rest: 1.2 s gives two ticks and leaves
        // 0.2. With 1000 attack and 2 stacks each tick is 1000 * 0.15 * 2 = 300.
        while (s.Tick >= kBurnInterval) {
            s.Tick -= kBurnInterval;
            ++tally.burnTicks;
            if (body) target->ApplyReactionDamage(body->ATK() * kBurnShare * s.IgnitionStacks, Element::点燃, body,
                                                  "西琳点燃");
            // The damage may remove the target, so the ref is tested before another tick and again
            // before the entry is written.
            if (!ref) break;
        }
        if (!ref) continue;
        if (s.IgnitionTime <= 0) {
            s.IgnitionStacks = 0;
            s.Tick = 0;
        }
    }
}

void 西琳::ApplyBurningAttribution() {
    const Controlable* body = Body();
    if (!body || body->Enemy.empty()) return;
    for (sky::SceneObject* o : sky::FindAllWithTag(body->Enemy)) {
        auto* creature = o->GetComponent<Mainbehavier>();
        if (!creature) continue;
        // Reaches only foes present at this call, and makes an entry even for those not yet
        // touched. One that appears later starts with a cap of one stack.
        EnemyStatus& s = GetStatus(creature);
        s.AttributionTime = kAttributionSeconds;
        s.ExtraIgnitionStacksCleared = false;
    }
}

void 西琳::ApplyNormalStatus(Mainbehavier* target, int step) {
    if (!target) return;
    PlayHitSpark(*target);
    // The first aerial hit marks its target and opens a link. airTraceOpened blocks further ones
    // until it is cleared, and a join that is already open is left alone.
    if (aerialAttack && !airTraceOpened && !joinReady) {
        GetStatus(target).Marked = true;
        airTraceOpened = true;
        OpenWeaponLink(false);
    }
    if (step < 3) return;
    Controlable* body = Body();
    // Step 3 marks, while later steps burst for four times her attack if the foe already burns.
    // The burn is tested before AddIgnition below, so a strike cannot profit from the burn it
    // lights itself.
    if (step == 3) {
        GetStatus(target).Marked = true;
    } else if (const EnemyStatus* s = FindStatus(target); s && s->IgnitionTime > 0 && body) {
        sky::Ref<Mainbehavier> kept(target);
        target->ApplyReactionDamage(body->ATK() * kStepFourBurst, Element::点燃, body, "西琳点燃");
        // The burst may have removed the target, in which case the pointer must not reach
        // AddIgnition.
        if (!kept) return;
    }
    AddIgnition(target, 3);
}

// The projectile goes to the closest foe, with a magic circle under it, or
// two units ahead of her without one.
void 西琳::StrikeTrace() {
    Controlable* body = Body();
    if (!traceEffectPrefab || !body) return;
    sky::SceneObject* anchor = body->FindClosestTarget();
    const sky::Vec3 at = anchor ? anchor->transform()->position()
                                : body->transform()->position() + sky::Vec3{Facing() * kTraceAhead, 0, 0};
    if (anchor) PlayMagicCircle(*anchor);
    sky::SceneObject* copy = sky::Instantiate(*traceEffectPrefab.Get(), at);
    auto* bullet = copy ? copy->GetComponent<SirinTraceBullet>() : nullptr;
    if (!bullet) return;
    // The projectile may still fly when she is gone, so its callbacks hold a ref and test it on
    // each call instead of capturing this.
    const sky::Ref<西琳> kit(this);
    bullet->Begin(
        body, tracePercent,
        [kit](Mainbehavier& t) {
            if (西琳* k = kit.Get()) k->ResolveTraceMark(&t);
        },
        nullptr,
        [kit](Mainbehavier& t) {
            const 西琳* k = kit.Get();
            if (!k || !k->Body()) return false;
            const EnemyStatus* s = k->FindStatus(&t);
            return s && s->Marked;
        });
}

void 西琳::ResolveTraceMark(Mainbehavier* target) {
    Controlable* body = Body();
    if (!body || !target) return;
    EnemyStatus& s = GetStatus(target);
    if (!s.Marked) return;
    // Cleared before the rewards, so one mark pays out once and a second hit returns above.
    s.Marked = false;
    ++tally.traceDetonations;
    SirinPixelFx::Spawn(blastFrames, HitFxPosition(target), kBlastScale, kBlastOrder, false, false, 0);
    // AddIgnition ignores a dead or fire-immune target, but the heal and the energy below are
    // still granted.
    AddIgnition(target, kDetonationIgnition);
    body->RestoreHealth(kDetonationHeal);
    ChangeUltEnergy(kDetonationEnergy);
}

// Leaving the field: every mark goes, every burning foe takes twice her attack.
void 西琳::DepartureBurst() {
    Controlable* body = Body();
    // The marks are dropped and the burning foes collected before the body is tested, so the marks
    // go even without a body to deal the damage.
    statusTargets.clear();
    for (auto& [creature, status] : enemyStatus) {
        status.Marked = false;
        if (creature && status.IgnitionTime > 0) statusTargets.push_back(creature);
    }
    if (!body) return;
    // The amount does not depend on the stacks: a foe with one stack takes as much as one with
    // four.
    const float damage = kDepartureBurst * body->ATK();
    // Works from the collected list and not from enemyStatus, which the damage may change; a foe
    // removed by an earlier hit is skipped.
    for (const sky::Ref<Mainbehavier>& ref : statusTargets)
        if (Mainbehavier* t = ref.Get()) t->ApplyReactionDamage(damage, Element::火, body, "西琳离场");
}
