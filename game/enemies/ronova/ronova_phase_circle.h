#pragma once
// The great circle of the Ronova boss's phase two: the artwork template
// "RonovaDefeat/grand-circle" under a root "dav二阶段法阵", unfolded by its
// clip's first 72 % (at most 2.18 s), then held while it turns 13° a second
// and fades in over 0.8 s. The boss draws it through phase two; the defeat
// cinematic takes it over and discharges it.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace sky {
class AnimationClip;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace sky

class RonovaPhaseCircle {
public:
    static constexpr const char* AssetPath = "RonovaDefeat/grand-circle";
    static constexpr const char* kClipName = "grand-circle";
    static constexpr const char* kRootName = "dav二阶段法阵";

    sky::Ref<sky::SceneObject> artwork;
    std::shared_ptr<sky::AnimationClip> clip;
    std::vector<sky::Ref<sky::SpriteRenderer>> renderers;
    float age = 0;

    // The circle under parent, or null without the template or a clip.
    static std::shared_ptr<RonovaPhaseCircle> Create(sky::Transform* parent);
    void Draw(float deltaTime, sky::Color color, float opacity);
    // The object that holds the artwork; null once destroyed.
    sky::Transform* Root() const;

private:
    sky::Ref<sky::SceneObject> m_root;
};
