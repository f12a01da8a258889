#pragma once
// The dove of the Robin kit 知更鸟原: a hydro projectile that weaves along a
// sine path at constant speed, steers toward the nearest enemy within reach,
// passes through up to `maxEnemyHits` enemies (each once), bursts on walls and
// lives at most `lifetime` seconds. Behind it a thin music staff of line
// renderers over a blue backing band trails along its path, and small notes
// drop off, rise and fade. It moves in physics steps and animates in frame
// steps, and stands still in a pause and behind an open panel.
//
// Needs a 2D rigid body and a circle collider on its object, and a sprite
// renderer in its hierarchy for the picture.
#include <set>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"
#include "engine/render/sprite.h"
#include "game/combat/projectiles/bullet_code.h"

namespace sky {
class CircleCollider2D;
class LineRenderer;
class RigidBody2D;
class SpriteRenderer;
}  // namespace sky

class 飞鸽子弹 : public BulletCode {
    SKY_COMPONENT(飞鸽子弹)

public:
    static constexpr int kOverlapCapacity = 128;
    static constexpr int kCastCapacity = 32;
    static constexpr float kHomingFrom = 0.04f;
    static constexpr float kSearchInterval = 0.12f;
    static constexpr float kNoteRise = 0.35f;
    static constexpr float kConcertoBurstScale = 0.35f;
    static constexpr const char* kStaffMaterialName = "飞鸽谱线材质";
    static constexpr const char* kBandName = "蓝色声谱底带";
    static constexpr const char* kNoteName = "乐谱音符";

    // Set on the template.
    float speed = 26;
    float lifetime = 4;
    float homingTurnSpeed = 720;
    float homingSearchRange = 12;
    float initialAngleSpread = 0;
    bool useWaveTrajectory = true;
    float waveAmplitude = 0.45f, waveFrequency = 1.8f;
    std::vector<sky::SpritePtr> doveFrames;
    float framesPerSecond = 12;
    float visualScale = 0.16f;
    sky::Color doveTint{1, 1, 1, 1};
    bool drawStaffTrail = true;
    int staffLineCount = 5;
    float staffLineSpacing = 0.035f, staffLineWidth = 0.022f;
    sky::Color staffColor{0.98f, 0.85f, 0.52f, 0.85f};
    sky::Color staffTailColor{0.65f, 0.3f, 1, 0};
    sky::Color staffBackgroundColor{0.06f, 0.25f, 0.85f, 0.55f};
    sky::Color staffBackgroundTailColor{0.65f, 0.3f, 1, 0};
    float staffBackgroundWidth = 0.7f;
    float trailDuration = 0.55f, trailSampleInterval = 0.018f;
    std::vector<sky::SpritePtr> noteSprites;
    float noteSpacing = 0.55f, noteSize = 0.22f, noteLifetime = 0.7f;
    sky::Color noteTint{1, 0.88f, 0.6f, 1};
    float noteJitter = 0.18f;
    int maxEnemyHits = 3;
    sky::Ref<sky::SceneObject> hitEffect;  // spawned at each hit and wall burst
    float hitEffectLifetime = 2;

    // Run-time state.
    bool concertoStrike = false;
    std::set<sky::Ref<Mainbehavier>> hitEnemies;
    sky::Ref<sky::RigidBody2D> body;
    sky::Ref<sky::CircleCollider2D> hitbox;
    sky::Ref<sky::SpriteRenderer> spriteRenderer;
    sky::Ref<Mainbehavier> source, followTarget;
    float age = 0;
    bool launched = false, consumed = false, wallCollisionArmed = false;
    float frameTimer = 0;
    int frameIndex = 0;
    sky::Vec2 travelDirection{1, 0}, waveForward{1, 0};
    std::vector<sky::Ref<sky::LineRenderer>> staffLines;
    std::vector<std::vector<sky::Vec3>> staffPositions;  // per line, newest first
    std::vector<std::vector<float>> staffTimes;
    sky::Ref<sky::LineRenderer> staffBackground;
    std::vector<sky::Ref<sky::SceneObject>> notes;
    std::vector<float> noteAges;
    sky::Vec3 lastNotePosition;
    float sampleTimer = 0;
    float nextTargetSearch = 0;
    std::vector<sky::Collider2D*> overlaps = std::vector<sky::Collider2D*>(kOverlapCapacity);
    std::vector<sky::RaycastHit2D> castHits = std::vector<sky::RaycastHit2D>(kCastCapacity);

    void LaunchVolley(Mainbehavier* owner, Mainbehavier* target, sky::Vec2 direction, float damage,
                      const std::string& enemyTag);
    void Launch(Mainbehavier* owner, sky::Vec2 direction, float damage, const std::string& enemyTag);
    void LaunchHoming(Mainbehavier* owner, Mainbehavier* target, float damage, const std::string& enemyTag);
    // Adds the ring burst to every later hit; also after the launch.
    void MarkConcertoStrike() { concertoStrike = true; }

    void FrameStep() override;
    void PhysicsStep() override;
    void TriggerEntered(sky::Collider2D& other) override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void Init(Mainbehavier* owner, sky::Vec2 direction, float damage, const std::string& enemyTag,
              Mainbehavier* target);
    void BuildStaffTrail();
    bool OverlapsWall();
    bool IsWall(const sky::Collider2D& collider) const;
    void SampleTrail();
    void UpdateTrailFade();
    void SpawnNotesAlongPath();
    void TickNoteFade(float dt);
    void TickFrames(float dt);
    void UpdateHoming(float dt);
    sky::Vec2 WaveDisplacement(float time) const;
    static Mainbehavier* ResolveBodyTarget(const sky::Collider2D& collider);
    void SpawnHitEffect(sky::Vec2 point);
    void Hit(Mainbehavier* target, sky::Vec2 point);
    bool CanTrack(Mainbehavier* target) const;
    Mainbehavier* FindNearestEnemy();
    bool RegisterEnemyHit(Mainbehavier* target);
    static void Despawn(sky::SceneObject* object);
    // The sideways offset of staff line i (from 0), centred on the path.
    float StaffOffset(int i) const;

private:
    sky::Vec2 Position() const;
    float BodyRadius() const;
    void SetTravel(sky::Vec2 unit);
    bool StrikeAlong(sky::Vec2 step);
    void MakeBand();
};
