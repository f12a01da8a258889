#pragma once
// Pipeline extension points: features queue passes per camera; passes run at
// their point of the camera's frame with the camera's colour target. Features
// live in renderers; the pipeline holds the renderer list and a camera picks
// one by `Camera::rendererIndex`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_texture.h"

namespace sky {

class Camera;
class Material;
class RenderModule;
class RenderGraph;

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
    // The pipeline records every queued pass into a graph and then runs the
    // graph. The default records one pass (named `name`) that runs the
    // immediate path: OnCameraSetup, then Execute.
    virtual void RecordRenderGraph(RenderGraph& graph);
    // The immediate path.
    virtual void OnCameraSetup(PassContext& ctx) {}
    virtual void Execute(PassContext& ctx) {}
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

// One renderer of the pipeline's list with its features (created when the
// list is set, disposed when it is replaced).
struct RendererData {
    std::string name;
    std::vector<std::shared_ptr<RenderFeature>> features;
};

// What a "draw renderers" call draws: renderers the camera sees whose
// material's program carries one of `shaderTags`, on sorting layers whose value
// lies in [sortingLayerMin, sortingLayerMax], in the usual order, each through
// the override material (when set) at `overridePass`.
struct RendererListDesc {
    std::vector<std::string> shaderTags;
    int sortingLayerMin = -32768;
    int sortingLayerMax = 32767;
    uint32_t layerMask = 0xFFFFFFFFu;
    const Material* overrideMaterial = nullptr;
    int overridePass = 0;
};

// Post-processing overrides: stored switches with their values.
struct VolumeOverride {
    std::string name;  // "ColorAdjustments", "Bloom", "Vignette", or a custom one
    bool active = true;
    std::vector<std::pair<std::string, float>> values;
};

// Applied in draw order by the software renderer (post_processing.h). Several
// overrides may share a name (each filter preset brings its own); Find and Add
// take the first of a name.
class PostProcessVolume {
public:
    bool isGlobal = true;
    float weight = 1;
    std::vector<std::shared_ptr<VolumeOverride>> overrides;
    VolumeOverride* Find(const std::string& name);
    VolumeOverride& Add(const std::string& name);
    // An override made elsewhere, added once.
    void Insert(const std::shared_ptr<VolumeOverride>& o);
    void Remove(const VolumeOverride* o);
};

}  // namespace sky
