// RonovaBoss: the phase music with its cross-fade into phase two, the
// phase-two circle, the lance pickups and the defeat stage the death hook
// starts.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/cameras/camera_components.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/random.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/ronova/ronova_defeat_stage.h"
#include "game/enemies/ronova/ronova_lance_pickup.h"
#include "game/enemies/ronova/ronova_phase_circle.h"
#include "game/render/cameramain.h"
#include "game/render/sound_manager.h"
#include "game/team/gamemanager.h"

namespace {
constexpr sky::Color kPhaseCircleColour{0.76f, 0.58f, 1, 1};
constexpr float kPhaseCircleOpacity = 0.68f;
constexpr float kPhaseCircleTilt = -10;
constexpr sky::Vec3 kPhaseCircleScale{4.8f, 3.7f, 1};
constexpr sky::Vec3 kPhaseCircleOnBackdrop{0, 3, 0};
constexpr float kPhaseCircleHeightWithoutBackdrop = 9;
// Lance orbs stand this far inside the arena's walls and away from the active hero.
constexpr float kLanceWallMargin = 1.3f;
constexpr float kLanceHeroClearance = 2;
constexpr int kLancePlacementTries = 10;
constexpr float kLanceRetryDelay = 0.5f;
// The probe starts 2.5 above groundY and is 6 long, so it finds floor down to 3.5 below.
constexpr float kLanceProbeRise = 2.5f;
constexpr float kLanceProbeLength = 6;
// An upward normal share of 0.7 admits slopes up to about 45 degrees.
constexpr float kLanceFloorNormal = 0.7f;
constexpr float kLanceOrbLift = 0.75f;

float MusicClamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The source that carries the old tune through the cross-fade: the music
// source's routing and its place in the tune.
sky::AudioSource* FadingCopyOf(const sky::AudioSource& music, SoundManager& sound) {
    auto* copy = sound.gameObject()->AddComponent<sky::AudioSource>();
    copy->outputAudioMixerGroup = music.outputAudioMixerGroup;
    copy->clip = music.clip;
    copy->loop = music.loop;
    copy->pitch = music.pitch;
    copy->mute = music.mute;
    copy->ignoreListenerPause = music.ignoreListenerPause;
    copy->volume = music.volume;
    copy->Play();
    copy->SetTimeSamples(music.timeSamples());
    return copy;
}
}  // namespace

// Each call brings the fade one step further, so it has to keep being called until the fade is
// over. Nothing happens before the game has started.
void RonovaBoss::UpdatePhaseMusic() {
    const gamemanager* manager = gamemanager::instance.Get();
    SoundManager* sound = SoundManager::Instance();
    if (!manager || !manager->gamestart || !sound) return;
    // Without a tune of its own, phase two carries on with that of phase one.
    const Clip wanted = m_phaseTwo && phaseTwoMusic ? phaseTwoMusic : phaseOneMusic;
    if (!wanted) return;
    sky::AudioSource* music = sound->bgmSource.Get();
    if (sky::AudioSource* fading = fadingPhaseMusic.Get()) {
        // The two volumes always add up to phaseMusicFadeVolume: at a quarter of the time and 0.8,
        // the new tune has 0.2 and the old 0.6. If other music has taken the source, the fade ends
        // at once and that music's volume is not touched.
        if (music && music->clip == activePhaseMusic) {
            // Unscaled time keeps the fade's length the same under slow motion.
            phaseMusicFadeElapsed += sky::Time::UnscaledDeltaTime();
            const float t = MusicClamp01(phaseMusicFadeElapsed / PhaseMusicFadeDuration);
            music->volume = phaseMusicFadeVolume * t;
            fading->volume = (1 - t) * phaseMusicFadeVolume;
            if (t < 1) return;
        }
        fading->Stop();
        sky::Destroy(fading);
        fadingPhaseMusic = nullptr;
    }
    if (!music || music->clip != wanted || !music->isPlaying()) {
        // Music stopped or replaced by other code is left as it is.
        if (activePhaseMusic == wanted) return;
        // Only the very first tune saves and scales the volume. A volume of 0.5 scaled by 0.8
        // becomes 0.4; scaling again at the phase change would give 0.32 and lose the 0.5 to
        // restore.
        const bool earlier = activePhaseMusic != nullptr;
        if (earlier && m_phaseTwo && music && music->clip == activePhaseMusic && music->isPlaying()) {
            // The copy takes over the old tune at its present volume, and the source is silenced
            // before PlayBGM, so the new tune starts from nothing.
            fadingPhaseMusic = FadingCopyOf(*music, *sound);
            phaseMusicFadeVolume = music->volume;
            phaseMusicFadeElapsed = 0;
            music->volume = 0;
        }
        sound->PlayBGM(wanted, true);
        music = sound->bgmSource.Get();
        if (!earlier && music) {
            previousBgmVolume = music->volume;
            music->volume *= phaseMusicVolume;
        }
    }
    // Recorded last, because the tests above need the previous tune. On the next call it lets the
    // fade recognise the new one in the source.
    activePhaseMusic = wanted;
}

void RonovaBoss::StopPhaseMusic() {
    if (sky::AudioSource* fading = fadingPhaseMusic.Get()) {
        fading->Stop();
        sky::Destroy(fading);
    }
    fadingPhaseMusic = nullptr;
    SoundManager* sound = SoundManager::Instance();
    sky::AudioSource* music = sound ? sound->bgmSource.Get() : nullptr;
    // Music is stopped and its volume restored only if the boss's own tune is still in the source.
    if (activePhaseMusic && music && music->clip == activePhaseMusic) {
        sound->StopBGM();
        music->volume = previousBgmVolume;
    }
    // Clearing this lets a later UpdatePhaseMusic start the tune as a first one, with the volume
    // saved anew.
    activePhaseMusic = nullptr;
}

// One pickup exists at a time, and only after the phase-two opening is complete. Once it is gone,
// the next call may place another.
void RonovaBoss::TickLancePickup() {
    if (phaseOpening != PhaseOpening::Complete || !HazardsCanRun() || Exists(lancePickup) || !defeatLance ||
        sky::Time::GameTime() < nextLancePickup)
        return;
    float lo = home.x - arenaHalfWidth + kLanceWallMargin, hi = home.x + arenaHalfWidth - kLanceWallMargin;
    Cameramain* cam = Cameramain::instance.Get();
    sky::VirtualCamera* vcam = cam ? cam->cm.Get() : nullptr;
    auto* confiner = vcam ? vcam->gameObject()->GetComponent<sky::CameraConfiner2D>() : nullptr;
    if (const sky::Collider2D* shape = confiner ? confiner->boundingShape2D.Get() : nullptr) {
        const auto b = shape->bounds();
        // The range is the overlap of the arena and the camera's confining shape, each drawn in by
        // the margin, so an orb never lies where the view cannot go.
        lo = std::max(lo, b.center.x - b.extents.x + kLanceWallMargin);
        hi = std::min(hi, b.center.x + b.extents.x - kLanceWallMargin);
    }
    if (lo >= hi) return;  // tried again next frame
    const gamemanager* manager = gamemanager::instance.Get();
    const sky::SceneObject* hero = manager ? manager->player.Get() : nullptr;
    for (int i = 0; i < kLancePlacementTries; ++i) {
        const float x = sky::Random::Range(lo, hi);
        // A spot too near the hero uses up one of the tries.
        if (hero && std::fabs(x - hero->transform()->position().x) < kLanceHeroClearance) continue;
        const sky::RaycastHit2D hit = sky::Physics2D::Raycast({x, groundY + kLanceProbeRise}, {0, -1}, kLanceProbeLength,
                                                              sky::QueryFilter::Layers(floorMask));
        if (!hit || hit.normal.y < kLanceFloorNormal) continue;
        lancePickup = RonovaLancePickup::Create(this, {hit.point.x, hit.point.y + kLanceOrbLift}, defeatLance);
        return;
    }
    // Only a full round of failed tries sets the delay, which spares the ray casts every frame
    // while there is no room.
    nextLancePickup = sky::Time::GameTime() + kLanceRetryDelay;
}

std::shared_ptr<RonovaPhaseCircle> RonovaBoss::GetPhaseCircle() {
    // The circle is built on first use and again if its root has been destroyed. A failed creation
    // leaves null, so the next call tries once more.
    if (phaseCircle && phaseCircle->Root()) return phaseCircle;
    sky::Transform* backdrop = phaseCircleBackdrop.Get();
    phaseCircle = RonovaPhaseCircle::Create(backdrop);
    sky::Transform* root = phaseCircle ? phaseCircle->Root() : nullptr;
    if (!root) return phaseCircle = nullptr;
    root->SetLocalEulerAngles({0, 0, kPhaseCircleTilt});
    root->SetLocalScale(kPhaseCircleScale);
    // On the backdrop the place is relative to it; without one it is a world position above the
    // ground at home.
    if (backdrop)
        root->SetLocalPosition(kPhaseCircleOnBackdrop);
    else
        root->SetPosition({home.x, groundY + kPhaseCircleHeightWithoutBackdrop, 0});
    return phaseCircle;
}

void RonovaBoss::DrawPhaseCircle() {
    const ::Enemy* e = Enemy();
    // These tests come before GetPhaseCircle, so no circle is created during the opening or after
    // death.
    if (phaseOpening != PhaseOpening::Complete || !e || e->health <= 0 || DefeatPlaying()) return;
    if (const std::shared_ptr<RonovaPhaseCircle> circle = GetPhaseCircle())
        circle->Draw(sky::Time::DeltaTime(), kPhaseCircleColour, kPhaseCircleOpacity);
}

void RonovaBoss::DestroyPresentation() {
    if (RonovaLancePickup* pickup = lancePickup.Get()) sky::Destroy(pickup->gameObject());
    lancePickup = nullptr;
    if (sky::Transform* root = phaseCircle ? phaseCircle->Root() : nullptr) sky::Destroy(root->gameObject());
    phaseCircle = nullptr;
}

// The body stands still where the cinematic shows it: no animation, no
// physics, nothing to touch.
void RonovaBoss::FreezeForDefeat() {
    // The stage becomes Dead here, which is why PlayDefeatStage interrupts the cast first and
    // freezes afterwards.
    m_stage = Stage::Dead;
    if (sky::Animator* a = animator.Get()) a->SetEnabled(false);
    if (sky::RigidBody2D* rb = body.Get()) {
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
        rb->SetSimulated(false);
    }
    for (sky::Collider2D* c : gameObject()->GetComponentsInChildren<sky::Collider2D>())
        if (c->enabled()) c->SetEnabled(false);
}

bool RonovaBoss::PlayDefeatStage(sky::Camera* camera) {
    RevealIntro();
    introOutro = 0;
    EndIntroCamera();
    EndCrowSwarm();
    DisposeTornado();
    Interrupt(false);
    // Detached hazards live in a list of their own and outlast a cast, so they are cancelled
    // separately or they could still strike during the cinematic.
    CancelDetachedHazards();
    FreezeForDefeat();
    StopPhaseMusic();
    const sky::Vec2 ground = ArenaCenterGround();
    PlaceBody({ground.x, ground.y + hoverHeight});
    // A boss defeated before the opening is complete passes no circle on, rather than having one
    // created for the occasion.
    std::shared_ptr<RonovaPhaseCircle> circle = phaseOpening == PhaseOpening::Complete ? GetPhaseCircle() : nullptr;
    // With the member empty, DestroyPresentation no longer destroys the circle's root and
    // DrawPhaseCircle has to leave it alone.
    phaseCircle = nullptr;  // the cinematic owns it now
    sky::Log::Info("Ronova's defeat cinematic begins at frame " + std::to_string(sky::Time::FrameCount()), this);
    defeatStage = RonovaDefeatStage::Create(this, gamemanager::instance.Get(), camera, defeatLance, ground, circle);
    return true;
}
