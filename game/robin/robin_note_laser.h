#pragma once
// The Robin kit's note laser: a short horizontal beam of pixel cells drawn as
// a mesh every frame (glow bands, two coloured halves, a core and centre line,
// sparkles, eight flowing notes, a muzzle flash and three launch rings). It
// reaches its full length within `expandTime`, fades over the last 45 % of
// its life and strikes each foe of its source inside it once. Anemo; stands
// still in a pause and behind an open panel.
//
// Needs a mesh filter and a mesh renderer (its material set on the template).
#include <set>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/projectiles/bullet_code.h"
#include "game/robin/pixel_cells.h"
#include "game/robin/pixel_quads.h"

class Controlable;

class RobinNoteLaser : public BulletCode {
    SKY_COMPONENT(RobinNoteLaser)

public:
    static constexpr const char* kMeshName = "Robin pixel note laser";
    static constexpr int kQueryCapacity = 128;
    static constexpr float kMinCell = 0.03f;
    static constexpr float kFadeFrom = 0.55f;
    static constexpr float kMuzzleSeconds = 0.16f;
    static constexpr float kRingStagger = 0.045f;
    static constexpr int kFlowingNotes = 8;

    float length = 12;
    float width = 0.65f;
    float lifetime = 0.45f;
    float pixelSize = 0.1f, pixelDetailScale = 0.6f;
    float widthScale = 0.55f;
    float expandTime = 0.07f;
    float flowSpeed = 18;
    sky::Color cyan{117 / 255.0f, 236 / 255.0f, 241 / 255.0f, 1};
    sky::Color purple{220 / 255.0f, 174 / 255.0f, 245 / 255.0f, 1};
    sky::Color blue{104 / 255.0f, 146 / 255.0f, 1, 1};
    sky::Color pink{1, 165 / 255.0f, 214 / 255.0f, 1};
    float glowStrength = 0.35f;
    bool launchWaveEnabled = true;
    float launchWaveDuration = 0.3f, launchWaveSize = 0.8f;
    RobinPixelCells launchWavePixels;
    sky::Ref<sky::SceneObject> hitEffect;  // a RobinSoundWaveHitEffect template
    std::vector<sky::Collider2D*> overlaps = std::vector<sky::Collider2D*>(kQueryCapacity);
    std::set<sky::Ref<Mainbehavier>> damaged;
    RobinPixelQuads quads{4096, 6144};  // the vertices, colours, UVs and triangles of the frame
    sky::MeshPtr mesh;
    sky::Ref<Controlable> source;
    float age = 0, facing = 1;
    bool launched = false;

    void Launch(Controlable* character, float multiplier);
    float CellSize() const;
    float VisibleLength() const;
    void HitTargets();
    void Draw();
    void Quad(float x, float y, float w, float h, sky::Color color);
    void DrawLaunchWave(float g, float a);

    void CreationStep() override;
    void FrameStep() override;
    void DestroyedStep() override;

private:
    void DrawColumn(int i, float g, float a, float beam, float visible);
    void DrawNotes(float g, float a, float beam, float visible);
    void DrawMuzzle(float g, sky::Color line);

    sky::Ref<sky::MeshFilter> m_filter;
};
