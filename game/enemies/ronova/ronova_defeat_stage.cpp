// RonovaDefeatStage: creation, the driver on the real-time clock, the
// framing, the finish and the pause, and the small helpers every painter uses.
#include "game/enemies/ronova/ronova_defeat_stage.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/cameras/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/ronova/ronova_defeat_camera_offset.h"
#include "game/enemies/ronova/ronova_phase_circle.h"
#include "game/render/cameramain.h"
#include "game/render/combat_impact_flash.h"
#include "game/team/gamemanager.h"

namespace {
constexpr float kFramingEaseIn = 0.54f;
constexpr float kFramingEaseOut = 0.68f;
// A dead boss whose cinematic could not finish is removed as the ordinary death removes it.
constexpr float kHandBackRemovalDelay = 1.5f;

float DefeatClamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float DefeatSmooth(float u) { return u * u * (3 - 2 * u); }

// One mark of the driver: a sound when the clock crosses it.
struct DefeatSoundMark {
    float at;
    RonovaBoss::Clip RonovaBoss::*clip;
    float strength;
};
constexpr DefeatSoundMark kDefeatSoundMarks[] = {
    {0.45f, &RonovaBoss::eyeChargeSound, 0.62f},
    {RonovaDefeatStage::CircleDischarge, &RonovaBoss::eyeReleaseSound, 0.84f},
    {RonovaDefeatStage::Impact, &RonovaBoss::judgmentPillarSound, 0.48f},
    {RonovaDefeatStage::Breakthrough, &RonovaBoss::judgmentFlashSound, 0.92f},
};

// True on the one frame in which a forward clock passes the mark, even if a long frame jumps over
// several: 1.1 to 1.2 crosses 1.16, and the next frame starts beyond it.
bool Crosses(float previous, float now, float mark) { return previous < mark && now >= mark; }
}  // namespace

RonovaDefeatStage* RonovaDefeatStage::Create(RonovaBoss* boss, gamemanager* manager, sky::Camera* view,
                                             const sky::SpritePtr& lance, sky::Vec2 ground,
                                             std::shared_ptr<RonovaPhaseCircle> circle) {
    sky::SceneObject* o = sky::SceneObject::Create(kObjectName);
    auto* stage = o->AddComponent<RonovaDefeatStage>();
    stage->boss = boss;
    stage->manager = manager;
    stage->view = view;
    stage->ground = {ground.x, ground.y, 0};
    stage->circle = std::move(circle);
    // Initialize reads boss, view and ground, so those fields must be set first.
    stage->Initialize(lance);
    return stage;
}

void RonovaDefeatStage::Initialize(const sky::SpritePtr& lanceSprite) {
    sky::Camera* camera = view.Get();
    // Distances scale with the view: an orthographic size of 5 gives height 10, the sky point 5.9
    // and the launch point 9.2 above the ground. Without a camera 10 is assumed.
    height = camera ? 2 * camera->orthographicSize : 10;
    sky = ground + sky::Vec3{0, 0.59f * height, 0};
    launch = ground + sky::Vec3{0, 0.92f * height, 0};
    RonovaBoss* b = boss.Get();
    // Taken now, while the body's sprite is still shown, and kept for the flash at the seating,
    // which comes after the boss sprites are hidden.
    flashFocus = b ? b->transform()->position() : ground;
    if (sky::SpriteRenderer* body = b ? b->sprite.Get() : nullptr; body && body->sprite())
        flashFocus = body->bounds().center;
    AttachFraming();
    auto white = sky::Texture::White();
    // Pixels per unit equal the texture width, so the sprite is one unit wide.
    solid = sky::Sprite::CreateNormalized(white, {0, 0, static_cast<float>(white->width()),
                                                  static_cast<float>(white->height())},
                                          {0.5f, 0.5f}, static_cast<float>(white->width()), "dav演出实心块");
    InitializePressureLight();
    CreateBolt();
    BuildLayers(lanceSprite);
    BuildParticles();
    // The clock starts after the layers are built, so loading time does not eat into the
    // cinematic.
    startedAt = sky::Time::RealTimeSinceStartup();
    if (gamemanager* m = manager.Get()) m->BeginDefeatPresentationPause();
    paused = true;
}

void RonovaDefeatStage::AttachFraming() {
    Cameramain* cam = Cameramain::instance.Get();
    sky::VirtualCamera* vcam = cam ? cam->cm.Get() : nullptr;
    // Without a virtual camera cameraOffset stays null, and UpdateFraming and ClearFraming then
    // have no extension to work on.
    if (!vcam) return;
    auto* offset = vcam->gameObject()->AddComponent<RonovaDefeatCameraOffset>();
    offset->applyAfter = sky::CameraStage::Finalize;
    auto* confiner = vcam->gameObject()->GetComponent<sky::CameraConfiner2D>();
    // The view is held inside the confiner's shape only if the confiner is in force; otherwise
    // Boundary stays null and the extension does no clamping.
    if (confiner && confiner->isActiveAndEnabled()) offset->Boundary = confiner->boundingShape2D;
    cameraOffset = offset;
}

void RonovaDefeatStage::AfterFrameStep() {
    RonovaBoss* b = boss.Get();
    const bool bossHere = b && b->gameObject()->activeInHierarchy();
    if (!bossHere || !view.Get() || !manager.Get()) {
        // With boss and manager present only the view is lost, so the ending runs at once instead
        // of being dropped.
        if (bossHere && manager.Get()) {
            Finish();
            return;
        }
        // A boss that is only deactivated is still dead: its removal comes back to the ordinary path.
        if (b && manager.Get())
            if (::Enemy* body = b->Enemy()) body->Invoke("DestroyEvent", kHandBackRemovalDelay);
        // This path skips Finish; DestroyedStep clears the framing and releases the pause.
        sky::Destroy(gameObject());
        return;
    }
    const float previous = elapsed;
    // Read from the real-time clock because the pause stops scaled time. It is set absolutely, not
    // summed up, so frame times cannot drift.
    elapsed = static_cast<float>(sky::Time::RealTimeSinceStartup() - startedAt);
    PlayMarks(previous);
    UpdateFraming();
    DrawCircle();
    DrawStrike();
    if (Crosses(previous, elapsed, LanceSeated))
        seatFlash = CombatImpactFlash::Play(view.Get(), flashFocus);
    if (elapsed >= Duration) Finish();
}

void RonovaDefeatStage::PlayMarks(float previous) {
    RonovaBoss* b = boss.Get();
    // The boss is used unchecked: AfterFrameStep has already returned if it is gone.
    for (const DefeatSoundMark& mark : kDefeatSoundMarks)
        if (Crosses(previous, elapsed, mark.at)) b->PlayEffectSound(b->*mark.clip, mark.strength);
}

void RonovaDefeatStage::UpdateFraming() {
    RonovaDefeatCameraOffset* offset = cameraOffset.Get();
    if (!offset) return;
    const float h = height, e = elapsed;
    // Without a higher circle the framed span runs from 0.12 h below the ground to 0.88 h above
    // it, one full height. For h = 10 that puts MinimumSize at 5.5 and the focus 3.8 above the
    // ground.
    float top = sky.y + 0.29f * h;
    if (sky::Transform* root = circle ? circle->Root() : nullptr) top = std::max(top, root->position().y + 0.25f * h);
    const float bottom = ground.y - 0.12f * h;
    offset->Focus = {ground.x, (top + bottom) / 2};
    offset->MinimumSize = 0.55f * (top - bottom);
    // Eases in over 0.54 s and out from 4.65 s. The way out ends at 5.33 s, which is Duration, so
    // removing the extension in Finish causes no jump.
    offset->Weight = DefeatSmooth(DefeatClamp01(e / kFramingEaseIn)) *
                     (1 - DefeatSmooth(DefeatClamp01((e - LanceFadeStart) / kFramingEaseOut)));
    const float c = e - Impact, m = e - Breakthrough, d = e - LanceSeated;
    // Four shakes are summed: a damped bounce at the impact, a tremor growing from 0.18 to 0.72
    // while the ground resists, a short burst at the breakthrough, and the strongest, the jolt at
    // the seating, which holds 3.15 for 0.065 s before it decays.
    const float bounce = c >= 0 ? 2.45f * std::exp(-16 * c) * std::cos(71 * c) : 0;
    const float tremor = c >= 0 && m < 0 ? 0.18f + 0.54f * DefeatClamp01(c / 2) : 0;
    const float burst = m >= 0 ? 0.62f * std::exp(-28 * m) * std::cos(62 * m) : 0;
    const float jolt = d >= 0 ? 3.15f * std::exp(-8.5f * std::max(d - 0.065f, 0.0f)) : 0;
    offset->offset = {h * 0.013f * (tremor * std::sin(64 * c) + 0.4f * bounce + 0.56f * jolt * std::cos(45 * d)),
                      h * 0.022f * (tremor * std::sin(79 * c) + bounce + burst + jolt * std::cos(53 * d)), 0};
}

void RonovaDefeatStage::Finish() {
    ClearFraming();
    // Deactivated before the boss's removal is run.
    gameObject()->SetActive(false);
    if (CombatImpactFlash* f = seatFlash.Get()) sky::Destroy(f->gameObject());
    // An exception from DestroyEvent is held back until the pause is released and the stage
    // destroyed, then passed on. Letting it through directly would skip both and leave the game
    // paused.
    std::exception_ptr failure;
    try {
        RonovaBoss* b = boss.Get();
        if (::Enemy* body = b ? b->Enemy() : nullptr) body->DestroyEvent();
    } catch (...) {
        failure = std::current_exception();
    }
    ReleasePause();
    sky::Destroy(gameObject());
    if (failure) std::rethrow_exception(failure);
}

void RonovaDefeatStage::ClearFraming() {
    if (RonovaDefeatCameraOffset* offset = cameraOffset.Get()) {
        // Disabled first, so the framing stops without depending on when the destruction takes
        // effect. Clearing the reference makes a second call, from DestroyedStep after Finish, do
        // nothing.
        offset->SetEnabled(false);
        sky::Destroy(offset);
    }
    cameraOffset = nullptr;
}

void RonovaDefeatStage::ReleasePause() {
    if (!paused) return;
    // Cleared before the call, so each pause is ended once even though both Finish and
    // DestroyedStep come here.
    paused = false;
    if (gamemanager* m = manager.Get()) m->EndDefeatPresentationPause();
}

void RonovaDefeatStage::DestroyedStep() {
    ClearFraming();
    ReleasePause();
    if (CombatImpactFlash* f = seatFlash.Get()) sky::Destroy(f->gameObject());
    // The circle's root is destroyed explicitly, because dropping the shared pointer is not relied
    // on to remove its scene object.
    if (sky::Transform* root = circle ? circle->Root() : nullptr) sky::Destroy(root->gameObject());
    lanceMaterial.reset();
    ascentClipMaterial.reset();
    bolt.reset();
    boltTexture.reset();
    solid.reset();
}

sky::Ref<sky::SpriteRenderer> RonovaDefeatStage::Layer(const std::string& layerName, int order,
                                                       const sky::SpritePtr& sprite) {
    sky::SceneObject* o = sky::SceneObject::Create(layerName, transform());
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    r->SetSortingLayerName("Entity");
    r->sortingOrder = order;
    r->SetSprite(sprite);
    // Layers start hidden; a painter turns each one on when its moment comes.
    r->SetEnabled(false);
    return r;
}

sky::Color RonovaDefeatStage::WithAlpha(sky::Color color, float alpha) {
    color.a = alpha;
    return color;
}

sky::Vec3 RonovaDefeatStage::ViewPoint(float x, float y) const {
    const sky::Camera* camera = view.Get();
    if (!camera) return ground;
    const sky::Vec3 eye = camera->transform()->position();
    const sky::Vec3 forward = camera->transform()->forward();
    const sky::Vec3 toGround = ground - eye;
    // Depth of the ground point along the view direction, so the result lies in the plane through
    // the ground that faces the camera. DrawStrike uses the centre (0.5, 0.5) for the full-screen
    // flash.
    const float depth = toGround.x * forward.x + toGround.y * forward.y + toGround.z * forward.z;
    sky::Vec3 p = camera->ViewportToWorldPoint({x, y, depth});
    return p;
}
