/*
 * Waits for the field hero to be initialised, then moves it and hands it to the boss as target.
 * Apart from that, each late step refits the background from the camera's lens size and the
 * screen's aspect, so it follows zooms and resizes. The two jobs share only floorY.
 */
#include "game/enemies/ronova/ronova_arena_stage.h"

#include <algorithm>

#include "engine/cameras/virtual_camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/render_module.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/team/character_switch_placement.h"
#include "game/team/gamemanager.h"

void RonovaArenaStage::RemapRefs(sky::RefRemap& remap) { remap(boss, virtualCamera, background); }

// The hero may take a few frames to come onto the field: the wait is tried
// once a frame, the first frame included, and given up after kMaxTries.
void RonovaArenaStage::FirstFrameStep() {
    m_waiting = true;
    m_tries = 0;
    FrameStep();
}

void RonovaArenaStage::FrameStep() {
    if (!m_waiting) return;
    // The 300th failed attempt ends the wait with positioned still false, which tells giving up
    // from success.
    if (TryPlaceHero() || ++m_tries >= kMaxTries) m_waiting = false;
}

bool RonovaArenaStage::TryPlaceHero() {
    gamemanager* manager = gamemanager::instance.Get();
    sky::SceneObject* hero = manager ? manager->player.Get() : nullptr;
    const Mainbehavier* body = hero ? hero->GetComponent<Mainbehavier>() : nullptr;
    // Nothing has been changed up to here, so a failed attempt can be repeated. A missing boss, by
    // contrast, does not fail it.
    if (!body || body->Initialized != 1) return false;
    const std::optional<float> foot = CharacterSwitchPlacement::GetFootOffset(hero);
    // The offset is subtracted: with floorY 0, a foot offset of -1 gives y 1.03, the same as the
    // fallback.
    const float y = foot ? floorY - *foot + 0.03f : floorY + 1 + 0.03f;
    manager->setPlayerPosition({spawnPosition.x, y, 0});
    if (auto* rb = hero->GetComponent<sky::RigidBody2D>()) rb->SetVelocity({0, 0});
    positioned = true;
    if (RonovaBoss* b = boss.Get())
        if (Enemy* e = b->Enemy()) {
            e->Target = hero;
            e->anger = 20;
        }
    return true;
}

float RonovaArenaStage::BackgroundHeight(float viewHeight, float aspect, sky::Vec2 spriteSize) {
    const float ratio = spriteSize.x > 0 ? spriteSize.y / spriteSize.x : 1;
    // The last term covers the width: a view 20 high at aspect 2 is 40 wide, so a square sprite
    // must be 40 high.
    return std::max({kMinHeight, viewHeight, aspect * viewHeight * ratio});
}

void RonovaArenaStage::AfterFrameStep() {
    const sky::VirtualCamera* vcam = virtualCamera.Get();
    sky::SpriteRenderer* bg = background.Get();
    if (!vcam || !bg || !bg->sprite()) return;
    const float w = static_cast<float>(sky::Screen::width()), h = static_cast<float>(sky::Screen::height());
    const float aspect = h > 0 ? w / h : 16.0f / 9.0f;
    const sky::Vec3 own = bg->sprite()->bounds().size();
    const float height = BackgroundHeight(2 * vcam->lens.orthographicSize, aspect, {own.x, own.y});
    const float scale = own.y > 0 ? height / own.y : 1;
    bg->transform()->SetLocalScale({scale, scale, 1});
    bg->transform()->SetPosition({0, floorY + 0.36f * height, 5});
}
