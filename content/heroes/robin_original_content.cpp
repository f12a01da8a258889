/*
 * Describes the second singer hero and registers her as a hero template and a roster asset. The
 * state list and the skin are both built from the one drawn art set and joined by frame labels:
 * the body names labels, the skin holds the sprites under them. AddRobinOriginalKit travels inside
 * the body description as a callback that equips the hero object. It fetches prefabs and the
 * roster asset by name, which is why the registering function puts those in place before the
 * template.
 */
#include "content/heroes/robin_original_content.h"

#include <memory>
#include <string>
#include <vector>

#include "content/effects/robin_domain_art.h"
#include "content/effects/robin_ultimate_art.h"
#include "content/effects/robin_ultimate_programs.h"
#include "content/heroes/hero_body.h"
#include "content/heroes/robin_original_art.h"
#include "content/heroes/robin_shared_content.h"
#include "content/prefabs/robin_projectile_prefabs.h"
#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/robin_original_kit.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_skill_wings.h"
#include "game/robin/robin_stage_domain.h"
#include "game/robin/robin_stage_effects.h"
#include "game/team/controlable.h"
#include "game/ui/hero_info.h"

namespace content {
namespace {

// Joins two places: the clip events pass this text to PlayEffectAtEpivot, and the effect list
// files the note burst under it.
constexpr const char* kOriginalNoteKey = "音符";
constexpr const char* kOriginalStairName = "楼梯";
constexpr int kOriginalEnergyBar = 1;
constexpr float kOriginalUltimateClip = 3;

// For state 知更鸟普攻 and index 1 this gives 原装.知更鸟普攻_1. The body and the skin must be given this same
// function, or the clips would ask for labels the skin lacks.
std::string OriginalFrameLabel(const std::string& state, size_t index) {
    return "原装." + state + "_" + std::to_string(index);
}

std::vector<HeroStateDesc> RobinOriginalStates() {
    using K = 知更鸟原;
    HeroStateDesc ultimate{K::kUltimateState, kOriginalUltimateClip, false, HeroPose::Ultimate,
                           {HeroCallText(1.0f, "PlayEffectAtEpivot", kOriginalNoteKey)}};
    ultimate.clip = K::kUltimateState;
    HeroStateDesc opening{K::kHoverOpenState, K::kHoverOpenSeconds, false, HeroPose::Jump};
    opening.clip = K::kHoverOpenState;
    // The shared movement states come first, then the combat and hover states. No frames are set
    // here; MakeRobinBody fills them in by state name.
    std::vector<HeroStateDesc> states = RobinMoveStates();
    states.insert(states.end(), {
        {K::kAttackState, K::kAttackSeconds, false, HeroPose::Attack},  // its volley leaves from code
        {K::kSecondAttackState, K::kSecondAttackSeconds, false, HeroPose::Attack,
         {HeroCall(0.3f, "FireSecondSoundWave"), HeroCallText(0.3f, "PlayEffectAtEpivot", kOriginalNoteKey)}},
        {K::kSkillState, K::kSkillSeconds, false, HeroPose::Skill,
         {HeroCallText(0.36f, "PlayEffectAtEpivot", kOriginalNoteKey)}},
        ultimate,
        opening,
        {K::kHoverLoopState, 0.5f, true, HeroPose::Jump},
    });
    return states;
}

sky::SpriteLibraryAssetPtr RobinOriginalSkin(const RobinArt& art) {
    using K = 知更鸟原;
    // Falling borrows the jump drawing and parrying the idle one. Each state named here needs
    // drawn frames, because MakeRobinSkin's lookup throws on a missing name.
    const std::pair<HeroPose, const char*> poses[] = {
        {HeroPose::Stand, K::kIdleState},        {HeroPose::Walk, K::kWalkState},
        {HeroPose::Attack, K::kAttackState},     {HeroPose::Skill, K::kSkillState},
        {HeroPose::Jump, K::kJumpState},         {HeroPose::Fall, K::kJumpState},
        {HeroPose::Dash, K::kAirborneMoveState}, {HeroPose::Parry, K::kIdleState},
        {HeroPose::Ultimate, K::kUltimateState}};
    return MakeRobinSkin("原装知更鸟.Normal", art, OriginalFrameLabel, poses);
}

std::vector<知更鸟原::EffectEntry> RobinOriginalEffects() {
    return {RobinImpactBurst(知更鸟原::kImpactKey), RobinNoteBurst(kOriginalNoteKey, {0.55f, 0.9f, 1, 1}, true)};
}

void AddRobinOriginalKit(sky::SceneObject& hero) {
    // Needs the Controlable already on the hero and the roster asset already registered under this
    // path.
    AddRobinInfoAndPivot(hero, kRobinOriginalInfoPath, {0.3f, 0.5f, 0});
    // The staircase the concerto raises; hidden until then.
    sky::SceneObject* stair = sky::SceneObject::Create(kOriginalStairName, hero.transform());
    stair->AddComponent<sky::SpriteRenderer>()->SetEnabled(false);
    auto* kit = hero.AddComponent<知更鸟原>();
    kit->doveBulletTemplate = sky::Templates::Get(kRobinDoveTemplate);
    kit->soundWaveTemplate = sky::Templates::Get(kRobinSoundWaveTemplate);
    kit->effectDictionary = RobinOriginalEffects();
    hero.AddComponent<知更鸟技能机制>();
    ApplyRobinDomainLook(*hero.AddComponent<知更鸟舞台领域>());
    AddRobinStageEffects(hero);
    auto* wings = hero.AddComponent<RobinSkillWings>();
    wings->wingsSprite = RobinSkillWingsSprite();
    wings->featherSprite = RobinSkillFeatherSprite();
    wings->offset = {0, 1, 0};  // about her shoulders
    // Comes after the kit exists, since the skin is stored on the kit as well as on the hero's
    // sprite library.
    WearRobinSkin(hero, *kit, RobinOriginalSkin(DrawRobinOriginalArt()));
}

HeroBodyDesc RobinOriginalBody() {
    // The same four colours as the gown, gown trim, dove wing and hair in the drawn art; they are
    // separate copies, so recolour both together.
    const HeroLook look{{246, 244, 252, 255}, {150, 128, 212, 255}, {150, 210, 255, 255}, {52, 60, 124, 255}};
    return MakeRobinBody(kRobinOriginalHeroTemplate, look, RobinOriginalStates(), DrawRobinOriginalArt(),
                         OriginalFrameLabel, AddRobinOriginalKit);
}

std::shared_ptr<HeroInfo> RobinOriginalInfo() {
    constexpr sky::Color32 kDoveBlue{150, 210, 255, 255};
    return MakeRobinInfo(
        kRobinOriginalHeroTemplate, kOriginalEnergyBar, DrawRobinOriginalArt().portrait, kDoveBlue,
        {{{"鸽群齐飞", "地面两段交替攻击，各放出一轮三只飞鸽；空中或展翼时每 0.47 秒放出一轮。空中再按跳跃展开羽翼缓降。"},
          {"舞台领域",
           "消耗 20 点技能能量展开羽翼，为全队开启共鸣光环，并铺开舞台领域，周期性地以水元素音波打击范围内的敌人。"},
          {"协奏", "能量达到 1000 点时可施放。队友每次施放技能为她充能 60 点。"}}});
}

}  // namespace

void RegisterRobinOriginalHeroContent() {
    static bool done = false;  // the asset is registered once
    if (done) return;
    // Set before the work starts, so a call arriving during registration returns at once.
    done = true;
    RegisterRobinSharedContent();
    RegisterRobinAuraFillProgram();
    RegisterRobinUltimatePrograms();  // her curtain and the skill's feathers and hand light
    // The roster asset goes in ahead of the template because the template's kit callback loads it
    // by path.
    sky::Resources::Register<HeroInfo>(kRobinOriginalInfoPath, RobinOriginalInfo, kRobinOriginalHeroTemplate);
    RegisterHeroTemplate(RobinOriginalBody());
}

}  // namespace content
