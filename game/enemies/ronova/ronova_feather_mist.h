#pragma once
// The red mist and short streaks a Ronova feather trails: two particle
// systems built on the feather's effect object, in world space so that their
// particles stay behind as it flies; they die with the effect's object.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"

namespace sky {
class Material;
class SceneObject;
class Texture;
}  // namespace sky

class RonovaFeatherMist : public sky::Behaviour {
    SKY_COMPONENT(RonovaFeatherMist)
    SKY_METHODS();

public:
    using TexturePtr = std::shared_ptr<sky::Texture>;
    static constexpr const char* kMistName = "FeatherMist";
    static constexpr const char* kStreakName = "FeatherStreak";
    static constexpr float kEmissionDelay = 0.09f;

    static std::map<const sky::Texture*, std::shared_ptr<sky::Material>> materialCache;
    std::vector<std::pair<sky::Ref<sky::ParticleSystem>, float>> pendingRates;
    sky::Ref<sky::ParticleSystem> mist, streak;

    // Nothing without a host or a mist texture; the streak falls back to the mist texture.
    static RonovaFeatherMist* Attach(sky::SceneObject* host, const TexturePtr& mistTexture,
                                     const TexturePtr& streakTexture);
    void Build(const TexturePtr& mistTexture, const TexturePtr& streakTexture);
    sky::ParticleSystem* CreateSystem(const std::string& name, const TexturePtr& texture, sky::Vec2 lifetime,
                                      sky::Vec2 speed, sky::Vec2 size, float rate, int maxParticles,
                                      sky::Color bright, sky::Color dark, sky::ParticleSystem::RenderMode mode,
                                      int order);
    static std::shared_ptr<sky::Material> ParticleMaterial(const TexturePtr& texture);
    void BeginEmission();
    void StopEmission();
    void RemapRefs(sky::RefRemap& remap) override;
    // The material cache goes at launch.
    static void ResetShared() { materialCache.clear(); }
};
