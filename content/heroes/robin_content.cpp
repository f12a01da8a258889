/*
 * Assembles the singer as a playable hero out of shared builders. RegisterRobinHeroContent
 * registers the info asset and a body description; the body carries the animator states, the drawn
 * art and AddRobinKit, a callback that attaches the skill components to a hero object. Strings tie
 * the parts together: clip events name methods and effect keys, and state names link clips to
 * drawn frames, so these must agree across the functions.
 */
#include "content/heroes/robin_content.h"

#include <memory>
#include <string>
#include <vector>

#include "content/heroes/hero_body.h"
#include "content/heroes/robin_art.h"
#include "content/heroes/robin_shared_content.h"
#include "content/prefabs/robin_bird_prefabs.h"
#include "content/prefabs/robin_projectile_prefabs.h"
#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/robin/robin_kit.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_stage_effects.h"
#include "game/ui/hero_info.h"

namespace content {
namespace {

constexpr float kBeat = 60.0f / 112;  // the stage show's tempo
constexpr const char* kNoteBurstKey = "音符";
constexpr const char* kColourBurstKey = "彩音";
constexpr const char* kImpactKey = "冲击2";
constexpr int kRobinEnergyBar = 1;

// Passed to both the skin and the body builder so that they form equal labels; the sprites' own
// names use a dot instead of the underscore.
std::string RobinFrameLabel(const std::string& state, size_t index) { return state + "_" + std::to_string(index); }

std::vector<HeroStateDesc> RobinKitStates() {
    using K = 知更鸟;
    std::vector<HeroClipEvent> dance;
    // A beat is 60 / 112 = 0.536 s, so the bursts fall at 0.01, 0.546, 1.081 and 1.617 s, and the
    // confetti at 1.875 s of a 2.143 s loop.
    for (int beat = 0; beat < 4; ++beat)
        dance.push_back(HeroCallText(kBeat * static_cast<float>(beat) + 0.01f, "PlayEffectAtEpivot", kNoteBurstKey));
    dance.push_back(HeroCall(kBeat * 3.5f, "PlayConfetti"));
    std::vector<HeroStateDesc> states = RobinMoveStates();
    states.insert(states.end(), {
        {K::kAttackState, K::kAttackSeconds, false, HeroPose::Attack},  // its wave leaves from code
        {K::kSecondAttackState, K::kSecondAttackSeconds, false, HeroPose::Attack,
         {HeroCall(0.27f, "FireSoundWave"), HeroCall(0.6f, "FireSecondSoundWave")}},
        {K::kThirdAttackState, K::kThirdAttackSeconds, false, HeroPose::Attack,
         {HeroCall(0.4f, "FireNoteLaser"), HeroCallText(0.4f, "PlayEffectAtEpivot", kImpactKey)}},
        {K::kSkillState, K::kSkillSeconds, false, HeroPose::Skill},
        {K::kSummonState, 0.4f, false, HeroPose::Skill,
         {HeroCallText(0.05f, "PlayEffectAtEpivot", kColourBurstKey)}},
        {K::kDanceState, kBeat * 4, true, HeroPose::Ultimate, dance},
    });
    return states;
}

sky::SpriteLibraryAssetPtr RobinSkin(const RobinArt& art) {
    using K = 知更鸟;
    // The art has no falling or parrying frames, so Fall borrows the jump and Parry the idle.
    const std::pair<HeroPose, const char*> poses[] = {
        {HeroPose::Stand, K::kIdleState},   {HeroPose::Walk, K::kWalkState},
        {HeroPose::Attack, K::kAttackState}, {HeroPose::Skill, K::kSkillState},
        {HeroPose::Jump, K::kJumpState},     {HeroPose::Fall, K::kJumpState},
        {HeroPose::Dash, K::kAirborneMoveState}, {HeroPose::Parry, K::kIdleState},
        {HeroPose::Ultimate, K::kAirborneIdleState}};
    return MakeRobinSkin("知更鸟.Normal", art, RobinFrameLabel, poses);
}

// Holds an entry for each key constant the clips above play; sharing the constants keeps both
// sides equal.
std::vector<知更鸟::EffectEntry> RobinEffects() {
    return {RobinNoteBurst(kNoteBurstKey, {1, 0.72f, 0.9f, 1}, true),
            RobinNoteBurst(kColourBurstKey, {0.55f, 0.9f, 1, 1}, false), RobinImpactBurst(kImpactKey)};
}

void AddRobinKit(sky::SceneObject& hero) {
    AddRobinInfoAndPivot(hero, kRobinHeroInfoPath, {0.2f, 0.4f, 0});
    hero.AddComponent<知更鸟技能机制>();
    RobinStageEffects& stage = AddRobinStageEffects(hero);
    stage.waveWidth = 12;
    stage.barCount = 28;
    auto* kit = hero.AddComponent<知更鸟>();
    kit->soundWaveTemplate = sky::Templates::Get(kRobinSoundWaveTemplate);
    kit->noteTemplate = sky::Templates::Get(kRobinNoteTemplate);
    kit->laserTemplate = sky::Templates::Get(kRobinNoteLaserTemplate);
    // kRobinBirdTemplates needs at least kBirdSlots entries, since the loop takes its bound from
    // the kit alone.
    for (int i = 0; i < 知更鸟::kBirdSlots; ++i) kit->birdTemplates[static_cast<size_t>(i)] = sky::Templates::Get(kRobinBirdTemplates[i]);
    kit->effectDictionary = RobinEffects();
    WearRobinSkin(hero, *kit, RobinSkin(DrawRobinHeroArt()));
}

HeroBodyDesc RobinBody() {
    // The colours repeat the drawn figure's dress, trim, ring and hair values as literals, so a
    // change in the art's palette does not reach them.
    const HeroLook look{{244, 242, 250, 255}, {176, 150, 220, 255}, {140, 230, 255, 255}, {58, 66, 128, 255}};
    return MakeRobinBody(kRobinHeroTemplate, look, RobinKitStates(), DrawRobinHeroArt(), RobinFrameLabel, AddRobinKit);
}

// The texts quote figures such as the 0.45 s hold and the 1000 energy as plain literals, so a
// change to the kit's numbers must be repeated here.
std::shared_ptr<HeroInfo> RobinInfo() {
    constexpr sky::Color32 kSong{150, 220, 255, 255};
    return MakeRobinInfo(
        kRobinHeroTemplate, kRobinEnergyBar, DrawRobinHeroArt().portrait, kSong,
        {{{"歌声与音符", "三段连击：贴地音浪、两轮追踪音符、音符光束。按住普攻 0.45 秒放出向两侧扩散的三轮音浪。"},
          {"群鸟和鸣", "消耗 20 点技能能量召唤一只鸟，按住持续召唤，最多三只；三只齐聚时协同出击。"},
          {"空中协奏",
           "消耗 1000 点能量补齐群鸟，升空后把场地交给下一位队友，在其上方继续演出，直到气氛耗尽。队友每次施放技能为她充能 60 点。"}}});
}

}  // namespace

void RegisterRobinHeroContent() {
    static bool done = false;  // the asset is registered once
    if (done) return;
    // Set before the work, so a call made during registration also returns at once. Shared content
    // goes first, ahead of the body whose callback looks up templates.
    done = true;
    RegisterRobinSharedContent();
    sky::Resources::Register<HeroInfo>(kRobinHeroInfoPath, RobinInfo, kRobinHeroTemplate);
    RegisterHeroTemplate(RobinBody());
}

}  // namespace content
