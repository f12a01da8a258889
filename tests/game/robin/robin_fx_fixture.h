#pragma once
// A bare scene for the Robin pixel effects: a game manager whose menu pause is
// its `gameStatus`, the panel input lock, and a note-like sprite to follow.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/one_texel_sprite.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"

class RobinFxFixture : public ::testing::Test {
protected:
    enum class Hold { None, MenuPause, PanelLock };

    sky::Engine engine;
    sky::LogCapture log;
    gamemanager* manager = nullptr;

    void SetUp() override {
        GameplayPanelInputLock::ForceResetForPlayMode();
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
    }
    void TearDown() override { GameplayPanelInputLock::ForceResetForPlayMode(); }

    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
    // The menu pause stops scaled time too; the panel lock leaves it running.
    void SetHold(Hold h) {
        manager->gameStatus = h == Hold::MenuPause;
        sky::Time::SetTimeScale(h == Hold::MenuPause ? 0.0f : 1.0f);
        while (GameplayPanelInputLock::IsLocked()) GameplayPanelInputLock::Release();
        if (h == Hold::PanelLock) GameplayPanelInputLock::Acquire();
    }
    static const char* Name(Hold h) { return h == Hold::MenuPause ? "menu pause" : h == Hold::PanelLock ? "panel lock" : "none"; }

    // A sprite standing for a note or a hero: one texel scaled to `size`.
    sky::SpriteRenderer* Sprite(const std::string& name, sky::Vec3 at, float size = 0.2f, int order = 5) {
        sky::SceneObject* o = sky::SceneObject::Create(name);
        o->transform()->SetPosition(at);
        o->transform()->SetLocalScale({size, size, 1});
        auto* r = o->AddComponent<sky::SpriteRenderer>();
        r->SetSprite(RobinOneTexelSprite::Make(name));
        r->SetSortingLayerName("Entity");
        r->sortingOrder = order;
        return r;
    }
};
