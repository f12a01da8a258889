#pragma once
namespace sky {
class SceneObject;
}
// A template carrying a particle system, for the manager's hit-particle table.
sky::SceneObject* MakeTestParticleTemplate();
