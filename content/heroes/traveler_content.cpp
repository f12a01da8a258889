/*
 * Registers everything the wind swordsman hero needs: the roster asset, three effect templates and
 * the hero template. RegisterTravelerContent hands over builder functions for the asset and the
 * effects, but runs TravelerBody at once to get the hero's description. That description carries
 * AddTravelerKit, which puts the kit on the hero object and fetches the effects by template name.
 * Skin and animator states meet only through frame labels, so both must form them with the same
 * helper from the same drawn art.
 */
#include "content/heroes/traveler_content.h"

#include <memory>
#include <string>
#include <vector>

#include "content/audio/placeholder_sounds.h"
#include "content/heroes/hero_body.h"
#include "content/heroes/traveler_art.h"
#include "content/heroes/traveler_moves.h"
#include "content/ui/skill_icons.h"
#include "engine/anim/sprite_library.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/projectiles/projectile_lifetime.h"
#include "game/combat/projectiles/tornado.h"
#include "game/heroes/traveler/traveler.h"
#include "game/team/controlable.h"
#include "game/ui/hero_info.h"

namespace content {
namespace {

constexpr int kEffectSortingOrder = 5;  // conjured swords and bursts draw over the hero
constexpr float kWindSwordLifetime = 0.25f;
constexpr float kWindBurstLifetime = 0.4f;  // a gust, gone well before the effect spawner's own limit
constexpr float kTornadoPullRadius = 3, kTornadoHitRadius = 1.5f;

// State "攻击1" with index 2 gives "攻击1_2". The skin stores frames under these labels and the states
// list them, so a change of format has to go through here to keep the two in step.
std::string FrameLabel(const std::string& state, size_t index) { return state + "_" + std::to_string(index); }

// The drawn frames as one skin; the shared pose labels point at a fitting frame,
// so anything that asks for a plain pose still finds one.
sky::SpriteLibraryAssetPtr TravelerSkin(const TravelerArt& art) {
    auto skin = std::make_shared<sky::SpriteLibraryAsset>();
    skin->name = "旅行者.Normal";
    for (const auto& [state, frames] : art.frames)
        for (size_t i = 0; i < frames.size(); ++i) skin->Add(kHeroSkinCategory, FrameLabel(state, i), frames[i]);
    // The attack pose borrows the first combo swing, and the skill pose borrows the charge state
    // rather than the wind-up or the release.
    const std::pair<HeroPose, const char*> poses[] = {
        {HeroPose::Stand, 旅行者::kIdleState},      {HeroPose::Walk, 旅行者::kWalkState},
        {HeroPose::Attack, "攻击1"},                {HeroPose::Skill, 旅行者::kSkillChargeState},
        {HeroPose::Jump, 旅行者::kJumpState},       {HeroPose::Fall, 旅行者::kFallState},
        {HeroPose::Dash, 旅行者::kDashState},       {HeroPose::Parry, 旅行者::kParryState},
        {HeroPose::Ultimate, 旅行者::kUltState}};
    // The last frame of a state stands for its pose. at() throws when a state is absent and back()
    // needs a non-empty list, so the art must hold at least one frame for each of the nine states
    // in the table.
    for (const auto& [pose, state] : poses) skin->Add(kHeroSkinCategory, HeroPoseLabel(pose), art.frames.at(state).back());
    return skin;
}

// The kit's Normal skin and the sprite library share one asset. A hero without a library still
// gets the skin on its kit.
void DressInTravelerArt(sky::SceneObject& hero, 旅行者& kit) {
    auto skin = TravelerSkin(DrawTravelerArt());
    kit.Normal = skin;
    if (auto* library = hero.GetComponent<sky::SpriteLibrary>()) library->SetSpriteLibraryAsset(skin);
}

void AddTravelerKit(sky::SceneObject& hero) {
    if (auto* body = hero.GetComponent<Controlable>()) body->Info = sky::Resources::Load<HeroInfo>(kTravelerInfoPath);
    hero.AddComponent<HeroSwingTuning>();
    auto* kit = hero.AddComponent<旅行者>();
    kit->windsword = sky::Templates::Get(kTravelerWindSwordTemplate);
    kit->tornado = sky::Templates::Get(kTravelerTornadoTemplate);
    // The count enumerator is one past the last index, here 3, so indices 0 to 2 exist before they
    // are filled below. Without the resize the assignments would write outside the list.
    kit->SoundEffects.resize(kTravelerSoundCount);
    kit->SoundEffects[kTravelerSwingSound] = NormalSwingSounds().front();
    kit->SoundEffects[kTravelerHeavySound] = HeavySwingSounds().front();
    // The wind sound is the last of the normal swings and the plain swing is the first; a list of
    // one entry would give both the same sound.
    kit->SoundEffects[kTravelerWindSound] = NormalSwingSounds().back();
    kit->Effects.resize(kTravelerEffectCount);
    kit->Effects[kTravelerWindBurstFx] = sky::Templates::Get(kTravelerWindBurstTemplate);
    DressInTravelerArt(hero, *kit);
}

HeroBodyDesc TravelerBody() {
    HeroBodyDesc desc;
    desc.name = kTravelerTemplate;
    desc.element = Mainbehavier::Element::风;
    desc.look = {{235, 235, 240, 255}, {250, 215, 185, 255}, {205, 215, 235, 255}, {250, 220, 110, 255}};
    desc.states = TravelerStates();
    // Each state with drawn frames shows them in turn; the skin holds them.
    const TravelerArt art = DrawTravelerArt();
    // States and drawn frames are matched by name. A state drawn with three frames gets labels
    // ending in _0, _1 and _2, while a state with no drawing gets no labels. The labels resolve
    // only if the art drawn here has the same frame counts as the art the skin is built from.
    for (HeroStateDesc& state : desc.states)
        if (auto drawn = art.frames.find(state.name); drawn != art.frames.end())
            for (size_t i = 0; i < drawn->second.size(); ++i) state.frames.push_back(FrameLabel(state.name, i));
    desc.addKit = AddTravelerKit;
    return desc;
}

// Returns the renderer so that a caller can adjust it further, as the wind burst does to become
// slightly transparent.
sky::SpriteRenderer* EffectSprite(sky::SceneObject& root, sky::SpritePtr sprite) {
    auto* renderer = root.AddComponent<sky::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingLayerName("Entity");
    renderer->sortingOrder = kEffectSortingOrder;
    return renderer;
}

void BuildWindSword(sky::SceneObject& root) {
    root.SetName(kTravelerWindSwordTemplate);
    EffectSprite(root, DrawTravelerArt().windSword);
    root.AddComponent<ProjectileLifetime>()->seconds = kWindSwordLifetime;
}

void BuildWindBurst(sky::SceneObject& root) {
    root.SetName(kTravelerWindBurstTemplate);
    EffectSprite(root, DrawTravelerArt().windBurst)->color = {1, 1, 1, 0.8f};
    root.AddComponent<ProjectileLifetime>()->seconds = kWindBurstLifetime;
}

// A trigger reports overlaps without pushing bodies apart. The pointer is returned because a
// caller with two circles on one object needs to tell them apart.
sky::CircleCollider2D* TriggerCircle(sky::SceneObject& root, float radius) {
    auto* circle = root.AddComponent<sky::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(true);
    return circle;
}

void BuildTornado(sky::SceneObject& root) {
    root.SetName(kTravelerTornadoTemplate);
    EffectSprite(root, DrawTravelerArt().tornado);
    // A point 2 units from the centre lies inside the pull circle of radius 3 but outside the hit
    // circle of radius 1.5.
    auto* pull = TriggerCircle(root, kTornadoPullRadius);
    auto* hit = TriggerCircle(root, kTornadoHitRadius);
    // A kinematic body is moved by code, so gravity and collisions do not turn it from its path.
    root.AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
    auto* spin = root.AddComponent<tornado>();
    spin->bigcircle = pull;
    spin->smallcircle = hit;
    spin->data.ApplicationTag = 旅行者::kBurstTag;  // the kit sets it again on release
}

std::shared_ptr<HeroInfo> TravelerInfo() {
    auto info = std::make_shared<HeroInfo>();
    info->name = kTravelerTemplate;
    info->Id = kTravelerTemplate;
    info->hero = kTravelerTemplate;
    info->sprite = DrawTravelerArt().portrait;
    constexpr sky::Color32 kWind{110, 230, 170, 255};
    // The numbers in these texts are plain strings and follow no constant: a change to the combo
    // length, cooldown or energy has to be repeated here. At 50 energy for each enemy hit, 3000
    // takes 60 hits.
    info->skills = {
        {"普攻", "风之剑术", SkillIcon(SkillIconKind::Attack, kWind), "最多五段的连续剑击，第五段为重击；空中攻击时向下劈斩。"},
        {"技能", "风涡剑", SkillIcon(SkillIconKind::Skill, kWind),
         "按住技能键持续召唤风剑，牵引周围的敌人；风剑触及元素时化为该元素。松开或蓄满 2 秒后挥出一记强力斩击。冷却 1 秒。"},
        {"大招", "风息激荡", SkillIcon(SkillIconKind::Ultimate, kWind), "消耗全部 3000 点大招能量，释放一道向前推进的龙卷风。普攻每命中一名敌人获得 50 点能量。"},
    };
    return info;
}

}  // namespace

void RegisterTravelerContent() {
    sky::Resources::Register<HeroInfo>(kTravelerInfoPath, TravelerInfo, kTravelerTemplate);
    sky::Templates::Register(kTravelerWindSwordTemplate, BuildWindSword);
    sky::Templates::Register(kTravelerWindBurstTemplate, BuildWindBurst);
    sky::Templates::Register(kTravelerTornadoTemplate, BuildTornado);
    RegisterHeroTemplate(TravelerBody());
}

}  // namespace content
