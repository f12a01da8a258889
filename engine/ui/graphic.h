#pragma once
// Graphics: UI objects that build a mesh of coloured, textured triangles in
// their rectangle's local space. Images, raw images, texts and the game's own
// graphics derive from Graphic and fill a VertexHelper; mesh effects on the
// same object then modify the vertices. Meshes are rebuilt every frame before
// drawing (they are small), or at once through Rebuild().
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_ancestry.h"

namespace sky {

class Camera;
class Canvas;

struct UIVertex {
    Vec3 position;  // rectangle-local
    Color color = Color::White();
    Vec2 uv0;
};

// A mesh under construction: vertices and triangles of vertex indices.
class VertexHelper {
public:
    void Clear() {
        m_vertices.clear();
        m_indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(m_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(m_indices.size()); }
    void AddVert(Vec3 position, Color color, Vec2 uv) { m_vertices.push_back({position, color, uv}); }
    void AddVert(const UIVertex& v) { m_vertices.push_back(v); }
    // Indices out of range are refused (logged once): a bad mesh never reaches the rasteriser.
    void AddTriangle(int a, int b, int c);
    // Four corners in order (bottom-left, top-left, top-right, bottom-right) as two triangles.
    void AddUIVertexQuad(const UIVertex quad[4]);
    void PopulateUIVertex(UIVertex& v, int index) const;
    void SetUIVertex(const UIVertex& v, int index);
    // The mesh as a triangle list (three vertices per triangle).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    const std::vector<UIVertex>& vertices() const { return m_vertices; }
    const std::vector<uint32_t>& indices() const { return m_indices; }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<uint32_t> m_indices;
};

// Components that modify a graphic's mesh after it is built.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// Components that accept or refuse a raycast at a screen point (beside a graphic or above it).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const = 0;
};

// What a graphic draws through: a per-object alpha and a cull switch. Every
// graphic gets one when enabled (added when missing).
class CanvasRenderer final : public Behaviour {
public:
    SKY_COMPONENT(CanvasRenderer)
    bool cull = false;  // true: the graphic draws nothing (it still takes hits)
    float GetAlpha() const { return m_alpha; }
    void SetAlpha(float a) { m_alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }

private:
    float m_alpha = 1;
};

class Graphic : public Behaviour, public ILayoutElement {
public:
    SKY_ABSTRACT_COMPONENT(Graphic)
    Graphic() = default;
    Graphic(const Graphic& o);

    Color color = Color::White();
    bool raycastTarget = true;
    // Extra margins (left, bottom, right, top) added to the rectangle for hits.
    Vec4 raycastPadding;

    // null draws with the default UI material.
    const MaterialPtr& material() const { return m_material; }
    void SetMaterial(MaterialPtr m) { m_material = std::move(m); }
    virtual const TextureBase* mainTexture() const { return nullptr; }

    RectTransform& rectTransform() const;
    // The nearest enabled canvas above (or on) this object; null when outside any.
    Canvas* canvas() const;
    // The UI components on this object and above it, as of the tree's last change.
    const UIAncestry& ancestry() const;
    // Rebuilds the mesh now: OnPopulateMesh, then every enabled mesh modifier in component order.
    void Rebuild();
    void RebuildIfDirty() { Rebuild(); }
    void SetVerticesDirty() { m_dirty = true; }
    void SetMaterialDirty() { m_dirty = true; }
    void SetAllDirty() { m_dirty = true; }
    const VertexHelper& mesh() const { return m_mesh; }
    // Alpha from the canvas renderer and the canvas groups above; the draw multiplies it in.
    float InheritedAlpha() const;
    // A second colour the draw multiplies in, kept apart from `color` so a
    // control's state tint never overwrites the colour game code sets.
    Color tint() const { return m_tint; }
    void SetTint(Color c) { m_tint = c; }

    // Hit test at a screen point: inside the padded rectangle and accepted by
    // every raycast filter on this object and its ancestors.
    virtual bool Raycast(Vec2 screenPoint, const Camera* eventCamera) const;
    // Hierarchy position inside its canvas, set by the module each frame (draw order).
    int depth() const { return m_depth; }
    void SetDepth(int d) { m_depth = d; }

    void EnabledStep() override;

protected:
    virtual void OnPopulateMesh(VertexHelper& vh);
    // The rectangle's corners as a quad of one colour with uvs 0..1.
    void AddRectQuad(VertexHelper& vh, Rect r, Rect uv, Color c) const;

private:
    MaterialPtr m_material;
    VertexHelper m_mesh;
    bool m_dirty = true;
    int m_depth = -1;
    Color m_tint = Color::White();
    mutable UIAncestry m_ancestry;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Origins per fill method: Horizontal 0 left 1 right; Vertical 0 bottom 1 top;
// Radial90 0 bottom-left 1 top-left 2 top-right 3 bottom-right;
// Radial180 0 bottom 1 left 2 top 3 right; Radial360 0 bottom 1 right 2 top 3 left.

class Image : public Graphic {
public:
    SKY_COMPONENT(Image)
    SpritePtr sprite;
    // Drawn instead of sprite while set.
    SpritePtr overrideSprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;

    float fillAmount() const { return m_fillAmount; }
    // Clamped to 0..1; not a number leaves it unchanged.
    void SetFillAmount(float v);
    const SpritePtr& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    const TextureBase* mainTexture() const override;
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    float PixelsPerUnit() const;
    Rect DrawingRect() const;
    Rect OuterUv() const;
    void AddSliced(VertexHelper& vh) const;
    void AddTiled(VertexHelper& vh) const;
    void AddFilled(VertexHelper& vh) const;
    void AddRadial(VertexHelper& vh, Rect r, Rect uv) const;
    float m_fillAmount = 1;
};

class RawImage : public Graphic {
public:
    SKY_COMPONENT(RawImage)
    TextureBasePtr texture;
    Rect uvRect{0, 0, 1, 1};
    const TextureBase* mainTexture() const override { return texture.get(); }
    float preferredWidth() const override { return texture ? static_cast<float>(texture->width()) * uvRect.width : 0; }
    float preferredHeight() const override { return texture ? static_cast<float>(texture->height()) * uvRect.height : 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
};

// The base of mesh effects: a component beside a graphic that changes its
// vertices; switching it on or off rebuilds the graphic's mesh.
class BaseMeshEffect : public Behaviour, public IMeshModifier {
public:
    SKY_ABSTRACT_COMPONENT(BaseMeshEffect)
    // The graphic on this object; null when there is none.
    Graphic* graphic() const;
    void EnabledStep() override;
    void DisabledStep() override;
};

// Copies of the mesh behind it, offset and tinted.
class Shadow : public BaseMeshEffect {
public:
    SKY_COMPONENT(Shadow)
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
    void ModifyMesh(VertexHelper& vh) override;

protected:
    // Appends a tinted copy of a triangle stream, moved by offset.
    void AppendCopy(const std::vector<UIVertex>& source, std::vector<UIVertex>& out, Vec2 offset) const;
};

// Four shadows at the corners of the distance: a border around the shape.
class Outline final : public Shadow {
public:
    SKY_COMPONENT(Outline)
    void ModifyMesh(VertexHelper& vh) override;
};

// Clips its children to its rectangle (drawing and hits).
class RectMask2D final : public Behaviour, public ICanvasRaycastFilter {
public:
    SKY_COMPONENT(RectMask2D)
    Vec4 padding;  // left, bottom, right, top
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const override;
    // The clip rectangle in world space (axis-aligned bounds of the padded corners).
    Rect WorldClipRect() const;
};

// Clips its children to its graphic's rectangle; the graphic itself draws only
// when showMaskGraphic is set.
class Mask final : public Behaviour, public ICanvasRaycastFilter {
public:
    SKY_COMPONENT(Mask)
    bool showMaskGraphic = true;
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const override;
    Rect WorldClipRect() const;
};

}  // namespace sky
