#include "game/render/render_launch_resets.h"

#include "engine/core/scene.h"
#include "game/render/attack_sense.h"
#include "game/render/audio_manager.h"
#include "game/render/camera_shake.h"
#include "game/render/cameramain.h"
#include "game/render/entity_render_texture_pixelator.h"
#include "game/render/sound_manager.h"
#include "game/render/sprite_pixel_uv.h"

void ResetRenderServices() {
    AttackSense::instance = nullptr;
    Cameramain::instance = nullptr;
    CameraShake::instance = nullptr;
    AudioManager::instance = nullptr;
    SoundManager::ResetInstance();
    SpritePixelUv::Reset();
}

void RegisterRenderLaunchResets() {
    static const bool registered = [] {
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "render.Services", [] { ResetRenderServices(); });
        // Every launch starts with the pixelation on, whatever was stored before.
        sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "render.EntityPixelation",
                              [] { EntityRenderTexturePixelator::ResetPixelationOnStartup(); });
        sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "render.Services", [] { ResetRenderServices(); });
        return true;
    }();
    (void)registered;
}
