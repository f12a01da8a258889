// RonovaBoss: creation, the first frame, the disabled and destroyed steps,
// the queries the fight's objects ask and the services they call.
#include "game/enemies/ronova/ronova_boss.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_hazard.h"
#include "game/render/attack_sense.h"
#include "game/render/sound_manager.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"

SKY_DEFINE_METHODS(RonovaBoss, sky::Behaviour, SKY_METHOD(RonovaBoss, AnimationRelease),
                   SKY_METHOD(RonovaBoss, AnimationRecovery), SKY_METHOD(RonovaBoss, AnimationFinish));

namespace {
// The hooks receive only the body, so the brain is looked up as its sibling component. For a body
// without one this is null, which makes the hooks answer false or 1.
RonovaBoss* BrainBeside(const Mainbehavier& body) {
    return body.gameObject() ? body.gameObject()->GetComponent<RonovaBoss>() : nullptr;
}
}  // namespace

std::string RonovaBoss::Move::StateName() const { return EnumName(skill); }

RonovaBoss::RonovaBoss() : moves(CreateDefaultMoves()) {}

void RonovaBoss::RegisterHooks() {
    // The lambdas capture nothing and find the brain on each call, so one registration serves
    // several bosses and outlives them.
    CombatHooks::HasDefeatBrain = [](Mainbehavier& m) { return BrainBeside(m) != nullptr; };
    CombatHooks::TryPlayDefeat = [](Mainbehavier& m) {
        RonovaBoss* brain = BrainBeside(m);
        return brain && brain->TryPlayDefeat();
    };
    CombatHooks::DefeatPlaying = [](Mainbehavier& m) {
        RonovaBoss* brain = BrainBeside(m);
        return brain && brain->DefeatPlaying();
    };
    // Phase two halves what the body beside the brain takes.
    CombatHooks::BrainDamageTakenFactor = [](const Mainbehavier& m) {
        RonovaBoss* brain = BrainBeside(m);
        return brain && brain->PhaseTwo() ? 0.5f : 1.0f;
    };
}

void RonovaBoss::CreationStep() {
    // The first boss fills the hooks for the whole program; later ones find both tested hooks set
    // and skip it.
    if (!CombatHooks::HasDefeatBrain || !CombatHooks::BrainDamageTakenFactor) RegisterHooks();
    m_enemy = gameObject()->GetComponent<::Enemy>();
    animator = gameObject()->GetComponent<sky::Animator>();
    body = gameObject()->GetComponent<sky::RigidBody2D>();
    sprite = gameObject()->GetComponent<sky::SpriteRenderer>();
    // Zero stands for unset, so a mask configured beforehand is kept.
    if (floorMask == 0) floorMask = sky::Layers::Mask({"Ground", "Building", "OneWay"});
}

void RonovaBoss::FirstFrameStep() {
    home = Position2();
    groundY = GroundAt(home).y;
    ready = true;
    idle = idleInterval;
    m_stage = Stage::Idle;
    if (!openWithDomain || !sky::Time::IsPlaying()) return;
    // The boss emerges from its first domain burst: nothing of it shows until then.
    for (sky::SpriteRenderer* r : gameObject()->GetComponentsInChildren<sky::SpriteRenderer>(true)) {
        introHidden.push_back(r);
        // The former state is stored at the same index as its renderer, so one that was already
        // off can be told from one hidden here.
        introHiddenEnabled.push_back(r->enabled());
        r->SetEnabled(false);
    }
}

// Ends what a running fight may have left behind, then sets the gravity scale to 7 whatever it was
// before.
void RonovaBoss::DisabledStep() {
    DestroyPresentation();
    introOutro = 0;
    EndIntroCamera();
    ReleaseJudgmentCamera();
    EndCrowSwarm();
    DisposeTornado();
    RevealIntro();
    Interrupt(false);
    CancelDetachedHazards();
    if (sky::RigidBody2D* rb = body.Get()) rb->SetGravityScale(7);
}

void RonovaBoss::DestroyedStep() {
    StopPhaseMusic();
    DisposeTornado();
    ClearHazards(false);
    CancelDetachedHazards();
}

void RonovaBoss::RemapRefs(sky::RefRemap& remap) {
    remap(castPoint, eyeWings, featherBlades, phaseCircleBackdrop, animator, body, sprite, m_enemy);
}

::Enemy* RonovaBoss::Enemy() const { return m_enemy.Get(); }

sky::Vec2 RonovaBoss::Position2() const {
    const sky::Vec3 p = transform()->position();
    return {p.x, p.y};
}

// Without a cast the answer is R01Crystal, the same as during that cast; check hasCurrent to tell
// them apart.
RonovaBoss::Skill RonovaBoss::CurrentSkill() const { return hasCurrent ? current.skill : Skill::R01Crystal; }

bool RonovaBoss::CanAdvance() const {
    const ::Enemy* e = Enemy();
    return e && e->isActiveAndEnabled() && e->CanRunAI();
}

// A momentary condition: it turns false under a mode pause, a gameplay pause or the panel lock and
// can be true again afterwards. It asks nothing about stage or cast.
bool RonovaBoss::HazardsCanRun() const {
    const ::Enemy* e = Enemy();
    return e && e->isActiveAndEnabled() && e->health > 0 && !e->IsModePaused() && !gamemanager::IsGameplayPaused() &&
           !GameplayPanelInputLock::IsLocked();
}

// No cast number is compared and a stagger does not count, so a detached hazard may outlive its
// cast until the boss dies or is disabled.
bool RonovaBoss::CanKeepDetachedHazards() const {
    const ::Enemy* e = Enemy();
    return isActiveAndEnabled() && e && e->health > 0 && m_stage != Stage::Dead;
}

// Callers pass the cast number they keep: one holding 7 fails as soon as m_castId is 8. Recovery
// still passes, a stagger or death does not.
bool RonovaBoss::IsCastValid(int generation) const {
    const ::Enemy* e = Enemy();
    return isActiveAndEnabled() && e && e->health > 0 && generation == m_castId && hasCurrent &&
           m_stage != Stage::Staggered && m_stage != Stage::Dead;
}

namespace {
// Handles of destroyed hazards may remain in the list; they and deactivated ones are left out, so
// the count can be below the list's size.
int CountLive(const std::vector<sky::Ref<RonovaHazard>>& list) {
    int n = 0;
    for (const sky::Ref<RonovaHazard>& h : list)
        if (h.Get() && h->gameObject()->activeSelf()) ++n;
    return n;
}
}  // namespace

int RonovaBoss::LiveHazards() const { return CountLive(hazards); }
int RonovaBoss::LiveDetachedHazards() const { return CountLive(detachedHazards); }

sky::Vec2 RonovaBoss::CastPosition() const {
    const sky::Vec2 p = Position2();
    const sky::Transform* point = castPoint.Get();
    if (!point) return p;
    const sky::Vec3 c = point->position();
    const float facing = Enemy() ? Enemy()->direction : 1;
    // Only the distance of the cast point is used and the side comes from direction: body at 10,
    // point at 12, direction -1 gives 8.
    return {p.x + std::fabs(c.x - p.x) * facing, c.y};
}

void RonovaBoss::PlayEffectSound(const Clip& clip, float strength) const {
    SoundManager* sound = SoundManager::Instance();
    if (!sky::Time::IsPlaying() || !clip || !sound) return;
    sound->PlaySFX(clip, effectsVolume * strength, 1);
}

void RonovaBoss::Shake(float duration, float strength) const {
    if (!sky::Time::IsPlaying() || screenShakeScale <= 0) return;
    if (AttackSense* sense = AttackSense::Instance()) sense->camerashake(duration, screenShakeScale * strength);
}

void RonovaBoss::AdoptEffect(RonovaEffect* fx) {
    if (!fx) return;
    // Keeps one entry for each effect, so that a pass over the list does not handle one twice.
    for (const sky::Ref<RonovaEffect>& e : effects)
        if (e.Get() == fx) return;
    effects.push_back(fx);
}

void RonovaBoss::DisposeEffect(RonovaEffect* fx) {
    if (!fx) return;
    // Hides the effect at once, whenever the destruction itself takes place.
    fx->gameObject()->SetActive(false);
    sky::Destroy(fx->gameObject());
}

void RonovaBoss::ReportFeatherImpact() {
    const float now = sky::Time::GameTime();
    // Only played impacts move the mark: hits at 1.00, 1.05 and 1.09 sound at 1.00 and 1.09.
    if (now - lastImpactSound < 0.08f) return;
    lastImpactSound = now;
    PlayEffectSound(featherImpactSound, 0.7f);
}

void RonovaBoss::NotifyLancePickup() { nextLancePickup = sky::Time::GameTime() + 10; }

bool RonovaBoss::CanBeStaggered() const { return m_stage != Stage::Dead; }

// The pointer leads into moves, so changing that vector can invalidate it. R04Wheels has no
// default row and gives null with the default table.
const RonovaBoss::Move* RonovaBoss::FindMove(Skill skill) const {
    for (const Move& m : moves)
        if (m.skill == skill) return &m;
    return nullptr;
}

std::vector<RonovaBoss::Move> RonovaBoss::CreateDefaultMoves() {
    struct Row {
        Skill skill;
        int phase;
        float windup, active, recovery, damage, range, height;
        int count;
    };
    // The order here becomes the order of moves. The R01Crystal row reads 0.55 + 1.3 + 1.2, so
    // 3.05 in all from wind-up to the end of recovery, as tabled.
    static const Row rows[] = {
        {Skill::R01Crystal, 1, 0.55f, 1.3f, 1.2f, 75, 1.1f, 3.2f, 5},
        {Skill::R02Feathers, 1, 0.6f, 1.4f, 1.1f, 45, 0.8f, 0.3f, 8},
        {Skill::R03Cross, 1, 0.55f, 0.65f, 1.2f, 75, 2.2f, 3, 3},
        {Skill::R11SwordStorm, 1, 1.2f, 1.3f, 1, 65, 6, 3, 2},
        {Skill::R05Domain, 1, 0.7f, 0.8f, 1.4f, 75, 10, 5.5f, 1},
        {Skill::R06Sphere, 1, 0.6f, 2, 1, 0, 3, 3, 1},
        {Skill::R07Judgment, 2, 1.4f, 1.2f, 1.8f, 100, 2.8f, 5, 6},
        {Skill::R08Birds, 2, 0.6f, 0.8f, 1.2f, 75, 2.8f, 2.6f, 5},
        {Skill::R09Pillar, 2, 0.75f, 2.3f, 1.3f, 90, 1.5f, 5, 3},
        {Skill::R09Dash, 2, 0.55f, 0.7f, 1.5f, 80, 1.1f, 1.9f, 1},
        {Skill::R10Teleport, 1, 0.33f, 1.2f, 0.8f, 0, 5, 3, 1},
        {Skill::R12Orb, 2, 3.2f, 1.2f, 1.2f, 90, 9, 5.25f, 1},
        {Skill::R13Crows, 2, 1, 0.45f, 0.65f, 55, 1.2f, 1.6f, 3},
        {Skill::R14GiantCrow, 2, 1.8f, 0.6f, 1.4f, 110, 6.4f, 8, 1},
    };
    std::vector<Move> out;
    for (const Row& r : rows) {
        Move m;
        m.skill = r.skill;
        // The sphere stays in the table so that FindMove can still return it.
        m.inRotation = r.skill != Skill::R06Sphere;
        m.phase = r.phase;
        m.windup = r.windup;
        m.active = r.active;
        m.recovery = r.recovery;
        m.damagePercent = r.damage;
        m.range = r.range;
        m.height = r.height;
        m.count = r.count;
        // repeatInterval and clip keep the defaults of Move, 0 and null.
        out.push_back(m);
    }
    return out;
}
