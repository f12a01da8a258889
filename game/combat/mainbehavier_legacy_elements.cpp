// The older two-slot element path, used when a combatant's gauge system is
// off: Elist[0] holds the aura and Elist[1] the last element that reacted with
// it, each with a timer (Ecd1, Ecd2); reactions come from a fixed table and
// are carried out here directly.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/attackdata.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/element/element_hooks.h"
#include "game/combat/element/globle.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/projectiles/bullet_code.h"
#include "game/render/simple_flash.h"
#include "game/team/team_combat_context.h"
#include "game/ui/element_ui.h"

namespace {
using E = Mainbehavier::Element;
// Full life of a fresh element, and also the unit in which reaction costs are charged.
constexpr float kAuraSeconds = 10;
constexpr const char* kFrozeProperty = "_Froze";

// One reaction rule, matched on both elements after elementtransform. auraCost is how many times
// kAuraSeconds the aura's timer loses; the incoming element is charged 1 for every row.
struct LegacyRow {
    E incoming, aura;
    const char* reaction;
    float auraCost;
};

// Incoming element against the aura's group; pairs not listed do not react.
constexpr LegacyRow kLegacyTable[] = {
    {E::火, E::冰, "融化", 2},   {E::火, E::雷, "超载", 1},   {E::火, E::水, "蒸发", 0.5f},
    {E::火, E::岩, "结晶", 1},   {E::火, E::草, "燃烧", 1},   {E::冰, E::火, "融化", 1},
    {E::冰, E::雷, "超导", 1},   {E::冰, E::水, "冻结", 1},   {E::冰, E::岩, "结晶", 1},
    {E::雷, E::火, "超载", 1},   {E::雷, E::冰, "超导", 1},   {E::雷, E::水, "感电", 1},
    {E::雷, E::岩, "结晶", 1},   {E::雷, E::草, "激化", 1},   {E::水, E::火, "蒸发", 2},
    {E::水, E::冰, "冻结", 1},   {E::水, E::雷, "感电", 1},   {E::水, E::岩, "结晶", 1},
    {E::水, E::草, "蔓生", 1},   {E::草, E::火, "燃烧", 1},   {E::草, E::雷, "激化", 1},
    {E::草, E::水, "蔓生", 3},
};

// Accepts a null material, and leaves materials whose shader lacks the property untouched.
void SetFroze(sky::Material* m, float v) {
    if (m && m->HasProperty(kFrozeProperty)) m->SetFloat(kFrozeProperty, v);
}

void ShowOnIcon(const sky::Ref<sky::SceneObject>& icon, E element, bool reacted) {
    sky::SceneObject* o = icon.Get();
    元素ui* ui = o ? o->GetComponent<元素ui>() : nullptr;
    if (!ui) return;
    if (reacted) ui->reaction(static_cast<int>(element));
    else ui->noreaction(static_cast<int>(element));
}

// Returns null when the template is unset, so callers test the result before using it.
sky::SceneObject* PlaceCopy(const sky::Ref<sky::SceneObject>& templ, const Mainbehavier& at) {
    sky::SceneObject* t = templ.Get();
    return t ? sky::Instantiate(*t, at.transform()->position()) : nullptr;
}
}  // namespace

// Wind and rock are decided before the table is searched, so their rules win over any row. The
// result is returned and also left in newreaction, whose costs ApplyLegacyElement reads
// afterwards.
ElementReact Mainbehavier::ElementReaction(Element e1, Element e2) {
    // Cleared first, so a pair that does not react cannot hand back the previous reaction.
    newreaction = ElementReact();
    newreactionConsumed = 0;
    E a = elementtransform(e1), b = elementtransform(e2);
    if (a == E::无 || b == E::无) return newreaction;
    if (a == E::风) {
        reactioncalculate("扩散", 1, 0.5f);
    } else if (a == E::岩) {
        if (b != E::草) reactioncalculate("结晶", 1, 1);
    } else if (b == E::风 && a != E::草) {
        // Grass is excluded here as it is for rock above; it goes on to the table instead.
        reactioncalculate("扩散", 1, 0.5f);
    } else if (!(a == E::水 && e2 == E::冰冻)) {
        // Tests the raw e2, because elementtransform folds 冰冻 into 冰 and water would then match
        // the 冻结 row and freeze a frozen target again.
        for (const LegacyRow& row : kLegacyTable)
            if (row.incoming == a && row.aura == b) {
                reactioncalculate(row.reaction, 1, row.auraCost);
                break;
            }
    }
    return newreaction;
}

// The incoming element's cost comes before the aura's here, the reverse of the constructor call
// below. For 扩散 the arguments 1 and 0.5 charge the incoming element 10 seconds and the aura 5.
void Mainbehavier::reactioncalculate(const std::string& react, float cd2using, float cd1using) {
    newreaction = ElementReact(react, cd1using, cd2using);
    newreactionConsumed = newreaction.Consumed;  // the older shield rule reads it
}

// Settles the slots after a reaction has been charged. A spent second element is erased first, so
// that if the aura is spent too, an empty slot moves up rather than a dead element.
void Mainbehavier::ElementCount() {
    if (Elist.size() < 2) Elist.resize(2, E::无);
    float oldEcd2 = Ecd2;
    if (oldEcd2 <= 0) Elist[1] = E::无;
    if (Ecd1 <= 0) {
        Elist[0] = Elist[1];
        Elist[1] = E::无;
        // Replaces the aura's timer instead of adding to it, so an overdraft is dropped: an aura
        // with 4 seconds left that is charged 10 stands at -6, and then takes the second slot's
        // time.
        Ecd1 = oldEcd2;
        Ecd2 = 0;
    }
}

// Applies one incoming element to the two slots and may scale damage in place. The order matters:
// the reaction is worked out from the raw aura, both timers are charged, ElementCount settles the
// slots, and only then do 燃烧 and 冻结 write their own aura. A dead combatant takes no element.
void Mainbehavier::ApplyLegacyElement(float& damage, Element element, const Attackdata* from) {
    if (element == E::无 || element == E::超载 || element == E::感电 || health <= 0) return;
    if (Elist.size() < 2) Elist.resize(2, E::无);
    E aura = Elist[0];
    if (element == E::风 || element == E::岩) {
        // Wind and rock only react with an aura that is already there; they do not become one.
        if (aura == E::无 || aura == E::草) return;
    } else if (aura == E::无 || aura == element) {
        Elist[0] = element;
        // Repeating the same element refreshes the timer to the full 10 seconds; it does not
        // stack.
        Ecd1 = kAuraSeconds;
        ShowOnIcon(Element1, element, false);
        return;
    }
    if (element == elementtransform(aura)) return;  // a 燃烧 aura takes no new 火, a 冰冻 one no new 冰
    Elist[1] = element;
    Ecd2 = kAuraSeconds;
    // Takes the aura as stored, not transformed, since ElementReaction must be able to tell 冰冻
    // from plain 冰.
    std::string r = ElementReaction(element, aura).Reaction;
    Mainbehavier* source = from ? from->Source.Get() : nullptr;
    // Only a reaction on an enemy with a known attacker gives resource back, and it goes to that
    // attacker.
    if (!r.empty() && team == Team::Enemy && source && ElementHooks::RecoverResourceFromReaction)
        ElementHooks::RecoverResourceFromReaction(*source);
    // For fire on a fresh water aura the row costs 0.5, so Ecd1 goes from 10 to 5 and the aura
    // survives, while the fire's Ecd2 goes from 10 to 0.
    Ecd1 -= kAuraSeconds * newreaction.E1;
    Ecd2 -= kAuraSeconds * newreaction.E2;
    if (Element1) {
        ShowOnIcon(Element1, aura, true);
        ShowOnIcon(Element2, element, true);
    }
    if (r == "扩散")
        if (sky::SceneObject* blast = PlaceCopy(ElementR[1], *this)) {
            if (auto* bullet = blast->GetComponent<BulletCode>()) {
                // The blast carries the element that was spread, not the wind. The local aura is
                // used because Elist[0] may change once the slots are settled.
                bullet->data.selfelement = elementtransform(aura);
                bullet->data.selfElementattach = false;
                bullet->setattribute(60, gameObject()->tag(), gameObject());
            }
            if (auto* sprite = blast->GetComponent<sky::SpriteRenderer>()) sprite->color = getcolorcode(aura);
        }
    ElementCount();
    // The element that arrives second decides the factor: 100 damage becomes 200 when water hits a
    // fire aura and 150 when fire hits a water aura.
    if (r == "蒸发") damage *= element == E::水 ? 2.0f : 1.5f;
    if (r == "融化") damage *= element == E::火 ? 2.0f : 1.5f;
    // The cooldown is shared through Globle, not kept per combatant, so one 超载 blast holds back
    // those of other targets until it runs down.
    if (r == "超载" && Globle::globles <= 0) {
        if (sky::SceneObject* blast = PlaceCopy(ElementR[0], *this))
            if (auto* bullet = blast->GetComponent<BulletCode>()) bullet->setattribute(220, gameObject()->tag(), gameObject());
        Globle::globles = 0.3f;
    }
    if (r == "燃烧") {
        Elist[0] = E::燃烧;
        // Comes after ElementCount. Fire on a fresh grass aura leaves both timers at 0, so the
        // burn lasts 3 seconds; any time left over is added to that.
        Ecd1 += 3;
    }
    // A target immune to 冰 is not frozen, yet its timers have been charged and the reaction's
    // label still appears.
    if (r == "冻结" && std::find(ImmuneElement.begin(), ImmuneElement.end(), E::冰) == ImmuneElement.end()) {
        Elist[0] = E::冰冻;
        // Freezes at once; isfrozen is left for TickLegacyFreeze, which sees the new aura, sets
        // it, and later undoes these changes when the aura goes.
        ai = attackable = jumpable = turnaroundable = abilityable = walkable = false;
        Ecd1 += 6;
        if (sky::Animator* a = anim.Get()) a->SetEnabled(false);
        SetFroze(material.get(), 0.4f);
        if (SimpleFlash* flash = flasheffect.Get())
            for (const auto& part : flash->Componets)
                if (sky::SceneObject* o = part.Get())
                    if (auto* sprite = o->GetComponent<sky::SpriteRenderer>()) SetFroze(sprite->material().get(), 0.4f);
    }
    if (r == "感电") {
        // A zero timer makes the first pulse fire on the next effects tick. A new 感电 resets the
        // count to three pulses rather than adding to it.
        g感电计时 = 0;
        g感电次数 = 3;
    }
    if (!r.empty() && CombatHooks::ShowNumber)
        CombatHooks::ShowNumber(transform()->position() + sky::Vec3{0, 1, 0}, r, getcolorcode(element), 6, 0.5f);
}

// The second slot is aged first, so if both run out in the same step the aura is replaced by an
// empty slot. Otherwise the second element moves up with the time it has left.
void Mainbehavier::TickLegacyElementTimers(float dt) {
    if (Elist.size() < 2) Elist.resize(2, E::无);
    if (Ecd2 > 0) {
        Ecd2 -= dt;
        if (Ecd2 <= 0) Elist[1] = E::无;
    }
    if (Ecd1 > 0) {
        Ecd1 -= dt;
        if (Ecd1 <= 0) {
            Elist[0] = Elist[1];
            Elist[1] = E::无;
            Ecd1 = Ecd2;
            Ecd2 = 0;
        }
    }
}

// Acts only when the 冰冻 aura and isfrozen disagree, so the flags and materials are written on the
// change and not on every tick. The thaw must reset the same materials that ApplyLegacyElement set
// to 0.4.
void Mainbehavier::TickLegacyFreeze() {
    if (Elist.empty()) return;
    bool frozenAura = Elist[0] == E::冰冻;
    if (frozenAura && !isfrozen) {
        ai = attackable = jumpable = turnaroundable = abilityable = walkable = false;
        isfrozen = true;
    } else if (!frozenAura && isfrozen) {
        isfrozen = false;
        ai = attackable = jumpable = turnaroundable = abilityable = walkable = true;
        if (sky::Animator* a = anim.Get()) a->SetEnabled(true);
        SetFroze(material.get(), 0);
        if (SimpleFlash* flash = flasheffect.Get())
            for (const auto& part : flash->Componets)
                if (sky::SceneObject* o = part.Get())
                    if (auto* sprite = o->GetComponent<sky::SpriteRenderer>()) SetFroze(sprite->material().get(), 0);
    }
}

void Mainbehavier::TickLegacyElementEffects(float dt) {
    if (g感电次数 > 0) {
        if (g感电计时 > 0) {
            g感电计时 -= dt;
        } else {
            g感电计时 = 1;
            g感电次数 -= 1;
            // Strikes up to three others with this combatant's own tag, nearest first, within 7.2
            // units. ApplyLegacyElement turns 感电 away, so a pulse leaves no aura and starts no
            // further reaction there.
            for (const auto& hit : attack(30, 0, E::感电, 3, 7.2f, gameObject()->tag(), AttackType::Normal)) {
                sky::SceneObject* target = hit.Get();
                sky::SceneObject* beam = PlaceCopy(ElementR[2], *this);
                if (target && beam && ElementHooks::AimElectroBeam) ElementHooks::AimElectroBeam(*beam, *target, *this);
            }
        }
    }
    if (!Elist.empty() && Elist[0] == E::燃烧) {
        BurnedCD += dt;
        // The accumulator restarts from zero and drops the excess: with steps of 0.03 s, damage
        // comes every 0.12 s.
        if (BurnedCD >= 0.1f) {
            getdamage(10, E::火);
            BurnedCD = 0;
        }
    }
}

// Picks its targets first and strikes them afterwards, nearest first. The returned references can
// have gone null by the time the caller reads them, so each needs a test.
std::vector<sky::Ref<sky::SceneObject>> Mainbehavier::attack(float dam, float strength, Element element, float hitnum,
                                                             float distance, const std::string& t, AttackType AT) {
    std::vector<sky::Ref<sky::SceneObject>> hits;
    // A non-finite count means no hits and a fraction is cut off, so 2.9 allows two; the clamp
    // keeps the cast to int in range.
    int left = std::isfinite(hitnum) ? static_cast<int>(std::clamp(hitnum, 0.0f, 1e6f)) : 0;
    sky::Vec3 here = transform()->position();
    std::vector<sky::SceneObject*> found = sky::Engine::Current().FindAllWithTag(t);
    auto dist = [&](sky::SceneObject* o) { return (o->transform()->position() - here).Length(); };
    // Stable, so objects at equal distance keep the engine's order when the hit count runs out
    // between them.
    std::stable_sort(found.begin(), found.end(), [&](auto* a, auto* b) { return dist(a) < dist(b); });
    std::vector<sky::Ref<Mainbehavier>> targets;
    for (sky::SceneObject* o : found) {
        if (left <= 0) break;
        // The distance test is negated so that a NaN distance is rejected too; a target exactly at
        // the limit is out of reach.
        if (o == gameObject() || !o->GetComponent<sky::Collider2D>() || !(dist(o) < distance)) continue;
        Mainbehavier* m = o->GetComponent<Mainbehavier>();
        if (!m) continue;  // a tagged object that takes no hits uses none up
        hits.push_back(o);
        targets.push_back(m);
        --left;
    }
    // Hits go out after the walk, so a target that dies or moves cannot upset it.
    for (const auto& ref : targets) {
        Mainbehavier* m = ref.Get();
        // An earlier hit in this loop may have destroyed this target.
        if (!m) continue;
        Attackdata record;
        record.setdata(dam, strength, 1, direction, true, selfhitmode, element, AT);
        // Names the attacker, which ApplyLegacyElement needs to credit resource from a reaction.
        record.Source = this;
        TeamCombatContext::ReportAttackTarget(this, m);
        m->gethit(record);
    }
    return hits;
}
