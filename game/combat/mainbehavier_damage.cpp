// The damage pipeline: the hit entries, multipliers, gauge, stagger, shields,
// health and the report of every health loss.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/attackdata.h"
#include "game/combat/battle_damage_statistics.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/element/element_combat_runtime.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/shield.h"
#include "game/render/attack_sense.h"
#include "game/render/simple_flash.h"
#include "game/team/gamemanager.h"
#include "game/ui/health_bar.h"
#include "game/ui/player_controller.h"

namespace {
using E = Mainbehavier::Element;
constexpr const char* kImmuneText = "免疫";
const sky::Color kImmuneColor{135 / 255.0f, 135 / 255.0f, 135 / 255.0f, 1};
const sky::Color kHeroFillColor{99 / 255.0f, 180 / 255.0f, 66 / 255.0f, 1};

// The number's colour: 烈霜 shows in the colour of 冰.
sky::Color NumberColor(E element) { return Mainbehavier::getcolorcode(element == E::烈霜 ? E::冰 : element); }

// Whole part of a damage value as text, safe for values no int holds.
std::string WholeText(float v) {
    // The fraction is cut toward zero, so 12.9 reads 12 and 0.7 reads 0. The clamp comes before
    // the cast because converting a double that long long cannot hold is undefined; 9.0e15 still
    // fits both types exactly.
    double t = std::trunc(static_cast<double>(v));
    t = std::clamp(t, -9.0e15, 9.0e15);
    return std::to_string(static_cast<long long>(t));
}

// The element a shield compares with: 超载 counts as 火, 感电 as 雷, the rest by group.
E ShieldElementOf(E element) {
    // The two reaction elements are settled before the general grouping, so a 超载 hit meets a 火
    // shield as its own element.
    if (element == E::超载) return E::火;
    if (element == E::感电) return E::雷;
    return Mainbehavier::elementtransform(element);
}
}  // namespace

// Code outside the combatant (subscribers, services) runs guarded inside a hit:
// its exception abandons that callback only, never the half of a hit.
template <class F>
void Mainbehavier::Guarded(const char* what, F&& f) {
    sky::Engine::Current().Guard(this, what, std::forward<F>(f));
}

// The entry for a hit with a full record. Hurt invulnerability is asked first, so a hit it already
// refuses does not use up a continuous-attack dodge. OnGetHit is raised after gethit2 returns,
// even when gethit2 itself turned the hit away; the number-based overloads below do not raise it.
void Mainbehavier::gethit(const Attackdata& h) {
    if (HasHurtInvulnerability()) return;
    if (ConsumeContinuousAttackDodge(h)) return;
    if (HasDodgeDamageImmunity(&h)) return;
    gethit2(h.selfdamage, h.selfdirection, h.selfstrength, h.selfelement, h.selfhm, h.selfstrengthy,
            h.selfElementattach, &h);
    Guarded("OnGetHit", [&] { OnGetHit.Raise(this); });
}

// The overloads taking plain numbers skip both dodge checks and go straight to gethit2. The record
// they build lives on the stack, so the pointer passed down is good only until the call returns.
void Mainbehavier::gethit(float dam, float dir, float str, Element element) {
    Attackdata record;
    record.setdata(dam, str, 1, dir, true, selfhitmode, element, AttackType::Normal);
    gethit2(dam, dir, str, element, hitmode::q轻击, 2, true, &record);
}

void Mainbehavier::gethit(float dam, float dir, float str, Element element, hitmode hm) {
    Attackdata record;
    record.setdata(dam, str, 1, dir, true, selfhitmode, element, AttackType::Normal);
    gethit2(dam, dir, str, element, hm, 2, true, &record);
}

void Mainbehavier::gethit(float dam, float dir, float str, Element element, hitmode hm, float stry) {
    Attackdata record;
    record.setdata(dam, str, 1, dir, true, hm, element, AttackType::Normal);
    gethit2(dam, dir, str, element, hm, stry, true, &record);
}

void Mainbehavier::gethit(float dam, float dir, float str, Element element, hitmode hm, float stry,
                          bool Elementattach) {
    Attackdata record;
    record.setdata(dam, str, 1, dir, true, hm, element, AttackType::Normal);
    gethit2(dam, dir, str, element, hm, stry, Elementattach, &record);
}

// The shared core of all the gethit entries. It works in stages: refusal, multipliers, gauge,
// stagger, then the hitcd gate, and behind that gate health, knockback and flash. Moving a step
// across the gate changes what a hit does while hitcd runs.
void Mainbehavier::gethit2(float dam, float dir, float str, Element element, hitmode hm, float stry,
                           bool Elementattach, const Attackdata* from) {
    gethitcount = 0;
    // Hurt invulnerability is tested again here because the number-based overloads arrive without
    // having asked.
    if (isInvincible || HasHurtInvulnerability()) return;
    // From here 点燃 acts as 火 for resistance, immunity and colour. The original element and the
    // ignition flag are kept because the source multiplier and the gauge still tell the two apart.
    Element e = element == Element::点燃 ? Element::火 : element;
    bool ignition = element == Element::点燃;
    // Every factor is read before anything changes, so a failing read leaves the hit unapplied.
    float outgoing = 1, sourceFactor = 1;
    if (Mainbehavier* src = from ? from->Source.Get() : nullptr) {
        // Reaction damage skips the attacker's general bonus but still takes the element
        // multiplier below. The floor stops a large penalty from turning damage negative: a bonus
        // of -1.2 gives 0.05, not -0.2.
        if (!from->IsReactionDamage) outgoing = std::max(MinimumOutgoingMultiplier, 1 + src->OutgoingDamageBonus());
        outgoing *= src->GetElementDamageMultiplier(e, ignition);
        sourceFactor = GetSourceDamageMultiplier(src, element, ignition);
    }
    float damage = outgoing * dam * sourceFactor * DamageTakenMultiplier();
    // With the gauge on, the figure above is replaced. ApplyHit receives the unscaled dam, so the
    // factors are applied once, to its result: raw 200, outgoing 1.5, resistance multiplier 0.5
    // and the other factors at 1 give 150.
    if (useElementGaugeSystem) {
        float raw = Elements().ApplyHit(from, static_cast<int>(element), Elementattach, dam);
        damage = sourceFactor * (outgoing * raw) * DamageTakenMultiplier() * ElementResistanceMultiplier(e);
    }
    if (hm == hitmode::z重击) {
        AddStagger(6);
        if (team == Team::Player) camerashake(1);
    } else {
        AddStagger(2);
    }
    // Stagger and gauge have already been applied, so a hit during hitcd still builds them but
    // costs no health and gives no push.
    if (hitcd > 0) return;
    if (Elementattach && !useElementGaugeSystem) ApplyLegacyElement(damage, e, from);
    // The test reads the incoming dam, not the scaled damage. A hit with dam 0 can still push and
    // flash, but shows no number and plays no hit effect.
    if (dam != 0) ApplyHealthPart(damage, e, hm, from);
    if (!ignoreHitImpulse) ApplyKnockback(dir, str, stry, from);
    if (!isfrozen)
        if (SimpleFlash* flash = flasheffect.Get()) {
            sky::Color c = getcolorcode(e);
            flash->Color = {c.r, c.g, c.b, 1};
            flash->Flash();
        }
}

// An immune hit is not dropped: it runs on with damage 0, so the landed report and the hit effect
// still happen and the immunity text replaces the number.
void Mainbehavier::ApplyHealthPart(float damage, Element e, hitmode hm, const Attackdata* from) {
    bool immune = std::find(ImmuneElement.begin(), ImmuneElement.end(), e) != ImmuneElement.end();
    if (immune) damage = 0;
    float actual = ReduceHealth(damage, e, from ? from->Source.Get() : nullptr);
    if (CombatHooks::ReportAttackLanded)
        Guarded("ReportAttackLanded", [&] { CombatHooks::ReportAttackLanded(from, *this, actual); });
    ShowDamageNumber(actual, e, immune);
    hitcd = 0;
    anger = 20;
    PlayHitEffect(e, hm);
}

void Mainbehavier::ShowDamageNumber(float actual, Element e, bool immune) {
    if (!CombatHooks::ShowNumber) return;
    sky::Vec3 at = transform()->position();
    if (immune)
        Guarded("ShowNumber", [&] { CombatHooks::ShowNumber(at, kImmuneText, kImmuneColor, 5, 0.5f); });
    else if (actual != 0 && CType != CreatureType::NoUI)
        Guarded("ShowNumber", [&] { CombatHooks::ShowNumber(at, WholeText(actual), NumberColor(e), 6, 1); });
}

void Mainbehavier::PlayHitEffect(Element e, hitmode hm) {
    // 感电 places its own effect, raised by pivotadjust, and leaves without a shake; 超载 is only a
    // shake. Other elements use the first effect, with a shake set by the hit's weight.
    if (e == Element::感电) {
        if (sky::SceneObject* fx = gethiteffect.size() > 1 ? gethiteffect[1].Get() : nullptr) {
            sky::Vec3 p = transform()->position();
            sky::SceneObject* copy = sky::Instantiate(*fx, transform());
            if (copy) copy->transform()->SetPosition({p.x, p.y + pivotadjust, 0});
        }
        return;
    }
    if (e == Element::超载) {
        camerashake(2);
        return;
    }
    if (sky::SceneObject* fx = gethiteffect.empty() ? nullptr : gethiteffect[0].Get()) sky::Instantiate(*fx, transform());
    camerashake(hm == hitmode::z重击 ? 2.0f : 1.0f);
}

void Mainbehavier::ApplyKnockback(float dir, float str, float stry, const Attackdata* from) {
    const float divisor = restriction + 1;
    if (!(divisor > 0)) return; // a restriction of -1 or below would divide by zero or pull
    // Horizontal push adds to the current speed, while vertical speed is replaced unless the
    // record preserves it. With dir -1, str 6, stry 2 and restriction 2, the divisor is 3, so k is
    // -2 and vertical is 1.
    float k = dir * str / divisor;
    Force = k;
    sky::RigidBody2D* body = rb.Get();
    // Without a body, the last velocity stored here stands in as the current one.
    sky::Vec2 current = body ? body->velocity() : velocity;
    float vertical = from && from->PreserveVerticalMomentum ? current.y : stry / (divisor / 1.5f);
    velocity = {current.x + k, vertical};
    if (body) body->SetVelocity(velocity);
}

void Mainbehavier::camerashake(float level) {
    if (AttackSense* sense = AttackSense::Instance()) sense->camerashake(0.03f * level + 0.08f, 0.1f * level + 0.05f, level);
}

float Mainbehavier::ReduceHealth(float currentdamage, Element e, Mainbehavier* source) {
    if (useElementGaugeSystem) return ReduceElementHealth(currentdamage, e, source);
    return ReduceLegacyHealth(currentdamage, e, source);
}

// Shields take damage in list order and only the rest reaches health. The return value is that
// rest, not the health lost: at 30 health, an unshielded 100 returns 100 while the loss reported
// is 30.
float Mainbehavier::ReduceElementHealth(float amount, Element element, Mainbehavier* source) {
    float before = health;
    Element shieldElement = ShieldElementOf(element);
    float remaining = std::max(0.0f, amount);
    for (auto& s : AllShield) {
        if (remaining <= 0) break;
        if (s->duration <= 0 || s->shieldAmount <= 0) continue;
        // A shield of the hit's own element absorbs 2.5 damage per point. Against 100 damage, a
        // matching shield of 30 absorbs 75, drops to 0 and lets 25 through. Dividing by eff turns
        // absorbed damage back into shield points.
        float eff = s->Element != Element::无 && s->Element == shieldElement ? 2.5f : 1.0f;
        float absorbed = std::min(remaining, s->shieldAmount * eff);
        s->shieldAmount -= absorbed / eff;
        remaining -= absorbed;
        if (HealthBar* bar = healthbar.Get()) bar->setShield(s->shieldAmount);
    }
    health = std::max(0.0f, health - remaining);
    RefreshHealthBar();
    ReportTeamHealth();
    NotifyHealthDamage(before, source);
    return remaining;
}

// The path used with the gauge system off: shields weigh hits by the last
// legacy reaction, and health is not clamped.
float Mainbehavier::ReduceLegacyHealth(float damage, Element e, Mainbehavier* source) {
    float before = health;
    if (!AllShield.empty()) {
        for (auto& s : AllShield) {
            if (s->Element != Element::无) damage = e != Element::无 ? damage * newreactionConsumed * 2 : damage / 5;
            // A shield larger than the damage stops it whole; otherwise it empties and the excess
            // goes on: 50 against 20 leaves 30.
            if (damage < s->shieldAmount) {
                s->shieldAmount -= damage;
                damage = 0;
            } else {
                damage -= s->shieldAmount;
                s->shieldAmount = 0;
            }
            if (HealthBar* bar = healthbar.Get()) bar->setShield(s->shieldAmount);
        }
        if (damage > 0) {
            health -= damage;
            RefreshHealthBar();
        }
    } else {
        health -= damage;
    }
    ReportTeamHealth();
    NotifyHealthDamage(before, source);
    return damage;
}

// Call this after health has changed, with the value from before. Both ends are floored at zero,
// so overkill is not counted: 30 falling to -70 reports 30. A heal or a fully absorbed hit reports
// nothing.
void Mainbehavier::NotifyHealthDamage(float healthBeforeDamage, Mainbehavier* source) {
    float lost = std::max(0.0f, healthBeforeDamage - std::max(0.0f, health));
    if (lost == 0) return;
    gamemanager* m = Gamemanager.Get();
    if (m && !m->BattleDamage().IsFinalized()) {
        if (team == Team::Enemy) m->damagedeal += lost;
        Guarded("BattleDamage", [&] { m->BattleDamage().Record(source, this, lost, &m->Team); });
    }
    // The window is set before the event is raised, so subscribers already see the new time.
    if (IsHeroBody()) hurtInvulnerabilityUntil = sky::Time::GameTime() + HurtInvulnerabilityDuration;
    Guarded("HealthDamageTaken", [&] { HealthDamageTaken.Raise(lost); });
}

// Direct damage passes by shields, resistance, stagger and knockback; only DamageTakenMultiplier
// scales it. It has no source, so the loss is recorded with a null one.
void Mainbehavier::getdamage(float dam, Element element) {
    if (HasHurtInvulnerability()) return;
    // A negative amount would heal past the maximum: direct damage never heals.
    if (!(dam >= 0)) {
        sky::Log::Warning("getdamage refused an amount that is negative or not a number", this);
        return;
    }
    float before = health;
    float d = dam * DamageTakenMultiplier();
    health -= d;
    RefreshHealthBar();
    ReportTeamHealth();
    NotifyHealthDamage(before, nullptr);
    if (CombatHooks::ShowNumber) {
        sky::Vec3 at = transform()->position() + sky::Vec3{0, 2, 0};
        Guarded("ShowNumber", [&] { CombatHooks::ShowNumber(at, WholeText(d), NumberColor(element), 1, 0.5f); });
    }
}

// No multiplier or shield applies here. The result is what was really lost: 20 taken from 5 health
// returns 5.
float Mainbehavier::ApplyFixedHealthLoss(float amount, Mainbehavier* source) {
    float before = health;
    health = std::max(0.0f, health - std::max(0.0f, amount));
    RefreshHealthBar();
    ReportTeamHealth();
    NotifyHealthDamage(before, source);
    return std::max(0.0f, before - health);
}

void Mainbehavier::RestoreHealth(float amount) {
    // Without the MaxHealth test, a combatant whose maximum is unset would be clamped to zero
    // health by a heal.
    if (!(amount > 0) || MaxHealth <= 0) return;
    health = std::clamp(health + amount, 0.0f, MaxHealth);
    RefreshHealthBar();
    ReportTeamHealth();
}

void Mainbehavier::RefreshHealthBar() {
    if (HealthBar* bar = healthbar.Get()) bar->setHealth(health);
}

void Mainbehavier::ReportTeamHealth() {
    if (team != Team::Player) return;
    if (PlayerController* hud = PlayerController::instance.Get()) hud->ReportCharacterHealth(gameObject());
}

// The list and the caller share one Shield, so a caller that keeps the pointer sees it drain. It
// joins at the end and is consumed after the older ones. It counts even when the combatant has no
// bar to draw it on.
std::shared_ptr<Shield> Mainbehavier::addShield(float a, Element e, float d) {
    if (!healthbar) ShowHealthBar();
    auto shield = std::make_shared<Shield>(a, e, d);
    AllShield.push_back(shield);
    if (HealthBar* bar = healthbar.Get()) {
        bar->setMaxShield(a);
        bar->setShield(a);
        bar->shieldFillColor = getcolorcode(e);
    }
    return shield;
}

void Mainbehavier::ShowHealthBar() {
    // Until MaxHealth is set, current health serves as the maximum and the bar starts full.
    float maximum = MaxHealth > 0 ? MaxHealth : health;
    if (HealthBar* bar = healthbar.Get()) {
        bar->gameObject()->SetActive(true);
        bar->setMaxHealth(maximum);
        bar->setHealth(health);
        return;
    }
    if (!hb1 || CType == CreatureType::NoUI || CType == CreatureType::NoHealthbar) return;
    sky::SceneObject* copy = sky::Instantiate(*hb1, transform());
    HealthBar* bar = copy ? copy->GetComponent<HealthBar>() : nullptr;
    if (!bar) {
        sky::Log::Error("The health-bar template carries no HealthBar", this);
        return;
    }
    // Stored only once the component is found; later calls then reuse this bar instead of making
    // another.
    healthbar = bar;
    bar->setMaxHealth(maximum);
    bar->setHealth(health);
    bar->sortingLayer = "UI";
    if (CompareTag("Player")) bar->fillColor = kHeroFillColor;
}
