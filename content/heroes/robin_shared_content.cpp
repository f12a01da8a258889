/*
 * Supplies the building blocks from which a Robin hero is put together. The painters draw into a
 * texture the caller owns and take their colours from a palette, so one set of shapes serves
 * differing looks. The skin and body builders both walk the same RobinArt, one storing sprites
 * under labels and the other listing those labels per state. The remaining helpers equip the hero
 * object or fill effect entries, looking prefabs up by name, so RegisterRobinSharedContent has to
 * run before them.
 */
#include "content/heroes/robin_shared_content.h"

#include <cmath>

#include "content/effects/pixel_art.h"
#include "content/prefabs/robin_bird_prefabs.h"
#include "content/prefabs/robin_projectile_prefabs.h"
#include "content/prefabs/robin_stage_prefabs.h"
#include "content/ui/skill_icons.h"
#include "engine/anim/sprite_library.h"
#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "game/robin/robin_stage_effects.h"
#include "game/team/controlable.h"
#include "game/team/kit_base.h"
#include "game/ui/hero_info.h"

namespace content {
namespace {
constexpr float kRobinHealth = 900;
constexpr float kNoteBurstSeconds = 1;
constexpr float kImpactSeconds = 0.6f;
constexpr const char* kImpactTemplate = "Fx冲击2";
}  // namespace

// --- painting ---

void PaintRobinHead(sky::Texture& t, int cx, int cy, bool mouthOpen, const RobinPalette& p) {
    // Layered on purpose: the hair disc, a smaller face disc shifted right because she faces that
    // way, then the fringe over the top of the face. Eye and mouth come after the skin so that it
    // does not cover them.
    PaintDisc(t, cx - 1, cy + 1, 5.5f, p.hair);
    PaintDisc(t, cx + 1, cy, 4, p.skin);
    FillTexels(t, cx - 4, cy + 2, cx + 4, cy + 5, p.hair);  // the fringe
    FillTexels(t, cx - 1, cy + 3, cx + 3, cy + 4, p.hairLight);
    FillTexels(t, cx - 6, cy - p.hairDrop, cx - 3, cy + 1, p.hair);  // hair down the back
    FillTexels(t, cx + 2, cy, cx + 3, cy + 2, p.eye);
    // The upper bound is exclusive: a closed mouth is one texel row, an open one two.
    FillTexels(t, cx + 2, cy - 3, cx + 4, mouthOpen ? cy - 1 : cy - 2, p.mouth);
    // The small halo floating over her head.
    for (int dx = -4; dx <= 4; ++dx) {
        // The two outer columns on each side sit one row lower, bending the halo into a shallow
        // arch. With cy at 32 the middle is on row 40 and the ends on row 39.
        const int edge = std::abs(dx) >= 3 ? 0 : 1;
        FillTexels(t, cx + dx, cy + 7 + edge, cx + dx + 1, cy + 8 + edge, p.halo);
    }
}

void PaintRobinArm(sky::Texture& t, sky::Vec2 shoulder, sky::Vec2 offset, const RobinPalette& p) {
    // Callers that attach something to the hand, as the dove frames do, repeat this sum; keep them
    // in step.
    const sky::Vec2 hand{shoulder.x + offset.x, shoulder.y + offset.y};
    PaintLine(t, shoulder.x, shoulder.y, hand.x, hand.y, 2, p.sleeve);
    PaintDisc(t, hand.x, hand.y, 1.2f, p.skin);
}

void PaintRobinNote(sky::Texture& t, float x, float y, sky::Color32 colour) {
    // The coordinates are the centre of the note's head. The stem stands one column to the right
    // and five rows tall, so a note at (8, 36) has its stem in column 9, rows 36 to 40.
    PaintDisc(t, x, y, 1.3f, colour);
    FillTexels(t, static_cast<int>(x) + 1, static_cast<int>(y), static_cast<int>(x) + 2, static_cast<int>(y) + 5,
               colour);
}

void PaintRobinPortraitFace(sky::Texture& t, const RobinPalette& p) {
    // Fixed coordinates for a 32 x 32 texture. The hair band at rows 17 to 23 is painted over the
    // face disc and leaves the eyes, rows 13 to 16, uncovered.
    PaintDisc(t, 15, 15, 12, p.hair);
    PaintDisc(t, 17, 13, 9, p.skin);
    FillTexels(t, 6, 17, 26, 24, p.hair);
    FillTexels(t, 12, 20, 22, 22, p.hairLight);
    FillTexels(t, 19, 13, 21, 17, p.eye);
    FillTexels(t, 12, 13, 14, 17, p.eye);
    FillTexels(t, 15, 7, 19, 9, p.mouth);
    for (int dx = -9; dx <= 9; ++dx) {
        const int edge = std::abs(dx) >= 6 ? 0 : 1;
        FillTexels(t, 15 + dx, 27 + edge, 16 + dx, 29 + edge, p.halo);
    }
}

// --- skin, body and roster ---

std::vector<HeroStateDesc> RobinMoveStates() {
    using K = RobinKitCommon;
    // The names come from the kits' common base, so one list fits both heroes. Frames stay empty
    // until MakeRobinBody matches the names against the art.
    return {
        {K::kIdleState, 1.0f, true, HeroPose::Stand},
        {K::kWalkState, 0.6f, true, HeroPose::Walk},
        {K::kJumpState, 0.5f, true, HeroPose::Jump},
        {K::kAirborneIdleState, 0.8f, true, HeroPose::Jump},
        {K::kAirborneMoveState, 0.6f, true, HeroPose::Dash},
    };
}

sky::SpriteLibraryAssetPtr MakeRobinSkin(const char* skinName, const RobinArt& art, RobinFrameLabel label,
                                         RobinPoseStates poses) {
    auto skin = std::make_shared<sky::SpriteLibraryAsset>();
    skin->name = skinName;
    // A state with three frames yields three entries, label(state, 0) to label(state, 2), each
    // pointing at the sprite the art already holds.
    for (const auto& [state, frames] : art.frames)
        for (size_t i = 0; i < frames.size(); ++i) skin->Add(kHeroSkinCategory, label(state, i), frames[i]);
    // Each pose's state must exist in the art with at least one frame: at() throws on an unknown
    // name, and front() on an empty list is undefined.
    for (const auto& [pose, state] : poses)
        skin->Add(kHeroSkinCategory, HeroPoseLabel(pose), art.frames.at(state).front());
    return skin;
}

HeroBodyDesc MakeRobinBody(const char* name, HeroLook look, std::vector<HeroStateDesc> states, const RobinArt& art,
                           RobinFrameLabel label, void (*addKit)(sky::SceneObject&)) {
    HeroBodyDesc desc;
    desc.name = name;
    desc.element = Mainbehavier::Element::水;
    desc.maxHealth = kRobinHealth;
    desc.look = look;
    desc.states = std::move(states);
    // Stores labels, not sprites; the skin resolves them, so it must be built with the same label
    // function. A state the art does not know is skipped and keeps the frames it came with.
    for (HeroStateDesc& state : desc.states)
        if (auto drawn = art.frames.find(state.name); drawn != art.frames.end())
            for (size_t i = 0; i < drawn->second.size(); ++i) state.frames.push_back(label(state.name, i));
    desc.hitVolumes.clear();  // she fights at range
    desc.addKit = addKit;
    return desc;
}

std::shared_ptr<HeroInfo> MakeRobinInfo(const char* name, int energyBar, const sky::SpritePtr& portrait,
                                        sky::Color32 iconColour, const std::array<RobinSkillLine, 3>& skills) {
    auto info = std::make_shared<HeroInfo>();
    // One string serves as display name, Id and hero, so callers pass the hero template's name.
    info->name = name;
    info->Id = name;
    info->hero = name;
    info->energyBarSpriteIndex = energyBar;
    info->sprite = portrait;
    // Matched to `skills` by index, so callers list attack, skill, ultimate in that order. Both
    // hold three entries; a longer skills array would read past the end of this table.
    constexpr std::pair<const char*, SkillIconKind> kSlots[] = {
        {"普攻", SkillIconKind::Attack}, {"技能", SkillIconKind::Skill}, {"大招", SkillIconKind::Ultimate}};
    for (size_t i = 0; i < skills.size(); ++i)
        info->skills.push_back({kSlots[i].first, skills[i].name, SkillIcon(kSlots[i].second, iconColour), skills[i].text});
    return info;
}

// --- the kit's object ---

void AddRobinInfoAndPivot(sky::SceneObject& hero, const char* infoPath, sky::Vec3 pivotAt) {
    // Without a Controlable only the roster link is skipped; the pivot child is still made.
    if (auto* body = hero.GetComponent<Controlable>()) body->Info = sky::Resources::Load<HeroInfo>(infoPath);
    sky::SceneObject::Create(RobinKitCommon::kPivotName, hero.transform())->transform()->SetLocalPosition(pivotAt);
}

RobinStageEffects& AddRobinStageEffects(sky::SceneObject& hero) {
    auto* stage = hero.AddComponent<RobinStageEffects>();
    stage->noteSprites = RobinStageNoteSprites();
    stage->confettiTemplate = sky::Templates::Get(kRobinConfettiTemplate);
    // Keeps the show from starting by itself when the component is enabled.
    stage->playOnEnable = false;
    return *stage;
}

void WearRobinSkin(sky::SceneObject& hero, 角色基础代码& kit, const sky::SpriteLibraryAssetPtr& skin) {
    // Kit and library share one asset. A hero without a sprite library still gets it on the kit.
    kit.Normal = skin;
    if (auto* library = hero.GetComponent<sky::SpriteLibrary>()) library->SetSpriteLibraryAsset(skin);
}

RobinKitCommon::EffectEntry RobinNoteBurst(const char* key, sky::Color colour, bool followPivot) {
    RobinKitCommon::EffectEntry notes;
    notes.key = key;
    // Looked up when the entry is built, so the prefab must be registered by then.
    notes.effectTemplate = sky::Templates::Get(kRobinBirdPuffTemplate);
    notes.followPivot = followPivot;
    notes.overrideParticleColor = true;
    notes.particleColor = colour;
    notes.lifetime = kNoteBurstSeconds;
    return notes;
}

RobinKitCommon::EffectEntry RobinImpactBurst(const char* key) {
    RobinKitCommon::EffectEntry impact;
    impact.key = key;
    impact.effectTemplate = sky::Templates::Get(kImpactTemplate);
    impact.lifetime = kImpactSeconds;
    return impact;
}

void RegisterRobinSharedContent() {
    // There is no run-once flag here: each hero that calls this runs all three again, so they have
    // to bear repetition.
    RegisterRobinProjectileContent();
    RegisterRobinBirdContent();
    RegisterRobinStageProps();
}

}  // namespace content
