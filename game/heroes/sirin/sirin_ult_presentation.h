#pragma once
// The staging of the pyro hero's ultimate, beside her kit: every enemy frozen
// while it runs; on the kit's cues a portal, a capture of the battlefield
// without her into a 180-pixel-high snapshot shown blockily in an oval magic
// mirror over a dark purple screen of pink threads with her in the
// foreground, then on the cut a slash, the whole screen cracked into glass,
// the kit called back at the shatter with a camera shake, the shards blown
// outward and everything removed.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/heroes/sirin/sirin_ult_presentation_link.h"

namespace sky {
class Image;
class Transform;
class RectTransform;
class RigidBody2D;
class SpriteRenderer;
}  // namespace sky
class SirinMirrorSurface;

class SirinUltPresentation : public sky::Behaviour, public ISirinUltPresentation {
    SKY_COMPONENT(SirinUltPresentation)

public:
    static constexpr const char* kMirrorPath = "必杀演出画布/魔镜";
    static constexpr float kSnapshotHeight = 180;
    static constexpr float kCrackAt = 0.16f, kShatterAt = 0.76f, kShatterSeconds = 0.34f, kSlashFrameSeconds = 0.04f;

    SirinUltPresentation();

    sky::SpritePtr mirror;
    sky::Ref<sky::SceneObject> portalPrefab;
    sky::SpritePtr crackSprite;
    sky::TexturePtr shardUV;
    std::vector<sky::SpritePtr> slashFrames;
    sky::Ref<sky::RectTransform> layer, scenery;
    sky::Ref<sky::SceneObject> mirrorObject;
    sky::Ref<sky::Image> frame, slash, cracks;
    sky::Ref<SirinMirrorSurface> surface;
    sky::MaterialPtr crackReveal;
    sky::TexturePtr snapshot;
    sky::Ref<sky::SceneObject> portal;
    sky::RoutineHandle capture;
    std::vector<sky::Ref<sky::SpriteRenderer>> hiddenForCapture;
    std::vector<sky::Ref<sky::Behaviour>> pausedEnemyBehaviours;
    std::vector<sky::Ref<sky::RigidBody2D>> pausedEnemyBodies;
    float cutAt = -1;
    bool shatterShakePlayed = false;
    std::function<void()> onShatter;
    bool preparing = false;
    std::array<sky::Ref<sky::SpriteRenderer>, 3> actors;
    std::array<sky::Ref<sky::Image>, 3> portraits;

    // What it has done, for the run's report.
    struct Tally {
        int captures = 0, shatters = 0, clears = 0;
        int snapshotWidth = 0, snapshotHeight = 0;
        int enemiesFrozenFrames = 0;  // frames that ended with a pause in force
    } tally;

    // ISirinUltPresentation.
    void PauseEnemies() override;
    void ResumeEnemies() override;
    void OpenPortal() override;
    void Reveal() override;
    void PrepareCut() override { preparing = true; }
    void Cut(std::function<void()> handler) override;
    bool IsFinishing() const override;
    void Clear() override;

    // The snapshot's width for a capture of this size (180 high).
    static int SnapshotWidth(int captureWidth, int captureHeight);

    void AfterFrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    bool enemiesPaused() const { return !pausedEnemyBehaviours.empty() || !pausedEnemyBodies.empty(); }

private:
    sky::Routine CaptureRoutine();
    void HideForCapture();
    void RestoreCaptureRenderers();
    void TakeSnapshot();
    void BuildMirror();
    void BuildThreads(float screenWidth);
    void FindActors();
    void BuildOverlays(sky::Transform* layerTransform);
    sky::Image* CreateImage(const char* label, sky::Color color, sky::Transform* parent);
    void UpdateFrame(float t);
    void UpdateSlash(float t, float s);
    void UpdateCracks(float t, float d);
    void UpdateForeground(float screenHeight, float cut);
    void DestroyMirror();
};
