// The small presentation components: the attack-shaped light, the particle
// start values, the effect facing and the copied colour, each with its scene
// references missing as well.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/visual_effect.h"
#include "game/render/attackanimcomtroller.h"
#include "game/render/get_color.h"
#include "game/render/particle_effect.h"
#include "game/render/vfx_facing.h"

namespace {

// Each call builds a new texture and a new sprite, so comparing pointers tells two of them apart:
// in the trigger test the object's own sprite can't be mistaken for the attack's.
sky::SpritePtr SmallEffectSprite() {
    return sky::Sprite::Create(sky::Texture::Create(2, 2), {0, 0, 2, 2}, {1, 1});
}

class SmallEffectsTest : public ::testing::Test {
protected:
    // The engine is declared before the log, so it is built first and destroyed last; the capture
    // ends while the engine still exists.
    sky::Engine engine;
    sky::LogCapture log;
    void Frame() { engine.Tick(0.02f); }
};

TEST_F(SmallEffectsTest, TriggerCopiesTheAttackSpriteIntoTheCookieOnlyWhenEverythingIsThere) {
    sky::SceneObject* o = sky::SceneObject::Create("SlashLight");
    auto* light = o->AddComponent<sky::Light2D>();
    auto* own = o->AddComponent<sky::SpriteRenderer>();
    auto* slash = sky::SceneObject::Create("Slash")->AddComponent<sky::SpriteRenderer>();
    slash->SetSprite(SmallEffectSprite());
    auto* c = o->AddComponent<Attackanimcomtroller>();
    c->s = slash;
    // The attack renderer was assigned by hand but _light2D was not: the component has to find the
    // light on its own object by the end of this frame.
    Frame();
    ASSERT_EQ(c->_light2D.Get(), light);

    EXPECT_EQ(o->SendMessage("trigger"), 1);
    EXPECT_EQ(light->cookie, nullptr) << "its own renderer shows nothing yet";
    own->SetSprite(SmallEffectSprite());
    o->SendMessage("trigger");
    EXPECT_EQ(light->cookie, slash->sprite());

    // Cleared so that the sprite copied above can't pass for a new one. From here one reference is
    // missing at a time: s is put back before the light is taken away.
    light->cookie = nullptr;
    c->s = nullptr;
    c->trigger();
    EXPECT_EQ(light->cookie, nullptr) << "no attack sprite";
    c->s = slash;
    c->_light2D = nullptr;
    c->trigger();
    EXPECT_EQ(light->cookie, nullptr) << "no light";
}

TEST_F(SmallEffectsTest, ParticleControllerSetsTheStartValuesOnItsFirstFrame) {
    sky::SceneObject* o = sky::SceneObject::Create("Dust");
    auto* ps = o->AddComponent<sky::ParticleSystem>();
    auto* c = o->AddComponent<ParticleController>();
    // Set before the frame because the start values are written in it. Green differs from red and
    // blue, so the check on colorMax.g can't pass on another channel.
    c->particleColor = {1, 0.5f, 0, 1};
    Frame();
    EXPECT_FLOAT_EQ(ps->main.startSpeed.constantMax, 5);
    EXPECT_FLOAT_EQ(ps->main.startSize.constantMin, 0.2f);
    EXPECT_FLOAT_EQ(ps->main.startColor.colorMax.g, 0.5f);
    EXPECT_TRUE(ps->rotationOverLifetime.enabled);
    EXPECT_FLOAT_EQ(ps->rotationOverLifetime.z.constantMax, 0);

    sky::SceneObject::Create("Bare")->AddComponent<ParticleController>();
    Frame();
    EXPECT_TRUE(log.Contains("no particle system"));
}

TEST_F(SmallEffectsTest, EffectDirectionFollowsTheOwnersFacing) {
    sky::SceneObject* owner = sky::SceneObject::Create("Guide");
    sky::SceneObject* o = sky::SceneObject::Create("WindStreak");
    auto* vfx = o->AddComponent<sky::VisualEffect>();
    auto* c = o->AddComponent<VFX自动调整朝向>();
    c->t = owner->transform();
    c->baseDirection = {2, 0, 0};
    struct Case {
        // The sign of the owner's x scale counts, not its size: with a base x of 2, a scale of
        // -0.5 gives -2 rather than -1, and a scale of 0 counts as positive.
        float scaleX, direction;
    } cases[] = {{1, 2}, {-1, -2}, {0, 2}, {-0.5f, -2}};
    for (const Case& k : cases) {
        owner->transform()->SetLocalScale({k.scaleX, 1, 1});
        Frame();
        EXPECT_FLOAT_EQ(vfx->GetFloat("Direction"), k.direction) << k.scaleX;
    }
    // Two frames without an owner must add one warning between them. The count covers the whole
    // test, so the four cases above must have logged none.
    c->t = nullptr;
    Frame();
    Frame();
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 1) << "warned once";
}

TEST_F(SmallEffectsTest, GetColorCopiesTheParentsColourOrWarns) {
    auto* crystal = sky::SceneObject::Create("Crystal")->AddComponent<sky::SpriteRenderer>();
    crystal->color = {0.2f, 0.8f, 1, 1};
    sky::SceneObject* glow = sky::SceneObject::Create("Glow");
    auto* r = glow->AddComponent<sky::SpriteRenderer>();
    glow->AddComponent<GetColor>()->parent = crystal->gameObject();
    sky::SceneObject::Create("Orphan")->AddComponent<GetColor>();
    Frame();
    EXPECT_FLOAT_EQ(r->color.g, 0.8f);
    EXPECT_TRUE(log.Contains("GetColor: Orphan"));
}

}  // namespace
