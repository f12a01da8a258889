#pragma once
// The arena's pieces, built by arena_scene.cpp from the other arena files.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"

class gamemanager;

namespace content::arena {

// Where the arena's floor is and how far the fight may roam.
inline constexpr float kGroundTop = -2;
inline constexpr float kHalfWidth = 18;
inline constexpr sky::Vec3 kHeroStart{-4, kGroundTop + 1.5f, 0};

// A sprite drawn from text rows, top row first: '.' is clear, any other
// character takes its colour from `palette` (pairs of character and colour).
struct PaletteEntry {
    char key;
    sky::Color32 colour;
};
sky::SpritePtr PixelSprite(const std::vector<std::string>& rows, const std::vector<PaletteEntry>& palette,
                           sky::Vec2 pivot01, float pixelsPerUnit, const std::string& name);

// arena_scene_waves.cpp: the wave keeper and the chronicle of the fight.
void AddWaves(sky::SceneObject& host);
void AddChronicle(sky::SceneObject& host);
// arena_scene_hud.cpp: the HUD canvas with the binder and the two ability buttons.
sky::SceneObject* BuildHud();
// arena_scene_stand_in.cpp: a plain hero that walks, jumps and strikes.
sky::SceneObject* BuildStandInHero(sky::Vec3 at);

}  // namespace content::arena
