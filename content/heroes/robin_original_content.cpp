#include "content/heroes/robin_original_content.h"

#include <memory>
#include <string>
#include <vector>

#include "content/effects/robin_domain_art.h"
#include "content/heroes/hero_body.h"
#include "content/heroes/robin_original_art.h"
#include "content/prefabs/robin_bird_prefabs.h"
#include "content/prefabs/robin_projectile_prefabs.h"
#include "content/prefabs/robin_stage_prefabs.h"
#include "content/ui/skill_icons.h"
#include "engine/anim/sprite_library.h"
#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/robin_original_kit.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_stage_domain.h"
#include "game/robin/robin_stage_effects.h"
#include "game/team/controlable.h"
#include "game/ui/hero_info.h"

namespace content {
namespace {

constexpr const char* kOriginalNoteKey = "音符";
constexpr const char* kOriginalStairName = "楼梯";
constexpr int kOriginalEnergyBar = 1;
constexpr float kOriginalUltimateClip = 3;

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
    return {
        {K::kIdleState, 1.0f, true, HeroPose::Stand},
        {K::kWalkState, 0.6f, true, HeroPose::Walk},
        {K::kJumpState, 0.5f, true, HeroPose::Jump},
        {K::kAirborneIdleState, 0.8f, true, HeroPose::Jump},
        {K::kAirborneMoveState, 0.6f, true, HeroPose::Dash},
        {K::kAttackState, K::kAttackSeconds, false, HeroPose::Attack},  // its volley leaves from code
        {K::kSecondAttackState, K::kSecondAttackSeconds, false, HeroPose::Attack,
         {HeroCall(0.3f, "FireSecondSoundWave"), HeroCallText(0.3f, "PlayEffectAtEpivot", kOriginalNoteKey)}},
        {K::kSkillState, K::kSkillSeconds, false, HeroPose::Skill,
         {HeroCallText(0.36f, "PlayEffectAtEpivot", kOriginalNoteKey)}},
        ultimate,
        opening,
        {K::kHoverLoopState, 0.5f, true, HeroPose::Jump},
    };
}

sky::SpriteLibraryAssetPtr RobinOriginalSkin(const RobinOriginalArt& art) {
    auto skin = std::make_shared<sky::SpriteLibraryAsset>();
    skin->name = "原装知更鸟.Normal";
    for (const auto& [state, frames] : art.frames)
        for (size_t i = 0; i < frames.size(); ++i)
            skin->Add(kHeroSkinCategory, OriginalFrameLabel(state, i), frames[i]);
    using K = 知更鸟原;
    const std::pair<HeroPose, const char*> poses[] = {
        {HeroPose::Stand, K::kIdleState},        {HeroPose::Walk, K::kWalkState},
        {HeroPose::Attack, K::kAttackState},     {HeroPose::Skill, K::kSkillState},
        {HeroPose::Jump, K::kJumpState},         {HeroPose::Fall, K::kJumpState},
        {HeroPose::Dash, K::kAirborneMoveState}, {HeroPose::Parry, K::kIdleState},
        {HeroPose::Ultimate, K::kUltimateState}};
    for (const auto& [pose, state] : poses)
        skin->Add(kHeroSkinCategory, HeroPoseLabel(pose), art.frames.at(state).front());
    return skin;
}

std::vector<知更鸟原::EffectEntry> RobinOriginalEffects() {
    知更鸟原::EffectEntry impact;
    impact.key = 知更鸟原::kImpactKey;
    impact.effectTemplate = sky::Templates::Get("Fx冲击2");
    impact.lifetime = 0.6f;
    知更鸟原::EffectEntry notes;
    notes.key = kOriginalNoteKey;
    notes.effectTemplate = sky::Templates::Get(kRobinBirdPuffTemplate);
    notes.followPivot = true;
    notes.overrideParticleColor = true;
    notes.particleColor = {0.55f, 0.9f, 1, 1};
    notes.lifetime = 1;
    return {impact, notes};
}

void AddRobinOriginalKit(sky::SceneObject& hero) {
    if (auto* body = hero.GetComponent<Controlable>())
        body->Info = sky::Resources::Load<HeroInfo>(kRobinOriginalInfoPath);
    sky::SceneObject::Create(知更鸟原::kPivotName, hero.transform())->transform()->SetLocalPosition({0.3f, 0.5f, 0});
    // The staircase the concerto raises; hidden until then.
    sky::SceneObject* stair = sky::SceneObject::Create(kOriginalStairName, hero.transform());
    stair->AddComponent<sky::SpriteRenderer>()->SetEnabled(false);
    auto* kit = hero.AddComponent<知更鸟原>();
    kit->doveBulletTemplate = sky::Templates::Get(kRobinDoveTemplate);
    kit->soundWaveTemplate = sky::Templates::Get(kRobinSoundWaveTemplate);
    kit->effectDictionary = RobinOriginalEffects();
    hero.AddComponent<知更鸟技能机制>();
    ApplyRobinDomainLook(*hero.AddComponent<知更鸟舞台领域>());
    auto* stage = hero.AddComponent<RobinStageEffects>();
    stage->noteSprites = RobinStageNoteSprites();
    stage->confettiTemplate = sky::Templates::Get(kRobinConfettiTemplate);
    stage->playOnEnable = false;
    auto skin = RobinOriginalSkin(DrawRobinOriginalArt());
    kit->Normal = skin;
    if (auto* library = hero.GetComponent<sky::SpriteLibrary>()) library->SetSpriteLibraryAsset(skin);
}

HeroBodyDesc RobinOriginalBody() {
    HeroBodyDesc desc;
    desc.name = kRobinOriginalHeroTemplate;
    desc.element = Mainbehavier::Element::水;
    desc.maxHealth = 900;
    desc.look = {{246, 244, 252, 255}, {150, 128, 212, 255}, {150, 210, 255, 255}, {52, 60, 124, 255}};
    desc.states = RobinOriginalStates();
    const RobinOriginalArt& art = DrawRobinOriginalArt();
    for (HeroStateDesc& state : desc.states)
        if (auto drawn = art.frames.find(state.name); drawn != art.frames.end())
            for (size_t i = 0; i < drawn->second.size(); ++i) state.frames.push_back(OriginalFrameLabel(state.name, i));
    desc.hitVolumes.clear();  // her doves do the fighting
    desc.addKit = AddRobinOriginalKit;
    return desc;
}

std::shared_ptr<HeroInfo> RobinOriginalInfo() {
    auto info = std::make_shared<HeroInfo>();
    info->name = kRobinOriginalHeroTemplate;
    info->Id = kRobinOriginalHeroTemplate;
    info->hero = kRobinOriginalHeroTemplate;
    info->energyBarSpriteIndex = kOriginalEnergyBar;
    info->sprite = DrawRobinOriginalArt().portrait;
    constexpr sky::Color32 kDoveBlue{150, 210, 255, 255};
    info->skills = {
        {"普攻", "鸽群齐飞", SkillIcon(SkillIconKind::Attack, kDoveBlue),
         "地面两段交替攻击，各放出一轮三只飞鸽；空中或展翼时每 0.47 秒放出一轮。空中再按跳跃展开羽翼缓降。"},
        {"技能", "舞台领域", SkillIcon(SkillIconKind::Skill, kDoveBlue),
         "消耗 20 点技能能量展开羽翼，为全队开启共鸣光环，并铺开舞台领域，周期性地以水元素音波打击范围内的敌人。"},
        {"大招", "协奏", SkillIcon(SkillIconKind::Ultimate, kDoveBlue),
         "能量达到 1000 点时可施放。队友每次施放技能为她充能 60 点。"},
    };
    return info;
}

}  // namespace

void RegisterRobinOriginalHeroContent() {
    static bool done = false;  // the asset is registered once
    if (done) return;
    done = true;
    RegisterRobinProjectileContent();
    RegisterRobinBirdContent();
    RegisterRobinStageProps();
    RegisterRobinAuraFillProgram();
    sky::Resources::Register<HeroInfo>(kRobinOriginalInfoPath, RobinOriginalInfo, kRobinOriginalHeroTemplate);
    RegisterHeroTemplate(RobinOriginalBody());
}

}  // namespace content
