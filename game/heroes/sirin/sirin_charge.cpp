// 西琳: the held charge (the SpecialAttack state): its protection, the drain
// of the star gauge with magic stacks and pulses, the release in one or two
// stages, the strike with its two charge waves, and the charge audio.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/creature_buffs.h"
#include "game/heroes/sirin/sirin.h"
#include "game/heroes/sirin/sirin_charge_field.h"
#include "game/heroes/sirin/sirin_pixel_fx.h"
#include "game/render/sound_manager.h"
#include "game/robin/robin_sound_wave.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/ui/sirin_ignition_indicator.h"

namespace {
using State = 角色基础代码::State;
using Element = Mainbehavier::Element;
constexpr float kRestrictionBoost = 1000, kStrikeKnockback = 10, kStrikeGauge = 1.5f;
// kMinInterval is a floor for the adjustable durations and the cost, so a field set to 0 never
// becomes a divisor.
constexpr float kPullStrength = 3, kPulseHeal = 50, kMinInterval = 0.01f;
constexpr int kChargeMagicMax = 4;
constexpr float kUpgradedBonus = 500, kUpgradedFactor = 1.45f;
}  // namespace

// Saves what the charge will change on the body, then locks and boosts it. UpdateCharge drains the
// stars from here on, and the saved values return by two routes: EndChargeProtection at the
// release and RestoreChargeParry for the parry. The body must exist, as it is used unchecked.
void 西琳::EnterCharge() {
    Controlable* body = Body();
    // Read before it is cleared. RestoreChargeParry has to run before another entry, or the locked
    // false would be saved as the original value.
    canParryBeforeCharge = body->canParry;
    body->canParry = false;
    chargeParryLocked = true;
    chargeFirstCuePlayed = chargeSecondCuePlayed = false;
    releasedChargeConsumption = 0;
    if (!body->OnGround) HoldAirGravity();
    charging = true;
    chargeReleasing = false;
    chargeMagicStacks = 0;
    // Consumption is measured everywhere as this value minus the current stars.
    chargeStartStars = starEnergy;
    chargeTickTimer = chargeDamageTimer = 0;
    chargeHits = 0;
    comboStep = 0;
    joinReady = false;
    PlayAction("Charge");
    body->attacking = true;
    body->turnaroundable = false;
    FaceToClosestTarget();
    // The field is only visual here: without both sprites or a target the charge goes on, and
    // later users test the reference.
    if (chargeFieldSprite && chargeNeedleSprite)
        if (sky::SceneObject* target = body->FindClosestTarget())
            chargeField = SirinChargeField::Spawn(target->transform()->position(), chargeFieldSprite,
                                                  chargeNeedleSprite, chargeFieldHalfWidth, chargeFieldHeightScale);
    body->WalkForce = 0;
    ApplyBurningAttribution();
    // Taken before the boost, because EndChargeProtection writes this value back instead of
    // subtracting the boost.
    restrictionBeforeCharge = body->restriction;
    body->restriction += kRestrictionBoost;
    chargeProtection = true;
    // The owner and key given here are the ones EndChargeProtection passes to remove the buff.
    body->Buffs().Apply(this, kChargeDefense, CreatureBuffStat::IncomingDamageMultiplier, chargeDamageMultiplier, -1);
}

// Has two phases: while held it drains and ticks, and after the release it only waits for the end
// action.
void 西琳::UpdateCharge() {
    Controlable* body = Body();
    if (chargeReleasing) {
        if (CheckAbility()) return;
        // A buffered weapon skill takes precedence over returning to idle; idle follows only when
        // none was used.
        if (IsActionComplete("ChargeEnd") && !UseBufferedWeaponSkill()) ReturnToIdle();
        return;
    }
    if (AttackHeld()) {
        const float dt = sky::Time::DeltaTime();
        body->WalkForce = body->HM2 * body->speed;
        FaceToClosestTarget();
        // With the defaults 600 / 2 = 300 stars go each second, so a 0.1 s frame costs 30 and a
        // full gauge lasts 2 seconds.
        starEnergy = std::max(0.0f, starEnergy - dt * chargeTwoCost / std::max(fullChargeDuration, kMinInterval));
        // Progress is measured against the second stage's cost, so 300 stars spent of 600 shows
        // 0.5 whatever the gauge held at the start.
        if (SirinChargeField* field = chargeField.Get())
            field->SetProgress((chargeStartStars - starEnergy) / std::max(chargeTwoCost, kMinInterval));
        TickChargeMagic(dt);
        TickChargePulses(dt);
        // An empty gauge falls through to the release even with the key still held.
        if (starEnergy > 0) return;
    }
    ReleaseCharge();
}

// A long frame catches up, never beyond four stacks.
void 西琳::TickChargeMagic(float deltaTime) {
    const float interval = std::max(magicStackTickInterval, kMinInterval);
    chargeTickTimer += deltaTime;
    // The limit of four belongs to this charge and is separate from the kit's own cap. At 0.5 s a
    // step, a timer of 1.2 s gives two stacks and keeps 0.2 s.
    while (chargeTickTimer >= interval && chargeMagicStacks < kChargeMagicMax) {
        ++chargeMagicStacks;
        chargeTickTimer -= interval;
        magicStacks = std::clamp(magicStacks + 1, 0, std::max(magicStackMax, 0));
        magicTimeRemaining = MagicTimeDuration;
        RefreshMagicTimeEnergyBar();
        // Targets are copied out first so that no iterator into enemyStatus is live while
        // AddIgnition runs.
        statusTargets.clear();
        for (const auto& [creature, status] : enemyStatus)
            if (status.AttributionTime > 0) statusTargets.push_back(creature);
        for (const sky::Ref<Mainbehavier>& ref : statusTargets) AddIgnition(ref.Get(), 1);
    }
}

// A long frame catches up, never beyond twelve pulses.
void 西琳::TickChargePulses(float deltaTime) {
    // Twelve pulses share the full duration: 2 / 12 is about 0.167 s, so a 0.4 s frame from zero
    // gives two pulses and keeps about 0.067 s.
    const float interval = std::max(fullChargeDuration, kMinInterval) / ChargePulseMax;
    chargeDamageTimer += deltaTime;
    while (chargeDamageTimer >= interval && chargeHits < ChargePulseMax) {
        chargeDamageTimer -= interval;
        ++chargeHits;
        ChargePulse();
    }
}

void 西琳::ChargePulse() {
    // Each pulse is a 20 percent hit with no knockback strength or gauge, so twelve add up to 240
    // percent. The pull, heal and life loss run from the callback for each creature hit.
    DealDamage(ResolveUltAreaIndex(), ChargePulsePercent, 0, 0, [this](Mainbehavier& t) { PulseEffects(t); }, false,
               Element::火);
}

void 西琳::PulseEffects(Mainbehavier& target) {
    const sky::Vec3 me = transform()->position(), it = target.transform()->position();
    // The pull may end the creature's life as an object, so the reference is tested again before
    // the target is used below.
    sky::Ref<Mainbehavier> kept(&target);
    // The angle points from the target towards her: a target to her right at the same height is
    // pulled at pi, which is left.
    if (target.gameObject()->GetComponent<sky::RigidBody2D>())
        target.getgather(std::atan2(me.y - it.y, me.x - it.x), kPullStrength);
    // Runs once per creature hit, so a pulse that hits three heals each living team member by 150.
    RestoreTeamHealth(kPulseHeal);
    Controlable* body = Body();
    if (!kept || !HasUpgrade(2) || target.health <= 0 || target.HasHurtInvulnerability()) return;
    // Half a percent of maximum health plus 99: a target with 10000 loses 149 before any handling
    // in the call.
    target.ApplyReactionDamage(target.MaxHealth * 0.005f + 99, Element::无, body, "西琳蓄力生命流失");
}

void 西琳::RestoreTeamHealth(float amount) {
    const gamemanager* gm = gamemanager::instance.Get();
    if (!gm) return;
    for (const sky::Ref<sky::SceneObject>& member : gm->Team) {
        sky::SceneObject* o = member.Get();
        auto* creature = o ? o->GetComponent<Mainbehavier>() : nullptr;
        // Members at zero health are passed over, so this heal does not revive them.
        if (creature && creature->health > 0) creature->RestoreHealth(amount);
    }
}

// A release before the full cost was consumed is a first stage, however
// short; the stars left are lost either way.
void 西琳::ReleaseCharge() {
    // Makes a second call harmless, so the stage is counted and the action started once per
    // charge.
    if (!charging) return;
    Controlable* body = Body();
    charging = false;
    chargeReleasing = true;
    body->WalkForce = 0;
    // Must be taken before the stars are zeroed below, or every release would look like the whole
    // starting gauge was spent.
    releasedChargeConsumption = chargeStartStars - starEnergy;
    // The 0.01 absorbs rounding from the frame-by-frame drain. A charge begun with 450 stars can
    // spend at most 450, so it stays first stage even when drained to nothing.
    chargeSecondStage = releasedChargeConsumption >= chargeTwoCost - 0.01f;
    if (chargeSecondStage)
        ++tally.chargesSecondStage;
    else
        ++tally.chargesFirstStage;
    starEnergy = 0;
    PlayAction("ChargeEnd");
    if (chargeSecondStage && body->isControlable) OpenWeaponLink(true);
    // Protection ends at the release, not at the end of the action. The parry lock is separate and
    // stays until RestoreChargeParry.
    EndChargeProtection();
    body->attacking = true;
    body->turnaroundable = true;
}

void 西琳::EndChargeProtection() {
    // Sounds and field are closed ahead of the protection test, so they stop even when protection
    // has already ended.
    for (sky::AudioSource* loop : {chargeLoopAudio.Get(), chargeRustleAudio.Get()})
        if (loop && loop->isPlaying()) loop->Stop();
    if (SirinChargeField* field = chargeField.Get()) field->Close();
    chargeField = nullptr;
    // The flag lets the restore happen once; a repeated call would otherwise overwrite later
    // changes to restriction with an old value.
    if (!chargeProtection) return;
    chargeProtection = false;
    if (Controlable* body = Body()) {
        body->restriction = restrictionBeforeCharge;
        body->Buffs().Remove(this, kChargeDefense, CreatureBuffStat::IncomingDamageMultiplier);
    }
}

void 西琳::RestoreChargeParry() {
    // Without this flag a call outside a charge would write a stale value over canParry.
    if (!chargeParryLocked) return;
    chargeParryLocked = false;
    if (Controlable* body = Body()) body->canParry = canParryBeforeCharge;
}

float 西琳::ChargePercentFor(Mainbehavier& target, float percent, bool upgraded) const {
    if (!upgraded) return percent;
    const auto* badge = target.gameObject()->GetComponent<SirinIgnitionIndicator>();
    // The bonus is added before the factor: second stage gives (1000 + 500) * 1.45 = 2175 and
    // first stage (320 + 500) * 1.45 = 1189. A target without ignition stacks on its badge takes
    // the plain percent.
    return badge && badge->HasStacks() ? (percent + kUpgradedBonus) * kUpgradedFactor : percent;
}

void 西琳::StrikeCharge() {
    Controlable* body = Body();
    if (!body) return;
    const float percent = chargeSecondStage ? chargeTwoPercent : chargeOnePercent;
    const bool upgraded = HasUpgrade(6);
    std::shared_ptr<HitSet> hits;
    // Only a second stage with a wave template has a set, and a null set is what later means no
    // waves.
    if (chargeSecondStage && chargeWavePrefab) hits = std::make_shared<HitSet>();
    // Read once before the strike, so the waves keep this attack value even if it changes while
    // they fly.
    const float attack = body->ATK();
    bool first = true;
    const float impactScale = chargeSecondStage ? 0.95f : 0.65f;
    PercentFor perTarget;
    // Left empty without the upgrade, in which case the flat percent passed to DealDamage applies.
    if (upgraded) perTarget = [this, percent](Mainbehavier& t) { return ChargePercentFor(t, percent, true); };
    const bool hit = DealDamage(0, percent, kStrikeKnockback, kStrikeGauge,
                                [&](Mainbehavier& t) {
                                    // Recording the creature here lets the waves, which share the
                                    // set, leave it out.
                                    if (hits) hits->insert(sky::Ref<Mainbehavier>(&t));
                                    // One impact effect per strike, on the first creature hit,
                                    // however many follow.
                                    if (!first) return;
                                    first = false;
                                    SirinPixelFx::Spawn(impactFrames, HitFxPosition(&t), impactScale, 38,
                                                        Facing() < 0, false, 0);
                                },
                                false, Element::火, perTarget);
    if (hits) {
        // Stored before the waves launch, since they hold only a reference to the set. They are
        // sent even when the strike itself hit nothing.
        m_waveHits = hits;
        SpawnChargeWaves(*hits, attack, percent, upgraded);
    }
    // Granted once per strike, not per creature.
    if (hit) ChangeUltEnergy(chargeSecondStage ? 300.0f : 150.0f);
}

// Both waves borrow the strike's hit set; the kit's object keeps it alive.
void 西琳::SpawnChargeWaves(HitSet& hits, float attack, float percent, bool upgraded) {
    Controlable* body = Body();
    sky::Vec3 at = transform()->position();
    // Starts the waves at the bottom of her collider; without one they start at her own position.
    if (const auto* c = gameObject()->GetComponent<sky::Collider2D>()) at.y = c->bounds().min().y;
    // A wave can outlast the kit, so its damage callback holds a reference and falls back to the
    // plain percent when the kit is gone.
    const sky::Ref<西琳> kit(this);
    for (float facing : {-1.0f, 1.0f}) {
        sky::SceneObject* copy = sky::Instantiate(*chargeWavePrefab.Get(), at);
        auto* wave = copy ? copy->GetComponent<RobinSoundWave>() : nullptr;
        // A copy without the wave component is destroyed at once, and the other direction is still
        // tried.
        if (!wave) {
            if (copy) sky::Destroy(copy);
            continue;
        }
        ++tally.waves;
        wave->LaunchChargeWave(body, facing, hits, [kit, attack, percent, upgraded](Mainbehavier& t) {
            const 西琳* k = kit.Get();
            const float p = k ? k->ChargePercentFor(t, percent, upgraded) : percent;
            // An attack of 2000 at 1000 percent gives 20000.
            return attack * p / 100;
        }, gameObject());
    }
}

// --- charge audio ---

void 西琳::PlayChargeAudioFrame() {
    if (currentState != State::SpecialAttack) return;
    // After the release the stars are zero, so the live difference would read as the whole
    // starting gauge; the saved amount is used instead.
    float consumption = releasedChargeConsumption;
    if (charging) {
        StartChargeLoop(chargeLoopAudio, kChargeLoopSound);
        StartChargeLoop(chargeRustleAudio, kChargeRustleSound);
        consumption = chargeStartStars - starEnergy;
    }
    SoundManager* sound = SoundManager::Instance();
    auto cue = [&](bool& played, int index) {
        // The flag is set only when a clip can be played, so a missing sound leaves the cue open
        // for a later frame.
        if (played || !sound || index >= static_cast<int>(SoundEffects.size()) || !SoundEffects[index]) return;
        played = true;
        sound->PlaySFX(SoundEffects[static_cast<size_t>(index)]);
    };
    if (consumption >= chargeOneCost) cue(chargeFirstCuePlayed, kFirstCueSound);
    // While held, the second cue uses the same tolerance as the release; afterwards it follows the
    // stage already decided.
    if ((!charging && chargeSecondStage) || (charging && consumption >= chargeTwoCost - 0.01f))
        cue(chargeSecondCuePlayed, kSecondCueSound);
}

void 西琳::StartChargeLoop(sky::Ref<sky::AudioSource>& source, int index) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound || index < 0 || index >= static_cast<int>(SoundEffects.size()) || !SoundEffects[index]) return;
    // The source is made once and reused by later charges; mixer group, volume and mute are copied
    // from the effects source only at that moment.
    if (!source) {
        auto* added = gameObject()->AddComponent<sky::AudioSource>();
        added->playOnAwake = false;
        added->loop = true;
        added->spatialBlend = 0;
        if (const sky::AudioSource* sfx = sound->sfxSource.Get()) {
            added->outputAudioMixerGroup = sfx->outputAudioMixerGroup;
            added->volume = sfx->volume;
            added->mute = sfx->mute;
        }
        source = added;
    }
    sky::AudioSource* s = source.Get();
    if (s->clip != SoundEffects[static_cast<size_t>(index)]) s->clip = SoundEffects[static_cast<size_t>(index)];
    // Called repeatedly during the charge, so a loop that is already playing must not be
    // restarted.
    if (!s->isPlaying()) s->Play();
}
