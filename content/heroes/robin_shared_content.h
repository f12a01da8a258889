#pragma once
// What the two Robin heroes' content builds alike: the drawn art's frame lists
// and the painters of her head, arms and portrait face in either palette; the
// skin, the body description and the roster asset made from that art; the
// "Epivot" pivot, the stage show and the named note and impact bursts; the
// Robin prefabs both heroes need registered first.
#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "content/heroes/hero_body.h"
#include "engine/render/sprite.h"
#include "game/robin/robin_kit_common.h"

namespace sky {
class SceneObject;
class Texture;
}  // namespace sky
class RobinStageEffects;
class 角色基础代码;
struct HeroInfo;

namespace content {

// One frame list per animator state (she faces right; the body's facing scale
// mirrors her) and the roster portrait.
struct RobinArt {
    // Keyed by animator state name ("知更鸟待机", "原装知更鸟扇动羽翼", ...).
    std::map<std::string, std::vector<sky::SpritePtr>> frames;
    sky::SpritePtr portrait;
};

// The colours her head, arms and portrait are painted in.
struct RobinPalette {
    sky::Color32 hair, hairLight, skin, sleeve, eye, mouth, halo;
    int hairDrop = 6;  // how far her hair falls down her back below the eyes
};

void PaintRobinHead(sky::Texture& t, int cx, int cy, bool mouthOpen, const RobinPalette& p);
void PaintRobinArm(sky::Texture& t, sky::Vec2 shoulder, sky::Vec2 offset, const RobinPalette& p);
void PaintRobinNote(sky::Texture& t, float x, float y, sky::Color32 colour);
// The 32 x 32 portrait's head, face and halo.
void PaintRobinPortraitFace(sky::Texture& t, const RobinPalette& p);

// A frame's skin label: the state and the frame's index.
using RobinFrameLabel = std::string (*)(const std::string& state, size_t index);
using RobinPoseStates = std::span<const std::pair<HeroPose, const char*>>;

// The looping states both kits move in: idle, walk, jump, airborne idle and move.
std::vector<HeroStateDesc> RobinMoveStates();
// The skin: every drawn frame under its label, then each pose's state's first frame under the pose.
sky::SpriteLibraryAssetPtr MakeRobinSkin(const char* skinName, const RobinArt& art, RobinFrameLabel label,
                                         RobinPoseStates poses);
// The hydro body at 900 health with no melee volumes, each state given the labels of its drawn frames.
HeroBodyDesc MakeRobinBody(const char* name, HeroLook look, std::vector<HeroStateDesc> states, const RobinArt& art,
                           RobinFrameLabel label, void (*addKit)(sky::SceneObject&));
// One of her three skills on the roster: its name and what it does.
struct RobinSkillLine {
    const char* name;
    const char* text;
};
// The roster asset named after the hero with its energy bar and portrait, and
// the normal attack, skill and ultimate with icons in the hero's colour.
std::shared_ptr<HeroInfo> MakeRobinInfo(const char* name, int energyBar, const sky::SpritePtr& portrait,
                                        sky::Color32 iconColour, const std::array<RobinSkillLine, 3>& skills);

// The body's roster asset and the "Epivot" child at `pivotAt`.
void AddRobinInfoAndPivot(sky::SceneObject& hero, const char* infoPath, sky::Vec3 pivotAt);
// The stage show's notes and confetti, waiting to be played.
RobinStageEffects& AddRobinStageEffects(sky::SceneObject& hero);
// The skin worn as the kit's normal one and given to the sprite library.
void WearRobinSkin(sky::SceneObject& hero, 角色基础代码& kit, const sky::SpriteLibraryAssetPtr& skin);
// A recoloured puff of notes at the pivot for 1 s.
RobinKitCommon::EffectEntry RobinNoteBurst(const char* key, sky::Color colour, bool followPivot);
// The impact flash, 0.6 s.
RobinKitCommon::EffectEntry RobinImpactBurst(const char* key);

// The projectiles, birds and stage props both heroes use.
void RegisterRobinSharedContent();

}  // namespace content
