#pragma once
// The pieces every exploration scene is made of: the speech bubble and the
// chest templates, the one-way platform shared with the fight scenes, doors,
// signs, reading zones, the scene bounds, scenery, and each scene's arrival
// position asset.
#include <memory>
#include <string>

#include "content/prefabs/exploration_art.h"
#include "engine/core/math.h"
#include "game/stages/scenes_manager.h"

namespace sky {
class SceneObject;
struct TextAsset;
}  // namespace sky
class Chest;
class Interaction;
class InteractiveEditor;
class PlayerSceneBounds;
class Sign;
class TextSign;
struct VecterValue;
class StoryData;

namespace content {

inline constexpr const char* kSpeechBubbleTemplate = "SpeechBubble";
inline constexpr const char* kChestTemplate = "Chest";
inline constexpr float kChestOpeningSeconds = 0.5f;

// "到达点·" + the scene's name: the position asset of the exploration scene,
// one object for the run. Its game manager starts play at the marked arrival;
// every door into the scene writes it. Null for a scene that has none.
std::shared_ptr<VecterValue> ArrivalMark(const std::string& sceneName);

// The record of the stories told, one object for the run, shared by the game
// managers of every exploration scene.
std::shared_ptr<StoryData> StoryRecord();

// A thin platform jumped onto from below and dropped through with Down;
// everyone but the hero keeps standing on it. `top` is its top edge's middle.
sky::SceneObject* BuildOneWayPlatform(sky::Vec2 top, float width, PlatformLook look = PlatformLook::Stone);

TextSign* PlaceSpeechBubble();
// A chest standing at `feet`, opened by Interact within reach.
Chest* PlaceChest(sky::Vec2 feet);

struct DoorDesc {
    float x = 0;
    float floorY = -2;  // the floor's top edge
    ScenesManager::Scene to = ScenesManager::Scene::SampleScene;
    std::string prompt;
    sky::Vec2 arrival;  // where the hero enters the destination
    Chest* completionChest = nullptr;
};
Interaction* PlaceDoor(const DoorDesc& d);

Sign* PlaceSign(float x, float floorY, const std::string& line, int fontSize = 20);
// A notice board whose lines are the text asset at `textPath`.
Interaction* PlaceReadingZone(float x, float floorY, const std::string& textPath, int fontSize = 18);
// An interaction point standing at `feet`: a trigger box of `size`, drawn with
// the sprite, whose bubble says `prompt`; its method entries are the caller's.
InteractiveEditor* PlaceInteractionPoint(const char* name, sky::Vec2 feet, sky::Vec2 size,
                                         const sky::SpritePtr& sprite, const std::string& prompt);
// A lever whose Interact opens the given chests.
InteractiveEditor* PlaceLever(float x, float floorY, std::initializer_list<Chest*> chests);
PlayerSceneBounds* PlaceSceneBounds(sky::Vec2 limits, float minimumY, sky::Vec3 fallback);

// The run report's "explore" object: the hero's position, the chests opened
// and the bubble's line.
void AddExplorationReport();

// A picture standing at `feet` on a sorting layer behind the heroes.
sky::SceneObject* Scenery(const sky::SpritePtr& sprite, sky::Vec2 feet, int order = 0,
                          const char* sortingLayer = "Default");

// The templates, the arrival assets and the notice texts; idempotent.
void RegisterExplorationPrefabs();

}  // namespace content
