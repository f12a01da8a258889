/*
 * Clears the static state of the rendering services at launch and shutdown, and supplies the
 * switch-in dodge with its time effects. Registration may be called from many places, such as
 * SoundManager's creation step, but takes effect once.
 */
#include "game/render/render_launch_resets.h"

#include "engine/core/scene.h"
#include "game/combat/mainbehavier.h"
#include "game/render/attack_sense.h"
#include "game/render/audio_manager.h"
#include "game/render/camera_shake.h"
#include "game/render/combat_impact_flash.h"
#include "game/render/cameramain.h"
#include "game/render/entity_render_texture_pixelator.h"
#include "game/render/filter_manager.h"
#include "game/render/sound_manager.h"
#include "game/render/sprite_pixel_uv.h"
#include "game/team/robin_switch_dodge.h"

// Only forgets the pointers and cached data; it destroys no object. SpritePixelUv::Reset also
// subscribes to atlas registration on its first call.
void ResetRenderServices() {
    AttackSense::instance = nullptr;
    Cameramain::instance = nullptr;
    CameraShake::instance = nullptr;
    AudioManager::instance = nullptr;
    SoundManager::ResetInstance();
    SpritePixelUv::Reset();
    CombatImpactFlash::ResetFrames();
    FilterManager::Instance = nullptr;
}

// The switch-in dodge's presentation: bullet time on a perfect dodge, else a
// short recovering slow motion unless a bullet time already runs.
static void InstallSwitchDodgePresentation() {
    // The service is looked up at each call and not captured, so the link stays valid when the
    // instance is replaced or cleared.
    RobinSwitchDodge::PlayBulletTime = [](Mainbehavier& unit) {
        if (AttackSense* sense = AttackSense::Instance())
            sense->PlayBulletTime(unit.transform(), 0.15f, 0.15f, 0.5f);
    };
    RobinSwitchDodge::PlayRecoveringSlowMotion = [] {
        AttackSense* sense = AttackSense::Instance();
        // A running bullet time is left alone; false tells the caller that no slow motion was
        // started.
        if (!sense || sense->bulletTimeRoutine.IsSet()) return false;
        sense->PlayRecoveringSlowMotion(0.4f, 0.22f);
        return true;
    };
}

void RegisterRenderLaunchResets() {
    // The initialiser of a function-local static runs once per process, which keeps repeated calls
    // from adding the same hooks again.
    static const bool registered = [] {
        InstallSwitchDodgePresentation();
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "render.Services", [] { ResetRenderServices(); });
        // Every launch starts with the pixelation on, whatever was stored before.
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "render.EntityPixelation",
                              [] { EntityRenderTexturePixelator::ResetPixelationOnStartup(); });
        sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "render.Services", [] { ResetRenderServices(); });
        return true;
    }();
    (void)registered;
}
