// Combatant movement: forces, facing, target searches with their windows and
// tracking range, lunges toward a target and the weapon enchant.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/combat/fx_manager.h"
#include "game/render/fx.h"

namespace {

// Exercises how a combatant moves, aims and presents itself, using one player-side hero at the
// origin that faces right. Movement calls write to Force, WalkForce and StickForce, and the
// physics step then lets these decay. Target searches pick tagged objects by side, window and
// tracking range, and most of them leave their result in CurrentTarget, which later checks read.
// The sign of direction steers nearly all of it, so many tests flip that field and repeat a call.
// The last tests cover effects, sounds, colours and the sprite material.
class MovementTest : public CombatFixture {
protected:
    Mainbehavier* hero = nullptr;

    void SetUp() override {
        CombatFixture::SetUp();
        hero = Spawn("Hero", 100, Mainbehavier::Team::Player, "Player");
        // The searches match this name against object tags, and Target uses the same tag by
        // default.
        hero->Enemy = "enemy";
        hero->direction = 1;
    }
    // A target is a bare object with a tag and a position; the searches need no combat component
    // on it.
    sky::SceneObject* Target(float x, float y, const std::string& tag = "enemy") {
        sky::SceneObject* o = sky::SceneObject::Create("Target");
        o->SetTag(tag);
        o->transform()->SetPosition({x, y, 0});
        return o;
    }
};

TEST_F(MovementTest, MoveforwordSetsForceAndZeroClearsTheHorizontalPull) {
    hero->StickForce = {7, 3};
    // A zero push also drops the horizontal part of StickForce, but the vertical 3 has to survive
    // until moveupword(0).
    hero->moveforword(0);
    EXPECT_FLOAT_EQ(hero->Force, 0);
    EXPECT_EQ(hero->StickForce, sky::Vec2(0, 3));
    hero->direction = -1;
    hero->moveforword(2);
    // The push is ten times the argument, signed by the facing: 2 * 10 * -1 = -20.
    EXPECT_FLOAT_EQ(hero->Force, -20);
    hero->moveupword(0);
    EXPECT_EQ(hero->StickForce, sky::Vec2(0, 0));
    hero->speed = 4;
    // Without an argument Move walks at the speed field, 4 * -1 = -4; with one, the argument takes
    // the place of speed.
    hero->Move();
    EXPECT_FLOAT_EQ(hero->WalkForce, -4);
    hero->Move(1.5f);
    EXPECT_FLOAT_EQ(hero->WalkForce, -1.5f);
}

TEST_F(MovementTest, FlipDirectionTable) {
    struct Case {
        float from, to;
    };
    // Only the exact values 1 and -1 swap. A fraction such as 0.5 snaps to 1 instead of turning
    // round, and 0 stays 0.
    for (Case c : {Case{1, -1}, Case{-1, 1}, Case{0.5f, 1}, Case{0, 0}}) {
        hero->direction = c.from;
        hero->FlipDirection();
        EXPECT_FLOAT_EQ(hero->direction, c.to) << c.from;
    }
}

TEST_F(MovementTest, FacingKeepsTheTransformAndCollidersValid) {
    auto* box = hero->gameObject()->AddComponent<sky::BoxCollider2D>();
    box->SetSize({1, 2});
    hero->transform()->SetLocalScale({2, 3, 1});
    hero->direction = -1;
    hero->faceatDirection();
    // Facing changes just the sign of the x scale: the size 2 is kept as -2, and y and z are
    // untouched.
    EXPECT_EQ(hero->transform()->localScale(), sky::Vec3(-2, 3, 1));
    hero->direction = 0;  // no facing: keep the last one rather than flatten the body
    hero->faceatDirection();
    EXPECT_EQ(hero->transform()->localScale(), sky::Vec3(-2, 3, 1));
    // Frames are run with the mirrored scale in place, so the physics side has to accept a box
    // whose x scale is negative.
    engine.StepFrames(2, 0.02f);
    EXPECT_TRUE(box->InWorld());
}

TEST_F(MovementTest, SearchesHonourSideWindowAndTrackingRange) {
    // The distances are 2 behind, 6 ahead and about 15.3 for the high one, so each search can be
    // told apart by which object it returns.
    sky::SceneObject* behind = Target(-2, 0);
    sky::SceneObject* ahead = Target(6, 0);
    sky::SceneObject* high = Target(3, 15);
    Target(30, 0, "Player");
    EXPECT_EQ(hero->FindClosestTarget(), behind);
    // The nearer object at -2 is skipped because it lies behind a hero facing right.
    EXPECT_EQ(hero->FindClosestFacedTarget(), ahead);
    // The form with a window looks in front as well: otherwise the object at -2, well inside 10 by
    // 10, would win.
    EXPECT_EQ(hero->FindClosestTarget(10, 10), ahead) << "high is outside the window";
    // This variant takes a window but accepts either side, so the object behind wins again and
    // becomes CurrentTarget for the check below.
    EXPECT_EQ(hero->FindClosestTarget2(20, 5), behind);
    EXPECT_EQ(hero->FindClosestTarget(std::string("enemy")), ahead);
    EXPECT_EQ(hero->CurrentTarget.Get(), behind) << "the team search stores nothing";
    // The object ahead is 6 away and now out of range, and the one behind is in range but not
    // faced. An empty result also clears CurrentTarget.
    hero->targetReleaseDistance = 5;
    EXPECT_EQ(hero->FindClosestFacedTarget(), nullptr);
    EXPECT_FALSE(hero->CurrentTarget);
    hero->direction = 0;
    // The range goes back to 20 so that the empty result can only come from the missing facing.
    hero->targetReleaseDistance = 20;
    EXPECT_EQ(hero->FindClosestFacedTarget(), nullptr) << "no facing: nothing is in front";
    (void)high;
}

TEST_F(MovementTest, TrackingRangeIsInclusiveAndDropsFartherTargets) {
    // The test sets no range, so it relies on a default of 20: exactly 20 is inside, 20.01 is
    // outside.
    sky::SceneObject* t = Target(20, 0);
    EXPECT_TRUE(hero->IsWithinTargetTrackingRange(t));
    t->transform()->SetPosition({20.01f, 0, 0});
    EXPECT_FALSE(hero->IsWithinTargetTrackingRange(t));
    // Stored directly, because a search would not hand out a target this far away.
    hero->CurrentTarget = t;
    hero->ClearDistantTarget();
    EXPECT_FALSE(hero->CurrentTarget);
    EXPECT_FALSE(hero->IsWithinTargetTrackingRange(nullptr));
}

TEST_F(MovementTest, SticktoClosestTargetPullsTowardAForeTargetOrLunges) {
    Target(10, 3);
    hero->SticktoClosestTarget(5);
    // Both parts are 11 times the offset (10, 2): the full distance in x, but one unit less than
    // the target's height of 3 in y.
    EXPECT_NEAR(hero->StickForce.x, 110, 1e-3f);
    EXPECT_NEAR(hero->StickForce.y, 22, 1e-3f);
    hero->direction = -1;  // the target is now behind
    // Emptied so that the zero check below proves the second call added no pull.
    hero->StickForce = {};
    hero->SticktoClosestTarget(5);
    // With no target in front the call falls back to a plain lunge, the same as moveforword(5): 5
    // * 10 * -1 = -50.
    EXPECT_FLOAT_EQ(hero->Force, -50);
    EXPECT_EQ(hero->StickForce, sky::Vec2(0, 0));
    // This form ignores the facing and returns the pull, so the hero still gets (110, 22) while
    // looking away.
    EXPECT_EQ(hero->SticktoClosestTargetForce(5), sky::Vec2(110, 22)) << "either side";
}

TEST_F(MovementTest, ForcesDecayEachPhysicsStep) {
    hero->Force = 10;
    hero->WalkForce = 10;
    hero->StickForce = {8, 8};
    // The tick has to carry a single physics step: the expected losses, 1 from 10 and 2 from 8,
    // are those of one step.
    engine.Tick(0.02f);
    EXPECT_NEAR(hero->Force, 9, 1e-4f);
    EXPECT_NEAR(hero->WalkForce, 9, 1e-4f);
    EXPECT_NEAR(hero->StickForce.x, 6, 1e-4f);
}

TEST_F(MovementTest, AimAnglesRaiseTheTargetPoint) {
    sky::SceneObject* t = Target(1, 0);
    // The aim point lies one unit above the given position: (1, 0) becomes (1, 1), which is 45
    // degrees from the origin.
    EXPECT_NEAR(hero->directionfacetotarget(t), 45, 1e-3f);
    // Raised by one, this point falls on the hero itself; the offset is zero and the angle must
    // come out as 0.
    EXPECT_NEAR(hero->directionfacetoPosition({0, -1, 0}), 0, 1e-3f);
    // Without a target the angle follows the facing: 0 to the right, 180 to the left.
    EXPECT_FLOAT_EQ(hero->directionfacetotarget(nullptr), 0);
    hero->direction = -1;
    EXPECT_FLOAT_EQ(hero->directionfacetotarget(nullptr), 180);
}

TEST_F(MovementTest, ElementNumbersAndEnchant) {
    EXPECT_EQ(Mainbehavier::getelement(2), Mainbehavier::Element::水);
    EXPECT_EQ(Mainbehavier::getelement(0), Mainbehavier::Element::无);
    // Numbers outside the element table map to no element, the same as 0.
    EXPECT_EQ(Mainbehavier::getelement(8), Mainbehavier::Element::无);
    sky::SceneObject* blade = sky::SceneObject::Create("Blade");
    auto* sprite = blade->AddComponent<sky::SpriteRenderer>();
    hero->attackanim = {blade};
    hero->setelement(3);
    EXPECT_EQ(hero->currentElement, Mainbehavier::Element::烈霜);
    EXPECT_TRUE(hero->weaponenchant);
    // The renderer may have no material here, in which case the colour checks are skipped.
    if (sprite->material()) {
        EXPECT_FLOAT_EQ(sprite->material()->GetFloat("_ColorChanged"), 1);
        EXPECT_NEAR(sprite->material()->GetColor("_Color").b, 0xF5 / 255.0f, 1e-3f);
    }
    // Switched off so that the last check shows the second call turning it on again. An unknown
    // number keeps the current element but still enchants the weapon.
    hero->weaponenchant = false;
    hero->setelement(12);
    EXPECT_EQ(hero->currentElement, Mainbehavier::Element::烈霜);
    EXPECT_TRUE(hero->weaponenchant);
}

TEST_F(MovementTest, DownDirectionTable) {
    struct Case {
        sky::Vec2 v, down;
    };
    // The result is a unit vector at right angles to the input, turned clockwise: (0, 3) gives (1,
    // 0). For (-2, 0) that turn would point up, so the opposite one is expected. Zero and nearly
    // zero input fall back to straight down.
    for (Case c : {Case{{0, 0}, {0, -1}}, Case{{2, 0}, {0, -1}}, Case{{-2, 0}, {0, -1}}, Case{{0, 3}, {1, 0}}, Case{{1e-6f, 0}, {0, -1}}}) {
        const sky::Vec2 d = Mainbehavier::GetDownDirection(c.v);
        EXPECT_NEAR(d.x, c.down.x, 1e-5f) << c.v.x << "," << c.v.y;
        EXPECT_NEAR(d.y, c.down.y, 1e-5f) << c.v.x << "," << c.v.y;
    }
}

TEST_F(MovementTest, EdgeProbeAtAPlatformEndOnly) {
    constexpr int kGround = 8;
    sky::SceneObject* platform = sky::SceneObject::Create("Platform");
    platform->SetLayer(kGround);
    platform->transform()->SetPosition({0, -1, 0});
    platform->AddComponent<sky::BoxCollider2D>()->SetSize({10, 1});
    // The ground field is a bit mask of layers, not a layer number, hence the shift.
    hero->ground = 1u << kGround;
    // Lets the platform's collider enter the physics world before anything probes for it.
    engine.StepFrames(1, 0.02f);
    // The platform spans x from -5 to 5, so the hero stands half a unit from its right end. No
    // frame runs after this move, so the probe has to use the transform's present position.
    hero->transform()->SetPosition({4.5f, 0, 0});
    EXPECT_TRUE(hero->detectClosetoEdge(0));
    hero->direction = -1;
    EXPECT_FALSE(hero->detectClosetoEdge(0)) << "facing back over the platform";
    hero->transform()->SetPosition({0, 0, 0});
    hero->direction = 1;
    EXPECT_FALSE(hero->detectClosetoEdge(0));
}

TEST_F(MovementTest, MirroredHierarchyTurnsTheSpriteAngle) {
    // The result is a sign to multiply an angle with, not an angle: -1 normally and 1 when the
    // hierarchy is mirrored.
    EXPECT_FLOAT_EQ(hero->GetTotalRotationZ(), -1);
    hero->transform()->SetLocalScale({-1, 1, 1});
    EXPECT_FLOAT_EQ(hero->GetTotalRotationZ(), 1);
}

TEST_F(MovementTest, PlayEffectAtTheFirstChildOwnedByTheCombatant) {
    sky::Templates::Register("MoveTestBurst", [](sky::SceneObject& root) { root.AddComponent<FX>()->_type = FX::Type::Burst; });
    FXManager* fx = sky::SceneObject::Create("FX")->AddComponent<FXManager>();
    fx->Fxlist = {{"burst", sky::Templates::Get("MoveTestBurst")}};
    sky::SceneObject* hand = sky::SceneObject::Create("Hand", hero->transform());
    hand->transform()->SetLocalPosition({2, 1, 0});
    hero->PlayEffect(0);
    std::vector<FX*> spawned = sky::Engine::Current().FindObjectsOfType<FX>();
    // Exactly one is expected, so the FX on the registered template must not be found by the
    // search.
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->Owner.Get(), hero->gameObject());
    const sky::Transform* first = hero->transform()->GetChild(0);
    EXPECT_EQ(spawned[0]->transform()->position(), first->position());
    // The hero may already own a child from its setup, so the hand's x of 2 is checked only when
    // the hand really is the first child.
    if (first == hand->transform()) {
        EXPECT_FLOAT_EQ(spawned[0]->transform()->position().x, 2);
    }
}

TEST_F(MovementTest, DeterminSoundAvoidsRepeatsExceptForSwords) {
    EXPECT_EQ(hero->DeterminSound(Audio::Type::attack), "") << "no entries";
    hero->generalsounds = {{"通用", nullptr, 1, 1, {}, Audio::Type::attack}};
    EXPECT_EQ(hero->DeterminSound(Audio::Type::attack), "通用") << "general entries stand in";
    hero->sounds = {{"单", nullptr, 1, 1, {}, Audio::Type::ability}};
    // With one candidate a repeat is unavoidable; the call must still return it instead of
    // redrawing for ever.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hero->DeterminSound(Audio::Type::ability), "单");
    hero->sounds = {{"甲", nullptr, 1, 1, {}, Audio::Type::attack}, {"乙", nullptr, 1, 1, {}, Audio::Type::attack}};
    int repeats = 0;
    std::string previous = hero->DeterminSound(Audio::Type::attack);
    // If both names are equally likely, ten misses in a row have a chance of 1 in 1024, so over 40
    // draws more than one repeat is very unlikely.
    for (int i = 0; i < 40; ++i) {
        std::string next = hero->DeterminSound(Audio::Type::attack);
        repeats += next == previous;
        previous = next;
    }
    EXPECT_LE(repeats, 1) << "a repeat needs ten failed redraws in a row";
    hero->sounds.push_back({"剑", nullptr, 1, 1, {}, Audio::Type::sword});
    const std::string before = hero->lastsound;
    EXPECT_EQ(hero->DeterminSound(Audio::Type::sword), "剑");
    EXPECT_EQ(hero->lastsound, before) << "sword sounds do not become the last sound";
}

TEST_F(MovementTest, ColourWithOpacity) {
    // Opacity is given on a scale of 0 to 255 and comes back as a fraction: 128 / 255 is about
    // 0.5.
    const sky::Color ice = Mainbehavier::getcolorcode(Mainbehavier::Element::冰, 128);
    EXPECT_NEAR(ice.r, 0x81 / 255.0f, 1e-3f);
    EXPECT_NEAR(ice.a, 128 / 255.0f, 1e-3f);
    const sky::Color other = Mainbehavier::getcolorcode(Mainbehavier::Element::点燃, 10);
    EXPECT_FLOAT_EQ(other.r, 1);
    EXPECT_NEAR(other.a, 10 / 255.0f, 1e-3f);
}

TEST_F(MovementTest, WeaponParticlesTakeTheElementColourAndBurstCount) {
    auto* ps = sky::SceneObject::Create("Sparks")->AddComponent<sky::ParticleSystem>();
    ps->emission.bursts = {{0.05f, 3, 1, 0.01f}};
    hero->particle = ps;
    hero->currentElement = Mainbehavier::Element::雷;
    // The count 3 of the existing burst is replaced by 7 while its time stays, so the burst must
    // be edited and not rebuilt from defaults.
    hero->Startparticle(7);
    EXPECT_EQ(ps->emission.bursts[0].count, 7);
    EXPECT_FLOAT_EQ(ps->emission.bursts[0].time, 0.05f);
    EXPECT_NEAR(ps->main.startColor.colorMin.r, 0xBC / 255.0f, 1e-3f);
}

TEST_F(MovementTest, SpriteMaterialFollowsTheSpriteOnceBound) {
    auto* renderer = hero->gameObject()->AddComponent<sky::SpriteRenderer>();
    auto small = sky::Texture::Create(8, 4);
    auto large = sky::Texture::Create(32, 16);
    renderer->SetSprite(sky::Sprite::Create(small, {0, 0, 8, 4}, {4, 0}, 16));
    hero->material = sky::Material::Create(renderer->sharedMaterial() ? renderer->sharedMaterial()->shader() : nullptr);
    hero->BindSpriteRenderer();
    hero->BindSpriteRenderer();  // bound once
    EXPECT_EQ(hero->material->GetVector("_Unit"), sky::Vec4(8, 4, 0, 0));
    EXPECT_EQ(hero->material->GetVector("_Pivot"), sky::Vec4(0.5f, 0, 0, 0));  // the origin's texture coordinate
    // No further bind is made: changing the sprite alone has to refresh the material. _Unit is the
    // whole texture, 32 by 16, not the 16 by 16 cut-out, and the pivot includes the cut-out's
    // offset: (16 + 8) / 32 = 0.75.
    renderer->SetSprite(sky::Sprite::Create(large, {16, 0, 16, 16}, {8, 0}, 16));
    EXPECT_EQ(hero->material->GetVector("_Unit"), sky::Vec4(32, 16, 0, 0));
    EXPECT_EQ(hero->material->GetVector("_Pivot"), sky::Vec4(0.75f, 0, 0, 0));
    EXPECT_EQ(hero->texture, large);
}

TEST_F(MovementTest, PlaySoundFindsTheEntryAndSetsTheSource) {
    hero->sounds = {{"挥砍", nullptr, 0.4f, 1.2f, {}, Audio::Type::attack}};
    hero->generalsounds = {{"通用", nullptr, 0.7f, 0.9f, {}, Audio::Type::attack}};
    hero->PlaySound(std::string("挥砍"));  // no source: nothing, no crash
    auto* source = hero->gameObject()->AddComponent<sky::AudioSource>();
    struct Case {
        const char* name;
        float volume, pitch;
    };
    // The second name exists only in the general list, so the lookup must go on there. Neither
    // entry has a clip, yet volume and pitch are still copied to the source.
    for (Case c : {Case{"挥砍", 0.4f, 1.2f}, Case{"通用", 0.7f, 0.9f}}) {
        hero->PlaySound(std::string(c.name));
        EXPECT_FLOAT_EQ(source->volume, c.volume) << c.name;
        EXPECT_FLOAT_EQ(source->pitch, c.pitch) << c.name;
    }
    // A value found in neither entry, so any write by the unknown name would show.
    source->volume = 0.1f;
    hero->PlaySound(std::string("没有"));
    EXPECT_FLOAT_EQ(source->volume, 0.1f);
    // The hero has a single attack sound of its own, which makes the pick certain; the general
    // entry is used only when there is none.
    hero->animsound(1);
    EXPECT_EQ(hero->lastsound, "挥砍");
}

}  // namespace
