#pragma once
// Pipeline extension points: features queue passes per camera; passes run at
// their point of the camera's frame with the camera's colour target.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_texture.h"

namespace sky {

class Camera;
class RenderModule;

enum class PassEvent {
    AfterWorld,             // after the world, before the overlays and post-processing
    BeforePostProcessing,
    AfterPostProcessing,
};

struct PassContext {
    Camera& camera;
    RenderTexture& colorTarget;
    RenderModule& module;
};

class RenderPass {
public:
    virtual ~RenderPass() = default;
    PassEvent event = PassEvent::BeforePostProcessing;
    std::string name;
    virtual void Execute(PassContext& ctx) = 0;
};

class RenderFeature {
public:
    virtual ~RenderFeature() = default;
    bool active = true;
    virtual void Create() {}
    // Called once per camera per frame; push the passes to run for that camera.
    virtual void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& queue) = 0;
    virtual void Dispose() {}
};

// Post-processing overrides: stored switches with their values.
struct VolumeOverride {
    std::string name;  // "ColorAdjustments", "Bloom", "Vignette", or a custom one
    bool active = true;
    std::vector<std::pair<std::string, float>> values;
};

class PostProcessVolume {
public:
    bool isGlobal = true;
    float weight = 1;
    std::vector<VolumeOverride> overrides;
    VolumeOverride* Find(const std::string& name);
    VolumeOverride& Add(const std::string& name);
};

}  // namespace sky
