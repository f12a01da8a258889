#pragma once
// Pixelates, on a base camera's image, everything drawn on one sorting layer
// ("Entity"): the layer's renderers are drawn into a mask, the camera image is
// composited through a pixelating material that reads the mask, and the result
// is copied back. The block size follows the camera's zoom, so the grid keeps
// its world size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/pipeline.h"
#include "engine/render/render_graph.h"

class EntityPixelationRendererFeature : public sky::RenderFeature {
public:
    struct Settings {
        std::string sortingLayerName = "Entity";  // only renderers on this sorting layer are pixelated
        float pixelBlockSize = 6;                 // block size at the reference camera size
        bool scaleWithCameraSize = true;          // keep the grid fixed in world space while zooming
        bool anchorGridToEntity = true;           // anchor each grid at its sprite's origin
        float referenceOrthographicSize = 10;     // camera size at which pixelBlockSize is used unchanged
        float minimumPixelBlockSize = 1;
        float maximumPixelBlockSize = 64;
        float intensity = 1;                      // 0 keeps the original image, 1 the full effect
        bool pixelateOutline = true;              // pixelate the silhouette as well as the colours
        bool showInSceneView = true;              // kept for the renderer data; there is no scene view
    };

    class EntityPixelationPass : public sky::RenderPass {
    public:
        struct MaskPassData {
            sky::RendererListDesc rendererList;
        };
        struct CompositePassData {
            sky::TextureHandle source;
            sky::TextureHandle mask;
            const sky::Material* material = nullptr;
        };
        struct CopyPassData {
            sky::TextureHandle source;
        };

        EntityPixelationPass(const Settings& s, sky::MaterialPtr mask, sky::MaterialPtr composite);
        Settings settings;
        sky::MaterialPtr maskMaterial;
        sky::MaterialPtr compositeMaterial;
        int16_t sortingLayerValue = 0;
        float currentBlockSize = 1;
        // The immediate path's targets.
        sky::RenderTexturePtr maskHandle;
        sky::RenderTexturePtr temporaryColorHandle;

        static const int EntityMaskTextureId;
        static const int PixelBlockSizeId;
        static const int IntensityId;
        static const int PixelateOutlineId;
        static const int AnchorGridToEntityId;
        static const sky::Vec4 FullscreenScaleBias;
        static const std::vector<std::string>& ShaderTags();

        // Takes the layer and block size for this camera and writes the composite's values.
        void Setup(int16_t layerValue, float blockSize);
        void RecordRenderGraph(sky::RenderGraph& graph) override;
        void OnCameraSetup(sky::PassContext& ctx) override;
        void Execute(sky::PassContext& ctx) override;
        void ReleaseHandles();

    private:
        sky::RendererListDesc MaskList() const;
    };

    Settings settings;
    sky::ShaderPtr maskShader;
    sky::ShaderPtr compositeShader;
    sky::MaterialPtr maskMaterial;
    sky::MaterialPtr compositeMaterial;
    std::unique_ptr<EntityPixelationPass> pass;

    void Create() override;
    void AddRenderPasses(sky::Camera& camera, std::vector<sky::RenderPass*>& queue) override;
    void Dispose() override;
    // The screen-space block size for a camera, clamped to the settings' range.
    static float BlockSizeFor(const Settings& s, const sky::Camera& camera);
};
