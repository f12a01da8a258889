/*
 * Sets up a combatant once from the game manager's tables and its own components, then runs it in
 * two steps. The frame step handles buffs, health bar, water and death; the physics step runs
 * element effects, shields, stagger, dissolve and the decay of pushes. Both share the permission
 * flags such as walkable and attackable, which attacks, parries and pauses switch, while ai
 * decides whether EnableEverything may turn them back on. useElementGaugeSystem picks one of two
 * element systems, and the physics step never ticks both.
 */
#include "game/combat/mainbehavier.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/attackdata.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/element/element_combat_runtime.h"
#include "game/combat/particle_parts.h"
#include "game/combat/shield.h"
#include "game/render/character_dash_fx.h"
#include "game/render/simple_flash.h"
#include "game/stages/scenes_manager.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_script.h"
#include "game/ui/element_pool.h"
#include "game/ui/element_ui.h"
#include "game/ui/health_bar.h"

// SKY_METHOD_AS spells out the signature where a name is overloaded: StartAttacking exists with no
// arguments and with two floats, so its bare name would be ambiguous.
SKY_DEFINE_METHODS(Mainbehavier, sky::Behaviour, SKY_METHOD_AS(Mainbehavier, StartAttacking, void (Mainbehavier::*)()),
                   SKY_METHOD(Mainbehavier, StopAttacking), SKY_METHOD(Mainbehavier, StartParry),
                   SKY_METHOD(Mainbehavier, changecharacter), SKY_METHOD(Mainbehavier, DestroyEvent),
                   SKY_METHOD(Mainbehavier, EnableEverything), SKY_METHOD(Mainbehavier, DisableEverything),
                   SKY_METHOD(Mainbehavier, ShowHealthBar), SKY_METHOD(Mainbehavier, moveforword),
                   SKY_METHOD(Mainbehavier, moveupword), SKY_METHOD(Mainbehavier, JumpAbove),
                   SKY_METHOD_AS(Mainbehavier, Move, void (Mainbehavier::*)(float)),
                   SKY_METHOD(Mainbehavier, SticktoClosestTarget),
                   SKY_METHOD_AS(Mainbehavier, camerashake, void (Mainbehavier::*)()),
                   SKY_METHOD(Mainbehavier, Startparticle), SKY_METHOD(Mainbehavier, StartWeaponparticle),
                   SKY_METHOD(Mainbehavier, animsound), SKY_METHOD(Mainbehavier, setelement),
                   SKY_METHOD(Mainbehavier, FrameFrozen), SKY_METHOD(Mainbehavier, resetattackcount),
                   SKY_METHOD(Mainbehavier, PlayEffect), SKY_METHOD(Mainbehavier, CameraEffect))

Mainbehavier::Mainbehavier()
    : creatureBuffs(std::make_unique<CreatureBuffCollection>()),
      elementDamageBonuses(std::make_unique<ElementDamageBonuses>()) {}

// crystallizeShield has to be an entry of this object's own list, so it is found by position: if
// the source's is entry 2, the copy takes its own entry 2.
CombatantShields::CombatantShields(const CombatantShields& o) : AllShield(o.AllShield) {
    auto it = std::find(o.AllShield.begin(), o.AllShield.end(), o.crystallizeShield);
    // One that already left the list has run out: the copy has none.
    if (it != o.AllShield.end()) crystallizeShield = AllShield[static_cast<size_t>(it - o.AllShield.begin())];
}

Mainbehavier::Mainbehavier(const Mainbehavier& o) = default;

Mainbehavier::~Mainbehavier() = default;

// Every weapon and slash visual gets its own material, so recolouring one
// combatant's blade leaves the others alone.
void Mainbehavier::CreationStep() {
    for (const auto& ref : attackanim) {
        sky::SceneObject* o = ref.Get();
        if (!o) continue;
        // An object without a sprite renderer is treated as a particle visual; a sprite without a
        // material is left as it is.
        if (auto* sprite = o->GetComponent<sky::SpriteRenderer>()) {
            if (sprite->sharedMaterial()) sprite->SetMaterial(std::make_shared<sky::Material>(*sprite->sharedMaterial()));
        } else {
            particle_parts::GiveOwnMaterial(*o);
        }
    }
}

void Mainbehavier::RemapRefs(sky::RefRemap& remap) {
    Kelm::Stancewright::Stancewright::RemapRefs(remap);
    remap(self, MainBody, hb1, attackanim, gethiteffect, healthbar, flasheffect);
    particle_parts::Remap(remap, particle);
    remap(rb, coll, upcoll, _sprite, anim);
    remap(CurrentTarget, weapon, audioSource);
}

void Mainbehavier::FirstFrameStep() {
    Initialize();
    // Must follow Initialize, which turns ai and the permission flags on and would undo it.
    if (DisControlable) DisableAi();
}

void Mainbehavier::Initialize() {
    // Makes later calls do nothing, so an early call from elsewhere does not lead to a second
    // refill of health or a second pair of icons in the first frame.
    if (Initialized == 1) return;
    isfrozen = false;
    newreactionConsumed = 0;
    newreaction = ElementReact();
    Initialized = 1;
    // Every hero body but the older one (it has its own run trail) leaves a
    // trail when it dashes; the trail waits for its first dash.
    const auto* heroBody = dynamic_cast<const PlayerScript*>(this);
    if (heroBody && heroBody->LeavesDashTrail() && !gameObject()->GetComponent<CharacterDashFx>())
        gameObject()->AddComponent<CharacterDashFx>();
    // Cleared before the tables are read, so a short table leaves empty masks and not old ones.
    colliders = {0, 0, 0};
    if (ScenesManager* scenes = ScenesManager::Instance.Get()) scenes->SetShadow(transform());
    GameController = sky::FindWithTag("GameController");
    Gamemanager = GameController ? GameController->GetComponent<gamemanager>() : nullptr;
    TakeManagerTables();
    // A set MaxHealth wins: 500 with health 100 starts at 500. With MaxHealth 0, health 100
    // becomes the maximum too.
    if (MaxHealth != 0) health = MaxHealth;
    else MaxHealth = health;
    isdissolve = false;
    attacking = false;
    toughness = 0;
    ATKpercent = 100;
    fade = 1;
    walkable = abilityable = jumpable = turnaroundable = ai = attackable = true;
    Camera = sky::FindWithTag("MainCamera");
    TakeBodyParts();
    self = gameObject();
    Elist = {Element::无, Element::无};
    // Zero would mean no facing at all; a direction set beforehand is kept.
    if (direction == 0) direction = 1;
    flasheffect = gameObject()->GetComponent<SimpleFlash>();
    if (SimpleFlash* flash = flasheffect.Get()) flash->SelfStart();
    if (team == Team::Player) currentElement = Element::无;
    // Only the element icons follow, so setup that a NoUI combatant also needs must go above this
    // line.
    if (CType == CreatureType::NoUI) return;
    ElementPool* pool = ElementPool::instance.Get();
    if (!pool) {
        sky::Log::Error("A combatant with element icons initialised without an element pool", this);
        return;
    }
    Element1 = pool->GetFromPool();
    Element2 = pool->GetFromPool();
    // The second argument tells the two icons apart, and height places both by this combatant's
    // size.
    if (auto* icon = Element1->GetComponent<元素ui>()) icon->setparent(gameObject(), 1, height);
    if (auto* icon = Element2->GetComponent<元素ui>()) icon->setparent(gameObject(), 2, height);
}

// The manager's shared tables. A short table is a scene setup error: it is
// logged and the missing entries stay empty.
void Mainbehavier::TakeManagerTables() {
    gamemanager* m = Gamemanager.Get();
    if (!m) {
        sky::Log::Error("A combatant initialised without a game manager tagged GameController", this);
        return;
    }
    if (m->colliders.size() >= 3) {
        // Entry 2 of the table is the ground mask; entries 0 and 1 keep their places, and
        // TickWater tests entry 0.
        ground = m->colliders[2];
        colliders[0] = m->colliders[0];
        colliders[1] = m->colliders[1];
    } else {
        sky::Log::Error("The game manager's colliders table holds fewer than three masks", this);
    }
    if (m->ElementReaction.size() >= 3) {
        // The order is rotated by one: a table of A, B, C is stored as B, C, A.
        ElementR[0] = m->ElementReaction[1];
        ElementR[1] = m->ElementReaction[2];
        ElementR[2] = m->ElementReaction[0];
    } else {
        sky::Log::Error("The game manager's ElementReaction table holds fewer than three templates", this);
    }
    // The copy hangs under this transform, so each combatant has its own hit particles; an empty
    // table gives no template and is logged below.
    particle = particle_parts::CopyUnder(m->Particle.empty() ? nullptr : m->Particle[0].Get(), transform());
    if (!particle.IsSet()) sky::Log::Error("The game manager's Particle table has no hit particle template", this);
}

// The combatant's own renderer, animator, body and colliders.
void Mainbehavier::TakeBodyParts() {
    sky::SceneObject* o = gameObject();
    _sprite = o->GetComponent<sky::SpriteRenderer>();
    gamemanager* m = Gamemanager.Get();
    if (sky::SpriteRenderer* sprite = _sprite.Get()) {
        // A copy for this combatant, so that fading it does not fade others that use the same ice
        // material.
        if (m && m->ice) sprite->SetMaterial(std::make_shared<sky::Material>(*m->ice));
        // Read after the swap, because TickDissolve writes the fade through this pointer.
        material = sprite->sharedMaterial();
    }
    anim = o->GetComponent<sky::Animator>();
    rb = o->GetComponent<sky::RigidBody2D>();
    if (sky::RigidBody2D* body = rb.Get()) {
        body->SetLinearDamping(1);
        body->SetGravityScale(7);
        body->SetCollisionDetection(sky::CollisionDetection::Continuous);
    }
    // coll prefers a circle and upcoll a box. A body with just a box uses it for both, and one
    // with just a circle has it as upcoll through the general lookup.
    coll = o->GetComponent<sky::CircleCollider2D>();
    if (!coll) coll = o->GetComponent<sky::BoxCollider2D>();
    upcoll = o->GetComponent<sky::BoxCollider2D>();
    if (!upcoll) upcoll = o->GetComponent<sky::Collider2D>();
}

bool Mainbehavier::GameplayHeld() const {
    return gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked();
}

bool Mainbehavier::IsTeamMember() const {
    gamemanager* m = Gamemanager.Get();
    if (!m) return false;
    // Compares ids, so a slot can be tested without reaching its object; empty slots are passed
    // over.
    for (const auto& slot : m->Team)
        if (slot.IsSet() && slot.Id() == gameObject()->GetInstanceID()) return true;
    return false;
}

void Mainbehavier::FrameStep() {
    ClearDistantTarget();
    // Buffs of team members are not ticked here, so a hero in a team slot does not lose buff time
    // through its own frame step.
    if (!IsTeamMember()) TickBuffs(sky::Time::DeltaTime());
    if (healthbar) {
        sky::Vec3 p = transform()->position();
        healthbar->transform()->SetPosition({p.x, p.y + height, 0});
    }
    TickWater();
    SynchronizeSpriteProperties(_sprite.Get());
    // Runs on each frame that finds health at or below zero, not just the first, so HandleDeath
    // has to bear repeated calls.
    if (health <= 0) HandleDeath();
    // Counts frames, not seconds: a value of 10 lasts ten frame steps.
    if (hitcd > 0) hitcd -= 1;
}

void Mainbehavier::PhysicsStep() {
    float dt = sky::Time::DeltaTime();
    ReleaseFreezeStiffness();
    // Gauges stand still while gameplay is held or the combatant is dead; the steps below go on
    // regardless.
    if (useElementGaugeSystem && !GameplayHeld() && health > 0) {
        Elements().Tick(dt);
        HoldReactionFreeze(dt);
    }
    TickGameMode();
    if (!useElementGaugeSystem) TickLegacyElementTimers(dt);
    // Stops once it has dropped below zero, so a finished timer rests at a small negative value.
    if (anger >= 0) anger -= dt;
    TickShields(dt);
    TickStagger(dt);
    gethitcount += dt;
    if (FTT > 0) {
        FTT -= dt;
        // Time speeds up again as FTT runs out: with FTTT 0.5, an FTT of 0.25 gives half speed.
        // The step that takes FTT to zero or below clamps to 1, so normal speed is restored.
        gamemanager::SetGameplayTimeScale(std::clamp(1 - FTT / FTTT, 0.0f, 1.0f));
    }
    TickDissolve(dt);
    if (!useElementGaugeSystem) TickLegacyFreeze();
    // A tenth is lost per physics step, not per second: 100 becomes 90, then 81. Another step rate
    // would therefore change how far a push carries. StickForce fades faster, by a quarter per
    // step.
    if (Force != 0) Force += (0 - Force) / 10;
    if (WalkForce != 0) WalkForce += (0 - WalkForce) / 10;
    if (StickForce.x != 0 || StickForce.y != 0) StickForce = StickForce + (sky::Vec2{0, 0} - StickForce) * 0.25f;
    if (!useElementGaugeSystem) TickLegacyElementEffects(dt);
}

// Water slows the combatant: more damping and half speed while its upper collider touches it.
void Mainbehavier::TickWater() {
    sky::Collider2D* upper = upcoll.Get();
    if (!upper) return;
    bool touching = upper->IsTouchingLayers(colliders[0]);
    // Acts only on entering or leaving, so each change is applied once and undone once: damping 1
    // goes to 13 and back, speed 6 to 3 and back. Leaving doubles whatever speed holds then, so a
    // speed set in the water must be the halved one.
    if (touching == istouchingwater) return;
    sky::RigidBody2D* body = rb.Get();
    if (body) body->SetLinearDamping(body->linearDamping() + (touching ? 12.0f : -12.0f));
    speed = touching ? speed / 2 : speed * 2;
    istouchingwater = touching;
}

void Mainbehavier::TickDissolve(float dt) {
    if (!isdissolve) return;
    fade -= dt;
    // Clears the flag but does not return, so the writes below still put an exact 0 into the
    // materials. From a fade of 1 this takes one second.
    if (fade <= 0) {
        fade = 0;
        isdissolve = false;
    }
    if (SimpleFlash* flash = flasheffect.Get())
        for (const auto& part : flash->Componets)
            if (sky::SceneObject* o = part.Get())
                if (auto* sprite = o->GetComponent<sky::SpriteRenderer>(); sprite && sprite->material())
                    sprite->material()->SetFloat("_Fade", fade);
    if (material) material->SetFloat("_Fade", fade);
}

void Mainbehavier::TickGameMode() {
    gamemanager* m = Gamemanager.Get();
    if (!m) return;
    // The flags are forced off again at each step outside Normal mode, so turning them on during a
    // pause does not last. Heroes keep their animators running.
    if (m->gameMode != gamemanager::GameMode::Normal) {
        ai = attackable = jumpable = turnaroundable = abilityable = walkable = false;
        isPause = true;
        if (team != Team::Player && anim) anim->SetEnabled(false);
    } else if (isPause) {
        if (anim) anim->SetEnabled(true);
        isPause = false;
        ai = attackable = jumpable = turnaroundable = abilityable = walkable = true;
    }
}

void Mainbehavier::TickShields(float dt) {
    for (auto& s : AllShield) s->duration = std::max(0.0f, s->duration - dt);
    // A shield goes when either its time or its amount is used up. crystallizeShield is not
    // cleared here, which is why the copy constructor looks it up in the list first.
    std::erase_if(AllShield, [](const auto& s) { return s->duration <= 0 || s->shieldAmount <= 0; });
}

void Mainbehavier::StartAttacking() { OnAttack.Raise(this); }

// The two numbers are unused here; both forms raise the same event.
void Mainbehavier::StartAttacking(float, float) { OnAttack.Raise(this); }

void Mainbehavier::EnableEverything() {
    // With ai off nothing is turned on, so the end of an attack or parry cannot wake a combatant
    // that DisableAi switched off by this route.
    if (!ai) return;
    attackable = abilityable = walkable = jumpable = turnaroundable = true;
    attacking = false;
    if (team == Team::Player)
        if (gamemanager* m = Gamemanager.Get()) m->changecharacterable = true;
}

// Leaves ai alone, so EnableEverything can undo it; DisableAi also clears ai and needs EnableAi.
void Mainbehavier::DisableEverything() { attackable = abilityable = walkable = jumpable = turnaroundable = false; }

void Mainbehavier::DisableAi() { ai = attackable = jumpable = turnaroundable = abilityable = walkable = false; }

void Mainbehavier::EnableAi() { ai = attackable = jumpable = turnaroundable = abilityable = walkable = true; }

void Mainbehavier::StopAttacking() {
    // Ending the attack also ends a parry, so EndOfParry finds the flag cleared and does nothing.
    if (parrying) {
        parrying = false;
        EnableEverything();
    }
    walkable = true;
    attacking = false;
    turnaroundable = true;
    // While jumping these three are left as they stand, so ending an attack in the air does not
    // give back the jump here.
    if (!jumping) abilityable = jumpable = attackable = true;
    // An unset hook counts as no selected element, so the enchantment is dropped and the blade
    // recoloured.
    if (!(CombatHooks::HasSelectedElement && CombatHooks::HasSelectedElement(*this))) {
        weaponenchant = false;
        currentElement = Element::无;
        setBladeColor();
    }
    strengthy = 0;
}

void Mainbehavier::StartParry() {
    // The hook may turn the parry into a dodge; it is asked first, before any flag has changed.
    if (CombatHooks::TryStartSwitchDodge && CombatHooks::TryStartSwitchDodge(*this)) return;
    DisableEverything();
    attacking = true;
    if (anim) anim->Play(kParryState, 0, 0.0f);
    parrying = true;
    // Started after parrying is set, since the routine uses that flag to see whether this parry is
    // still on.
    StartRoutine(EndOfParry());
}

sky::Routine Mainbehavier::EndOfParry() {
    co_await sky::Wait::Seconds(1);
    if (!parrying) co_return;
    // If the parry state is still playing after the second, parrying stays on and StopAttacking
    // clears it. Without an animator the test is false, so the parry ends here.
    bool stillParry = anim && anim->GetCurrentAnimatorStateInfo(0).IsName(kParryState);
    if (!stillParry) {
        parrying = false;
        EnableEverything();
    }
}

void Mainbehavier::OnStaggerStarted() {
    sky::Animator* a = anim.Get();
    if (!a || jumping) return;
    // The trigger is looked up by name and type first, so an animator without it is left alone; a
    // combatant in a jump gets no hit animation.
    for (const auto& p : a->parameters())
        if (p.name == kGetHitTrigger && p.type == sky::AnimatorParameterType::Trigger) {
            a->SetTrigger(kGetHitTrigger);
            return;
        }
}

ElementCombatRuntime& Mainbehavier::Elements() {
    // Built on first use and bound to this combatant by reference, so it must not outlive it or be
    // handed to another.
    if (!m_elementRuntime) m_elementRuntime = std::make_unique<ElementCombatRuntime>(*this);
    return *m_elementRuntime;
}

sky::Color Mainbehavier::getcolorcode(Element element) {
    auto rgb = [](unsigned v) {
        // Splits 0xRRGGBB into channels from 0 to 1: 0xFF2700 gives red 1, green 39 / 255 = 0.15
        // and blue 0, with full alpha.
        return sky::Color(((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1.0f);
    };
    switch (element) {
        case Element::无: return rgb(0xFAFAFA);
        case Element::火: return rgb(0xFF2700);
        case Element::冰: return rgb(0x81F5F9);
        case Element::雷: return rgb(0xBC66FF);
        case Element::水: return rgb(0x137DE7);
        case Element::风: return rgb(0x78FFC1);
        case Element::岩: return rgb(0xFFAF17);
        case Element::草: return rgb(0x00DB0F);
        case Element::超载: return rgb(0xFF6600);
        case Element::感电: return rgb(0x6447F9);
        case Element::燃烧:
        case Element::冰冻: return rgb(0xFFFFFF);
        case Element::烈霜: return rgb(0x298BF5);
        case Element::黑厄: return rgb(0x000000);
        // Elements without a case, such as 点燃, come out white.
        default: return rgb(0xFFFFFF);
    }
}

Mainbehavier::Element Mainbehavier::elementtransform(Element element) {
    // Folds a state into its base element, so 点燃 counts as 火 and 烈霜 as 冰. Others, 超载 among them,
    // pass through unchanged, and a second call changes nothing more.
    switch (element) {
        case Element::燃烧:
        case Element::点燃: return Element::火;
        case Element::冰冻:
        case Element::烈霜: return Element::冰;
        default: return element;
    }
}
