/*
 * Builds the hero's content and registers it: the body template, two meteors, the guard-hit effect
 * and the roster entry. PhainonBody describes the body and hands over AddPhainonKit, which dresses
 * the hero object with art, Ember widget, sounds and particle effects and points the 白厄 component
 * at them. The kit looks up the meteors and the guard hit by template name, so those are
 * registered before the hero. Effects and sounds are reached by index, which makes the order they
 * are filled in part of the contract.
 */
#include "content/ui/skill_icons.h"
#include "content/heroes/phainon_content.h"

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/audio/placeholder_sounds.h"
#include "content/heroes/hero_body.h"
#include "content/heroes/phainon_art.h"
#include "content/heroes/phainon_moves.h"
#include "content/ui/hud_box.h"
#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/methods.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/combat/projectiles/projectile_lifetime.h"
#include "game/heroes/phainon/phainon.h"
#include "game/render/fx.h"
#include "game/team/controlable.h"
#include "game/ui/hero_info.h"

namespace content {
namespace {

constexpr int kEffectSortingOrder = 5;    // meteors, sparks and the pips draw over the hero
constexpr float kMeteorSafetySeconds = 6;  // a meteor that never lands is removed

struct Burst {
    sky::Color colour;
    // Particles in one burst, or particles per second when loop is set.
    int count;
    // Speed and lifetime are upper bounds: AddParticles picks from half the speed and from 0.6 of
    // the lifetime upwards.
    float speed, lifetime, size;
    bool loop;
};

// Turns one Burst row into a particle system on the given object. The caller keeps a plain
// pointer; the component belongs to the object.
sky::ParticleSystem* AddParticles(sky::SceneObject& o, const Burst& b, const sky::SpritePtr& dot) {
    auto* ps = o.AddComponent<sky::ParticleSystem>();
    ps->SetSortingLayerName("Entity");
    ps->main.duration = b.loop ? 1.0f : b.lifetime;
    ps->main.loop = b.loop;
    // Effects wait until they are played; BuildGuardHit switches this back on for its own system.
    ps->main.playOnAwake = false;
    ps->main.startLifetime = sky::MinMaxCurve::Between(b.lifetime * 0.6f, b.lifetime);
    ps->main.startSpeed = sky::MinMaxCurve::Between(b.speed * 0.5f, b.speed);
    ps->main.startSize = sky::MinMaxCurve{b.size};
    ps->main.startColor = sky::MinMaxGradient{b.colour};
    // In world space, particles already emitted stay where they are when the hero moves on.
    ps->main.simulationSpace = sky::SimulationSpace::World;
    // Enough for every row here: the largest burst is 24, and the busiest loop emits 16 a second
    // that live at most one second.
    ps->main.maxParticles = 64;
    ps->shape.shapeType = sky::ShapeType::Circle;
    ps->shape.radius = 0.8f;
    // A row uses either the steady rate or the burst below, never both, so a one-shot effect has a
    // rate of zero.
    ps->emission.rateOverTime = sky::MinMaxCurve{b.loop ? static_cast<float>(b.count) : 0.0f};
    if (!b.loop) ps->emission.bursts = {sky::ParticleSystem::Burst{0, b.count, 1, 0.01f}};
    if (dot) ps->texture = dot->texture();
    ps->sortingOrder = kEffectSortingOrder;
    return ps;
}

// The effects the clips play by index, on children named as the kit clears them.
void AddHeroEffects(sky::SceneObject& hero, 白厄& kit, const PhainonArt& art) {
    struct Row {
        const char* path;
        Burst burst;
    };
    // The row order fixes the indices the clips use: "Particle System" is 0, "金血环绕" is 6, and the
    // guard hit pushed after the loop is 7. Inserting a row shifts every later effect, and even
    // one added at the end moves the guard hit.
    const Row rows[] = {
        {"Particle System", {{1, 0.85f, 0.35f, 1}, 24, 6, 0.6f, 0.25f, false}},
        {"石块上升", {{0.55f, 0.45f, 0.40f, 1}, 12, 3, 1.2f, 0.35f, false}},
        {"金血", {{1, 0.75f, 0.2f, 1}, 16, 2, 1.0f, 0.3f, true}},
        {"DarkParticle1", {{0.15f, 0.1f, 0.2f, 1}, 20, 4, 0.8f, 0.3f, false}},
        {"Slash", {{0.85f, 0.9f, 1, 1}, 10, 8, 0.25f, 0.2f, false}},
        {"Landing", {{1, 0.6f, 0.2f, 1}, 18, 9, 0.35f, 0.3f, false}},
        {"金血环绕", {{1, 0.9f, 0.5f, 0.8f}, 10, 1, 1.4f, 0.2f, true}},
    };
    // Start from an empty list, or the new effects would not begin at index 0.
    kit.Effects.clear();
    for (const Row& row : rows) {
        sky::SceneObject* child = sky::SceneObject::Create(row.path, hero.transform());
        kit.Effects.push_back(AddParticles(*child, row.burst, art.spark));
    }
    // This entry points at the template's own particle system, not at a child of the hero. If the
    // template is missing, a null still takes the slot, so users of the list must allow for it.
    sky::SceneObject* guardHit = sky::Templates::Get(kPhainonGuardHitTemplate);
    kit.Effects.push_back(guardHit ? guardHit->GetComponent<sky::ParticleSystem>() : nullptr);
}

// The pop of a newly shown pip: it starts at 1.8 times its size and settles to 1 in 0.2 seconds.
// An 8-pixel pip therefore begins 14.4 pixels wide and briefly overlaps its neighbours, which are
// 9.8 apart.
sky::AnimatorControllerPtr PipController() {
    auto pop = std::make_shared<sky::AnimationClip>("白厄.EmberPip", 0.2f);
    for (sky::CurveProperty p : {sky::CurveProperty::ScaleX, sky::CurveProperty::ScaleY})
        pop->AddCurve(sky::ClipCurve{"", p, {{0, 1.8f}, {0.2f, 1}}, {}, {}, false});
    auto controller = std::make_shared<sky::AnimatorController>();
    controller->AddLayer("Base Layer");
    controller->AddState(0, 白厄::kPipState, pop);
    // Comes after the layer and the state have been added.
    controller->Finalize();
    return controller;
}

// The Ember widget the HUD copies under itself: twelve pips on a dark bar
// (child 0) above the field hero's health bar, with a flame badge (the bar's
// own child) at its end that marks the row as his Ember; pip i stands
// for the i-th point of Ember. The template waits, hidden, on the hero.
sky::SceneObject* AddEmberWidget(sky::SceneObject& hero, const PhainonArt& art) {
    const sky::Vec2 row = kPhainonEmberRowPixels;
    sky::RectTransform* widget = HudPixelBox(kPhainonEmberWidgetName, hero.transform(), {0, 0}, row, {34, 22});
    widget->gameObject()->SetActive(false);
    // Create the bar before the pips. It takes child 0, which leaves pip i as child i; the badge
    // hangs under the bar so that it does not disturb this count.
    sky::RectTransform* bar = HudPixelBox("Backdrop", widget->transform(), {0, 0}, row, {0, 0});
    auto* backdrop = bar->gameObject()->AddComponent<sky::Image>();
    backdrop->sprite = art.pipBackdrop;
    backdrop->raycastTarget = false;
    // Past the bar's right end: left of it sits the field hero's portrait.
    sky::RectTransform* badge = HudPixelBox("Flame", bar->transform(), {1, 0.5f}, kPhainonEmberFlamePixels,
                                            {kPhainonEmberFlamePixels.x + 1, 1});
    auto* flame = badge->gameObject()->AddComponent<sky::Image>();
    flame->sprite = art.emberFlame;
    flame->raycastTarget = false;
    // One controller serves all the pips, while each pip has an Animator of its own.
    auto controller = PipController();
    for (int i = 1; i <= 白厄::kEmberPips; ++i) {
        // Pivoted at its middle, so a pip pops about its own centre.
        sky::RectTransform* rect = HudPixelBox("Pip" + std::to_string(i), widget->transform(), {0, 0.5f},
                                               {kPhainonPipPixels, kPhainonPipPixels}, {0, 0});
        // Set the pivot before the position, so that the position below names the pip's centre.
        rect->SetPivot({0.5f, 0.5f});
        // The same formula as the sockets in Backdrop: pip 1 is centred at 5.9 pixels and pip 12
        // at 113.7. Change both together, or the pips leave their sockets.
        rect->SetAnchoredPosition(HudPx({(i - 0.5f) * kPhainonPipSpacingPixels + 1, 0}));
        auto* pip = rect->gameObject()->AddComponent<sky::Image>();
        pip->sprite = art.pip;
        pip->raycastTarget = false;
        rect->gameObject()->AddComponent<sky::Animator>()->SetController(controller);
        // Pips start hidden, so the row reads as empty until points are shown.
        rect->gameObject()->SetActive(false);
    }
    return widget->gameObject();
}

// Which states show a greatsword move (a label of both skins) instead of the
// shared figure's pose.
const std::pair<const char*, const char*> kMoveLabels[] = {
    {白厄::kStab, kPhainonStabPose},          {白厄::kGodAttack3, kPhainonStabPose},
    {白厄::kSmash, kPhainonSmashPose},        {白厄::kGodAttack, kPhainonSmashPose},
    {白厄::kSpin, kPhainonSpinPose},          {白厄::kSpin2, kPhainonSpinPose},
    {白厄::kAirSpin, kPhainonSpinPose},       {白厄::kGodParryAttack, kPhainonSpinPose},
    {白厄::kGodAirAttack, kPhainonSlamPose},  {白厄::kGodAirAttack2, kPhainonSlamPose},
    {白厄::kParry, kPhainonGuardPose},        {白厄::kGodParry, kPhainonGuardPose},
};

// Runs on a hero object whose shared body parts may already be there: the roster info, skin
// library and first sprite are set only where their component exists. The kit itself is added in
// every case.
void AddPhainonKit(sky::SceneObject& hero) {
    const PhainonArt art = DrawPhainonArt();
    if (auto* body = hero.GetComponent<Controlable>())
        body->Info = sky::Resources::Load<HeroInfo>(kPhainonInfoPath);
    if (auto* library = hero.GetComponent<sky::SpriteLibrary>()) library->SetSpriteLibraryAsset(art.normal);
    // Shows the normal skin's standing sprite directly, without waiting for an animation to choose
    // one.
    if (auto* renderer = hero.GetComponent<sky::SpriteRenderer>())
        renderer->SetSprite(art.normal->GetSprite(kHeroSkinCategory, HeroPoseLabel(HeroPose::Stand)));
    hero.AddComponent<HeroSwingTuning>();
    sky::SceneObject* widget = AddEmberWidget(hero, art);
    auto* kit = hero.AddComponent<白厄>();
    kit->Normal = art.normal;
    kit->Transformation = art.transformed;
    kit->Resource = widget;
    // Size the list before writing by index; the kPhainon...Sound constants must all stay below
    // kPhainonSoundCount.
    kit->SoundEffects.resize(kPhainonSoundCount);
    // front() and back() need lists with at least one sound. The heavy swing and the
    // transformation share one list, taking its first and last entries, so a list of one would
    // make them sound alike.
    kit->SoundEffects[kPhainonParrySound] = HitSounds().front();
    kit->SoundEffects[kPhainonSwingSound] = NormalSwingSounds().front();
    kit->SoundEffects[kPhainonHeavySound] = HeavySwingSounds().front();
    kit->SoundEffects[kPhainonTransformSound] = HeavySwingSounds().back();
    AddHeroEffects(hero, *kit, art);
    // The kit keeps a pointer to the mover on the template itself. When the template is not found,
    // the field is left as it was.
    if (sky::SceneObject* meteor = sky::Templates::Get(kPhainonMeteorTemplate))
        kit->Meteorite = meteor->GetComponent<射弹移动轨迹>();
    if (sky::SceneObject* huge = sky::Templates::Get(kPhainonHugeMeteorTemplate))
        kit->HugeMateorite = huge->GetComponent<射弹移动轨迹>();
}

HeroBodyDesc PhainonBody() {
    HeroBodyDesc desc;
    desc.name = kPhainonTemplate;
    desc.element = Mainbehavier::Element::火;
    desc.maxHealth = 1200;
    desc.baseATK = 110;
    desc.speed = 13;
    desc.hitVolumes = {{{1.3f, 0}, 1.3f}, {{2.6f, 0.2f}, 1.0f}};
    desc.states = PhainonStates();
    // Frames are chosen in two steps. A state named in kMoveLabels gets its single greatsword
    // label; after that, only looping states still without frames get the idle or walk cycle. A
    // one-shot state that merely borrows the Stand pose therefore keeps the shared figure's still
    // picture.
    for (HeroStateDesc& state : desc.states) {
        for (const auto& [name, label] : kMoveLabels)
            if (state.name == name) state.frames = {label};
        if (!state.frames.empty() || !state.loop) continue;
        if (state.pose == HeroPose::Stand) // the idle breathes
            state.frames.assign(std::begin(kPhainonStandFrames), std::end(kPhainonStandFrames));
        if (state.pose == HeroPose::Walk)
            state.frames.assign(std::begin(kPhainonWalkFrames), std::end(kPhainonWalkFrames));
    }
    desc.addKit = AddPhainonKit;
    return desc;
}

// Shared by both meteors; the radius passed in is half the sprite's width in units (0.5 for 16
// texels, 1.5 for 48). The circle thus spans the whole canvas and reaches well past the drawn
// rock, whose radius is 0.28 of that width.
void BuildMeteor(sky::SceneObject& root, const char* name, const sky::SpritePtr& sprite, float radius) {
    root.SetName(name);
    auto* renderer = root.AddComponent<sky::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingLayerName("Entity");
    renderer->sortingOrder = kEffectSortingOrder;
    auto* circle = root.AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(radius);
    // A trigger reports overlaps without pushing bodies apart, and with gravity scale 0 the
    // world's gravity does not pull the meteor.
    circle->SetIsTrigger(true);
    root.AddComponent<sky::RigidBody2D>()->SetGravityScale(0);
    auto* meteor = root.AddComponent<射弹移动轨迹>();
    // The mover is given the same collider that was sized above, not a second one.
    meteor->smallcircle = circle;
    root.AddComponent<ProjectileLifetime>()->seconds = kMeteorSafetySeconds;
}

void BuildGuardHit(sky::SceneObject& root) {
    root.SetName(kPhainonGuardHitTemplate);
    const PhainonArt art = DrawPhainonArt();
    auto* ps = AddParticles(root, {{1, 0.9f, 0.5f, 1}, 14, 7, 0.3f, 0.25f, false}, art.spark);
    // Overrides the default from AddParticles, so a copy bursts as soon as it appears.
    ps->main.playOnAwake = true;
    root.AddComponent<FX>()->_type = FX::Type::Burst;
}

std::shared_ptr<HeroInfo> PhainonInfo() {
    auto info = std::make_shared<HeroInfo>();
    info->name = kPhainonTemplate;
    // Id and hero both carry the template name, the same string the body is registered under;
    // rename them together.
    info->Id = kPhainonTemplate;
    info->hero = kPhainonTemplate;
    info->sprite = DrawPhainonArt().portrait;
    constexpr sky::Color32 kEmber{255, 150, 70, 255};
    // The texts spell out their numbers, such as the 12 points of Ember. Nothing here ties them to
    // the kit's constants, so a change of balance needs the wording changed too.
    info->skills = {
        {"普攻", "白厄剑技", SkillIcon(SkillIconKind::Attack, kEmber),
         "六段连续剑击：两记快斩、突刺、升空重劈与两段回旋斩。招架成功后的下一击为威力大增的突刺反击。"},
        {"技能", "燃烬斩", SkillIcon(SkillIconKind::Skill, kEmber),
         "消耗 30 点能量挥出重斩，获得 2 点余烬。变身后按住召唤陨石，再次按下降下陨石雨。"},
        {"大招", "神厄降临", SkillIcon(SkillIconKind::Ultimate, kEmber),
         "余烬达到 12 点时变身 30 秒：敌人在变身时静止，闪避键化为格挡，受击积攒至多 3 层招架，松开时反击。"},
    };
    info->levelEffects = {
        {1, 60, "变身后的普攻、空中攻击与格挡反击加快至 1.2 倍速度。"},
        {2, 90, "变身期间每消耗 1 点能量，巨型陨石的伤害提高 15%。"},
        {3, 120, "变身期间招架不再消耗招架值。"},
        {4, 160, "在切换招架窗口内招架成功：下一次招架免费；普通形态下反击的近战伤害提高至 1.5 倍。"},
        {5, 200, "格挡反击与所有陨石命中使敌人易伤 20%，持续 8 秒。"},
        {6, 260, "余烬开局即为 6 点且不再有上限；变身结束时，变身期间的每次招架对最近的敌人造成 1.2 倍基础攻击力的伤害。"},
    };
    return info;
}

}  // namespace

void RegisterPhainonContent() {
    sky::Resources::Register<HeroInfo>(kPhainonInfoPath, PhainonInfo, kPhainonTemplate);
    // The art is drawn inside the builder, when it runs, and not while registering.
    sky::Templates::Register(kPhainonMeteorTemplate, [](sky::SceneObject& root) {
        BuildMeteor(root, kPhainonMeteorTemplate, DrawPhainonArt().meteor, 0.5f);
    });
    sky::Templates::Register(kPhainonHugeMeteorTemplate, [](sky::SceneObject& root) {
        BuildMeteor(root, kPhainonHugeMeteorTemplate, DrawPhainonArt().hugeMeteor, 1.5f);
    });
    sky::Templates::Register(kPhainonGuardHitTemplate, BuildGuardHit);
    // Last, because AddPhainonKit asks for the three templates above; without them the meteor
    // fields stay unset and the guard-hit slot is null.
    RegisterHeroTemplate(PhainonBody());
}

}  // namespace content
