#pragma once
// The pixel-art show of Robin's ultimate, built every frame out of squares on
// the game's 1/12-unit pixel grid. The intro: a rising helical staircase
// around Robin, a golden staff ring with notes, three doves crossing her.
// The bloom: a concert stage at the floor (a wider ring turning the other
// way, rising sparkles) and a halo with rays and a note under every visible
// teammate. Throughout, five golden staves flow across the screen on a
// 320 x 180 grid. An end fades it all over 0.4 s.
//
// Runs after the frame's updates (order 200) on scaled time and stands still
// in a pause and behind an open panel. The world layers are redrawn at most
// 24 times a second (a stepped, pixel-art motion), the staves and halos every
// tick. Drawing lives in robin_pixel_concerto_draw.cpp (world layers) and
// robin_pixel_concerto_screen.cpp (staves and halos).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace sky {
class BoxCollider2D;
class Camera;
class Mesh;
class MeshRenderer;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace sky
class IRobinOriginKit;
class Mainbehavier;

class RobinPixelConcerto : public sky::Behaviour {
    SKY_COMPONENT(RobinPixelConcerto)

public:
    // One generated mesh layer on its own hidden child object.
    class Canvas {
    public:
        sky::Ref<sky::SceneObject> root;
        std::shared_ptr<sky::Mesh> mesh;
        sky::Ref<sky::MeshRenderer> renderer;
        sky::Mat4 worldToLocal;
        bool localPixels = false;  // quads come in the root's own space
        std::vector<sky::Vec3> vertices;
        std::vector<sky::Color> colors;
        std::vector<uint32_t> indices;

        Canvas(const std::string& name, sky::Transform& parent, int layer, const sky::MaterialPtr& material);
        void Clear();  // the lists emptied (not freed), worldToLocal taken
        // A quad given in world space (or local with localPixels): bottom left, bottom right, top right, top left.
        void Quad(sky::Vec3 bl, sky::Vec3 br, sky::Vec3 tr, sky::Vec3 tl, sky::Color color);
        // A quad already in the root's space, one colour per corner.
        void LocalQuad(const sky::Vec3 (&corners)[4], const sky::Color (&cornerColors)[4]);
        void Upload();
        void SetVisible(bool visible);
        void Destroy();
        int QuadCount() const { return static_cast<int>(vertices.size() / 4); }
    };

    class AllyVisual {
    public:
        sky::Ref<Mainbehavier> target;
        sky::Ref<sky::SpriteRenderer> body;
        std::unique_ptr<Canvas> canvas;
        bool registered = false;
    };

    static constexpr float Pixel = 1.0f / 12;
    static constexpr int ScreenGridWidth = 320;
    static constexpr int ScreenGridHeight = 180;
    static constexpr sky::Color Purple{0.53f, 0.25f, 0.92f, 1};
    static constexpr sky::Color Lilac{0.83f, 0.65f, 1.0f, 1};
    static constexpr sky::Color Gold{1.0f, 0.76f, 0.34f, 1};
    static constexpr sky::Color Pearl{1.0f, 0.94f, 0.77f, 1};
    static constexpr sky::Color Blue{0.35f, 0.65f, 1.0f, 1};
    static constexpr const char* kBackName = "知更鸟协奏·后景";
    static constexpr const char* kFrontName = "知更鸟协奏·前景";
    static constexpr const char* kScreenName = "知更鸟协奏·屏幕乐谱";
    static constexpr const char* kAllyName = "知更鸟协奏·队友单光圈";
    static constexpr const char* kMaterialName = "知更鸟像素协奏材质";
    static constexpr const char* kStairsChild = "楼梯";
    static constexpr float kEndFade = 0.4f;
    static constexpr float kAllyRange = 18;

    float stairRiseSpeed = 1.1f;
    float stairStopTime = 1.2f;
    float stairHeightOffset = 0.25f;

    std::unique_ptr<Canvas> back, front, screenMusic;
    std::vector<AllyVisual> allyVisuals;
    sky::Ref<sky::Camera> viewCamera;
    float screenDepth = 0;
    sky::Mat4 screenViewportToLocal;
    float stairFacing = 1;
    sky::Vec2 lastScreenPixel{};  // in cells
    bool hasLastScreenPixel = false;
    std::vector<sky::Vec2> screenPathPoints;
    sky::MaterialPtr material;
    sky::Ref<sky::Component> owner;  // the 知更鸟原 (IRobinOriginKit)
    sky::Ref<sky::SpriteRenderer> body;
    sky::Ref<sky::BoxCollider2D> bodyCollider;
    sky::Ref<sky::SpriteRenderer> oldStairs;
    bool stairsWereHidden = false;
    sky::Vec3 ground{};
    float clock = 0, introDuration = 0.1f, bloomTime = 0, endTime = 0, redraw = 0;
    bool active = false, blooming = false, ending = false;
    int worldRedraws = 0;  // redraws of the world layers since the component was made

    RobinPixelConcerto();
    RobinPixelConcerto(const RobinPixelConcerto& other);
    ~RobinPixelConcerto() override;

    void Begin(IRobinOriginKit* actor, float duration, sky::Vec3 floor);
    void Unfold(sky::Vec3 floor);
    void End();
    void StopImmediate();
    void ReleaseAllyVisuals();
    void Tick(float dt);

    // The show's state.
    float Fade() const;
    float Progress() const;
    float StaircaseOpacity() const;
    float RingOpacity() const;
    IRobinOriginKit* Owner() const;

    // World drawing (robin_pixel_concerto_draw.cpp).
    void Rect(Canvas& canvas, sky::Vec3 p, float w, float h, sky::Color color) const;
    void PixelLine(Canvas& canvas, sky::Vec3 a, sky::Vec3 b, sky::Color color) const;
    void Note(Canvas& canvas, sky::Vec3 p, sky::Color color) const;
    void StairRect(sky::Vec3 p, float w, float h, sky::Color color);
    void Draw();
    void DrawStairs(sky::Vec3 feet, float progress, float opacity);
    void DrawScore(sky::Vec3 center, float radius, float height, float opacity, float phase);
    void DrawDoves(sky::Vec3 center, float progress, float opacity);
    void DrawStage(float fade);
    // The hero's box the staircase keeps clear of, and the feet it stands on.
    sky::Bounds HeroBox() const;
    sky::Vec3 Feet() const;

    // Staves and halos (robin_pixel_concerto_screen.cpp).
    void DrawAllyVisuals(float fade);
    bool AllyIsVisible(const Mainbehavier* target, const sky::SpriteRenderer* sprite) const;
    void DrawScreenMusic(float fade);
    // How far staff layer i (0 .. 4) has come in: from 1.2 s, 0.07 s apart, each over 0.5 s.
    float ScreenLayerAppear(int layer) const;
    void ScreenRect(sky::Vec2 viewport, sky::Vec2 sizeCells, sky::Color color);
    void ScreenQuad(sky::Vec2 min, sky::Vec2 max, sky::Color color);
    sky::Color ScreenMusicColor(sky::Color color, float viewportY) const;
    void ScreenLine(sky::Vec2 a, sky::Vec2 b, sky::Color color);

    int ExecutionOrder() const override { return 200; }
    void AfterFrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void EnsureCanvases();
    void HideStairsSprite();
    void RestoreStairsSprite();
    void ShowCanvases(bool visible);
    void RegisterWorldRenderers() const;
    void DrawAllyHalo(AllyVisual& v, float fade);
    AllyVisual& AllyEntry(Mainbehavier& target, sky::SpriteRenderer& sprite);
    sky::Camera* ScreenCamera();
    void BuildScreenMatrix(sky::Camera& camera);
    void DrawScreenLayer(int layer, float appear, float fade);
    void ScreenRun(int row, int x0, int x1, sky::Color color);
    sky::Bounds SpriteBox() const;
    void StepRow(int cx, int cy, int cw, int ch, sky::Color color);
};
