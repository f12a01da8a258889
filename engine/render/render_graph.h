#pragma once
// A small render graph for one pass event of one camera: passes are recorded
// first (a name, what they read and write, the work), then run in recording
// order. Textures made in the graph come from the temporary pool, described
// after the camera's colour target, and go back to the pool when the graph
// has run. A pass that may be culled and whose writes nobody reads later is
// skipped.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/pipeline.h"
#include "engine/render/render_texture.h"

namespace sky {

struct TextureHandle {
    int id = -1;
    bool IsValid() const { return id >= 0; }
    constexpr bool operator==(const TextureHandle&) const = default;
};

struct TextureDesc {
    int width = 0;
    int height = 0;
    RenderTextureFormat format = RenderTextureFormat::RGBA8;
    std::string name;
    int depthBits = 0;     // stored: software targets have no depth buffer
    int msaaSamples = 1;   // stored: software targets take one sample
    bool clear = false;    // cleared to clearColor before its first writer runs
    Color clearColor{0, 0, 0, 0};
};

class RenderGraph;

struct RenderGraphContext {
    RenderGraph& graph;
    PassContext& pass;
    RenderTexture& Get(TextureHandle h);
    // A handle to hold while the graph runs (blit sources, global textures).
    RenderTexturePtr Share(TextureHandle h);
};

class RenderGraph {
public:
    using ExecuteFn = std::function<void(RenderGraphContext&)>;
    struct PassRecord {
        std::string name;
        std::vector<TextureHandle> reads;
        std::vector<TextureHandle> writes;
        bool allowCulling = true;
        bool allowGlobalState = false;
        ExecuteFn execute;
    };

    explicit RenderGraph(PassContext& ctx);
    ~RenderGraph();
    RenderGraph(const RenderGraph&) = delete;
    RenderGraph& operator=(const RenderGraph&) = delete;

    PassContext& context() { return m_ctx; }
    Camera& camera() { return m_ctx.camera; }
    // The camera's colour target, imported into the graph.
    TextureHandle activeColorTexture() const { return {0}; }
    // Our cameras always draw into a colour texture that the host presents
    // afterwards, never straight into a window's buffer.
    bool isActiveTargetBackBuffer() const { return false; }
    // Size and format of the camera's colour target.
    TextureDesc colorDescriptor() const;
    TextureHandle CreateTexture(const TextureDesc& desc);
    const TextureDesc* Describe(TextureHandle h) const;

    // Records a pass; fill its reads, writes and flags on the returned record.
    PassRecord& AddRasterPass(std::string name, ExecuteFn execute);
    // Records a full-target draw of src into dst through a material (null: a plain copy).
    PassRecord& AddBlitPass(std::string name, TextureHandle src, TextureHandle dst, const Material* material, int pass);

    // Runs the recorded passes in order (culled ones skipped) and gives the
    // graph's textures back to the pool. Runs once.
    void Execute();
    const std::vector<PassRecord>& passes() const { return m_passes; }
    // After Execute: names of the passes that ran, in order.
    const std::vector<std::string>& executed() const { return m_executed; }
    RenderTexture& Resolve(TextureHandle h);
    RenderTexturePtr ResolveShared(TextureHandle h);

private:
    std::vector<bool> LivePasses() const;
    void ReleaseAll();
    PassContext& m_ctx;
    std::vector<TextureDesc> m_descs;            // index 0: the imported colour target
    std::vector<RenderTexturePtr> m_textures;    // allocated on first use
    std::vector<bool> m_cleared;
    std::vector<PassRecord> m_passes;
    std::vector<std::string> m_executed;
    bool m_ran = false;
};

}  // namespace sky
