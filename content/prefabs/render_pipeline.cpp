/*
 * Assembles the renderers with their features and installs them at launch, before the first scene.
 * Registration names the pixel layer at once and leaves building the list to a launch hook, so
 * each launch gets newly made features.
 */
#include "content/prefabs/render_pipeline.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/render_module.h"
#include "game/render/blur_renderer_feature.h"
#include "game/render/entity_pixelation_renderer_feature.h"
#include "game/render/himeko_impact_feature.h"
#include "game/render/render_launch_resets.h"

namespace content {

namespace {
// Leaves an existing layer of that name alone, so both callers may run in any order.
void NameEntityPixelLayer() {
    if (sky::Layers::NameToLayer("EntityPixelRT") < 0) sky::Layers::SetName(kEntityPixelLayer, "EntityPixelRT");
}

std::shared_ptr<EntityPixelationRendererFeature> EntityPixelation() {
    auto f = std::make_shared<EntityPixelationRendererFeature>();
    f->maskShader = sky::Shader::Find(sky::shaders::kEntityMask);
    f->compositeShader = sky::Shader::Find(sky::shaders::kEntityComposite);
    // Blocks are screen pixels of our 270-line frame: 1.5 here is the 6 of a
    // 1080-line screen, so a block stays about two sprite texels wide.
    f->settings.pixelBlockSize = 6.0f * sky::kInternalHeight / 1080.0f;
    return f;
}

// Only the menu's renderer uses this feature.
std::shared_ptr<BlurRendererFeature> PixelBlur() {
    auto f = std::make_shared<BlurRendererFeature>();
    f->shader = sky::Shader::Find(sky::shaders::kPixelBlur);
    return f;
}
}  // namespace

// A renderer's index is its position in this list, so reordering the pushes would give cameras a
// different renderer.
void InstallRenderPipeline() {
    NameEntityPixelLayer();
    std::vector<sky::RendererData> list;
    list.push_back({"Renderer2D", {EntityPixelation(), std::make_shared<HimekoImpactFeature>()}});
    list.push_back({"Menu", {PixelBlur()}});
    list.push_back({"EntityCamera", {}});
    sky::Rendering().SetRendererList(std::move(list));
}

void RegisterRenderPipeline() {
    NameEntityPixelLayer();
    RegisterRenderLaunchResets();
    // The initializer of a function-local static runs once, so repeated registration adds a single
    // hook.
    static const bool hooked = [] {
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "render.Pipeline", [] { InstallRenderPipeline(); });
        return true;
    }();
    (void)hooked;
}

}  // namespace content
