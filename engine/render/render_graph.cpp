/*
 * Turns recorded passes into drawing on textures that are allocated only when a pass needs them. A
 * handle is an index shared by the descriptions, the textures and the cleared flags, with slot 0
 * standing for the camera's target. Recording only fills these lists; Execute then picks the live
 * passes, resolves what each one writes, runs it and gives the textures back.
 */
#include "engine/render/render_graph.h"

#include "engine/core/log.h"
#include "engine/render/graphics.h"

namespace sky {

RenderTexture& RenderGraphContext::Get(TextureHandle h) { return graph.Resolve(h); }
RenderTexturePtr RenderGraphContext::Share(TextureHandle h) { return graph.ResolveShared(h); }

RenderGraph::RenderGraph(PassContext& ctx) : m_ctx(ctx) {
    m_descs.push_back(colorDescriptor());
    m_textures.push_back(nullptr);
    // Marked as cleared, so Resolve never wipes what the camera has already drawn.
    m_cleared.push_back(true);
}

RenderGraph::~RenderGraph() { ReleaseAll(); }

TextureDesc RenderGraph::colorDescriptor() const {
    TextureDesc d;
    d.width = m_ctx.colorTarget.width();
    d.height = m_ctx.colorTarget.height();
    d.format = m_ctx.colorTarget.format();
    d.name = m_ctx.colorTarget.name();
    d.depthBits = m_ctx.colorTarget.depth;
    return d;
}

TextureHandle RenderGraph::CreateTexture(const TextureDesc& desc) {
    SKY_FAIL_IF(desc.width <= 0 || desc.height <= 0, TextureHandle{});
    m_descs.push_back(desc);
    m_textures.push_back(nullptr);
    // A texture that asks for no clear starts out as already cleared. The first one created gets
    // id 1, and a size of 0 or less gets the invalid handle -1.
    m_cleared.push_back(!desc.clear);
    return {static_cast<int>(m_descs.size()) - 1};
}

const TextureDesc* RenderGraph::Describe(TextureHandle h) const {
    if (h.id < 0 || h.id >= static_cast<int>(m_descs.size())) return nullptr;
    return &m_descs[static_cast<size_t>(h.id)];
}

// The returned reference points into a vector, so finish filling the record before adding another
// pass, which may move it.
RenderGraph::PassRecord& RenderGraph::AddRasterPass(std::string name, ExecuteFn execute) {
    m_passes.push_back({std::move(name), {}, {}, true, false, std::move(execute)});
    return m_passes.back();
}

RenderGraph::PassRecord& RenderGraph::AddBlitPass(std::string name, TextureHandle src, TextureHandle dst,
                                                  const Material* material, int pass) {
    // The material is captured as a bare pointer and must live until Execute has run.
    PassRecord& p = AddRasterPass(std::move(name), [src, dst, material, pass](RenderGraphContext& c) {
        Graphics::Blit(c.Share(src), c.Get(dst), material, pass);
    });
    p.reads = {src};
    p.writes = {dst};
    return p;
}

RenderTexture& RenderGraph::Resolve(TextureHandle h) {
    SKY_ASSERT(h.id >= 0 && h.id < static_cast<int>(m_descs.size()));
    const size_t i = static_cast<size_t>(h.id);
    if (i == 0) return m_ctx.colorTarget;
    if (!m_textures[i]) {
        const TextureDesc& d = m_descs[i];
        m_textures[i] = RenderTexture::GetTemporary(d.width, d.height, d.format);
        m_textures[i]->SetName(d.name);
        m_textures[i]->depth = d.depthBits;
    }
    // Clears once per texture, so a second writer adds to the first one's result.
    if (!m_cleared[i]) {
        m_textures[i]->Clear(m_descs[i].clearColor);
        m_cleared[i] = true;
    }
    return *m_textures[i];
}

RenderTexturePtr RenderGraph::ResolveShared(TextureHandle h) {
    // Resolve comes first because it fills the slot that is read below.
    RenderTexture& t = Resolve(h);
    // The camera's own target belongs to the camera (or the screen): a non-owning handle.
    if (h.id == 0) return RenderTexturePtr(RenderTexturePtr(), &t);
    return m_textures[static_cast<size_t>(h.id)];
}

// A pass lives when it may not be culled, writes the camera's colour target,
// or writes something a later live pass reads.
std::vector<bool> RenderGraph::LivePasses() const {
    // Walks backwards so that readers are known before their writers. Say A writes 1, B reads 1
    // and writes 0, C writes 2: C is dropped, B is live through slot 0 and marks 1 as needed, and
    // that keeps A.
    std::vector<bool> live(m_passes.size(), false);
    std::vector<bool> needed(m_descs.size(), false);
    needed[0] = true;
    for (size_t k = m_passes.size(); k-- > 0;) {
        const PassRecord& p = m_passes[k];
        bool keep = !p.allowCulling;
        for (TextureHandle w : p.writes)
            if (w.IsValid() && static_cast<size_t>(w.id) < needed.size() && needed[static_cast<size_t>(w.id)]) keep = true;
        if (!keep) continue;
        live[k] = true;
        for (TextureHandle r : p.reads)
            if (r.IsValid() && static_cast<size_t>(r.id) < needed.size()) needed[static_cast<size_t>(r.id)] = true;
    }
    return live;
}

void RenderGraph::Execute() {
    SKY_FAIL_IF(m_ran, );
    m_ran = true;
    const std::vector<bool> live = LivePasses();
    RenderGraphContext c{*this, m_ctx};
    for (size_t k = 0; k < m_passes.size(); ++k) {
        // A live pass without a function is skipped whole: its targets are not cleared and its
        // name is not listed as executed.
        if (!live[k] || !m_passes[k].execute) continue;
        // Cleared targets are cleared before their first writer, even one that draws nothing.
        for (TextureHandle w : m_passes[k].writes)
            if (w.IsValid()) Resolve(w);
        m_passes[k].execute(c);
        m_executed.push_back(m_passes[k].name);
    }
    ReleaseAll();
}

void RenderGraph::ReleaseAll() {
    // Slot 0 is never pooled. Emptying the slots afterwards lets the destructor call this again
    // after Execute without releasing a texture twice.
    for (size_t i = 1; i < m_textures.size(); ++i)
        if (m_textures[i]) RenderTexture::ReleaseTemporary(m_textures[i]);
    m_textures.assign(m_textures.size(), nullptr);
}

// The immediate path as one recorded pass.
void RenderPass::RecordRenderGraph(RenderGraph& graph) {
    // The lambda holds a bare this, so the pass must outlive the graph.
    RenderGraph::PassRecord& p = graph.AddRasterPass(name, [this](RenderGraphContext& c) {
        OnCameraSetup(c.pass);
        Execute(c.pass);
    });
    p.writes = {graph.activeColorTexture()};
    p.allowCulling = false;
}

}  // namespace sky
