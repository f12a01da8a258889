#pragma once
// The templates of the small enemies and the abyss mage, each an `Enemy`
// body tagged "enemy" on team Enemy and the "Enemy" layer with a box, a rigid
// body, a health bar, its hit volumes, its animator and its brain:
//   "BladeGrunt"   a swordsman with `Melee_AI` (three swings in turn)
//   "丘丘人"        a `QQren` with a club; also what the abyss mage calls
//   "Skitterling"  throws "SkitterBall" (the ball of a random element)
//   "Slime"        an elemental `Slime`; give each copy its element with SetSlimeElement
//   "AbyssMage"    `Enemy`, `AbyssMage` and `Summor` (at most 4 minions) on one
//                  object, with its shield bubble and its bolt "AbyssBolt"
// A copy is at peace until hit (or until its `anger` is raised).
#include <string>
#include <vector>

#include "game/combat/mainbehavier.h"

class Slime;
class gamemanager;
namespace sky {
class SceneObject;
}

namespace content {

inline constexpr const char* kGruntTemplate = "BladeGrunt";
inline constexpr const char* kQQrenTemplate = "丘丘人";
inline constexpr const char* kSkitterlingTemplate = "Skitterling";
inline constexpr const char* kSkitterBallTemplate = "SkitterBall";
inline constexpr const char* kSlimeTemplate = "Slime";
inline constexpr const char* kAbyssMageTemplate = "AbyssMage";
inline constexpr const char* kAbyssBoltTemplate = "AbyssBolt";

// The enemy kinds a stage may pick by template name.
const std::vector<std::string>& SmallEnemyTemplateNames();

// The slime's kind and element, both naming `element` (火 to 草); its colour follows.
void SetSlimeElement(Slime& slime, Mainbehavier::Element element);

// The element sprites the projectiles' changeelement shows, into the game
// manager's table (the Skitterling's balls take theirs from it).
void GiveElementBallSprites(gamemanager& manager);

// A Skitterling for a scene that places its copies at run time (the wave
// stage, the spawn terminal) and so has no marks standing beside a placed
// one: an inactive scene copy of the template, named like it, to copy from,
// whose patrol runs between the two marks made here at x `left` and `right`
// (the first live copy reads and removes them, the later ones remember them).
sky::SceneObject* PatrollingSkitterling(float left, float right, float y);

// Registers the templates above (and the enemy layer when unnamed).
void RegisterSmallEnemyTemplates();

}  // namespace content
