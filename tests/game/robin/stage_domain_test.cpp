// Robin's stage domain on the field hero's object beside a stand-in of the
// kit 知更鸟原 and a real skill kit: the pulse clock, who a pulse hits and
// how, what a pulse needs, the concerto's radius and centre, the frame's
// placement and reveal, the field's own end, the freeze and the light pool.
#include <gtest/gtest.h>

#include "engine/physics/collider_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/robin/robin_aura_lines.h"
#include "game/robin/robin_origin_kit.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_stage_domain.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "robin_team_fixture.h"
#include "tests/game/combat/projectile_fixture.h"

namespace {

// The public fields are what the tests steer. The domain reads them through the interface each
// time it needs them, so a value changed after Begin shows up at the next query. The other
// overrides give the plainest answer: no airborne show, no sound wave, no energy, no dove.
class DomainOriginDouble : public sky::Behaviour, public IRobinOriginKit {
    SKY_COMPONENT(DomainOriginDouble)
public:
    sky::Ref<Controlable> body;
    bool performing = false, selected = true, introPlaying = false;
    float introTime = 0;
    sky::Vec3 stageGround{};
    Controlable* Body() const override { return body.Get(); }
    bool IsPerforming() const override { return performing; }
    bool AirbornePerformance() const override { return false; }
    sky::SceneObject* SoundWaveTemplate() const override { return nullptr; }
    void ChangeUltEnergy(float) override {}
    void FireConcertoDove(Mainbehavier*, float) override {}
    bool IsSelectedCharacter() const override { return selected; }
    sky::Vec3 StageGroundPosition() const override { return stageGround; }
    bool PlayingSkillIntro() const override { return introPlaying; }
    float SkillIntroTime() const override { return introTime; }
};

sky::SpritePtr DomainTestSprite() {
    auto t = sky::Texture::Create(4, 4, "DomainTestFrame");
    return sky::Sprite::Create(t, {0, 0, 4, 4}, {2, 2}, 24, "DomainTestFrame");
}

class StageDomainTest : public RobinTeamFixture {
protected:
    DomainOriginDouble* origin = nullptr;
    知更鸟技能机制* kit = nullptr;
    知更鸟舞台领域* domain = nullptr;

    void SetUp() override {
        RobinTeamFixture::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check the
        // lines below would go on with a body and hero that may be unset.
        if (HasFatalFailure()) return;
        body->SetATK(400);
        origin = hero->AddComponent<DomainOriginDouble>();
        origin->body = body;
        kit = hero->AddComponent<知更鸟技能机制>();
        domain = hero->AddComponent<知更鸟舞台领域>();
    }
    // The foe stands at the hero's height, so only dx decides the distance. Its box is 1 wide, so
    // it reaches half a unit nearer than dx: a foe at 12 begins at 11.5.
    CountingFoe* FoeAt(float dx, const std::string& name = "Foe") {
        sky::SceneObject* o = sky::SceneObject::Create(name);
        o->SetTag("enemy");
        o->transform()->SetPosition({HeroX() + dx, hero->transform()->position().y, 0});
        auto* foe = o->AddComponent<CountingFoe>();
        foe->team = Mainbehavier::Team::Enemy;
        foe->MaxHealth = foe->health = 1000;
        o->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        return foe;
    }
    // One pulse at the start, none after it for a long while.
    void PulseAtOnce() {
        // Both values must be set before Begin. With no delay the pulse goes off inside Begin
        // itself, so callers check hits without running a frame.
        domain->firstPulseDelay = 0;
        domain->pulseInterval = 100;
        domain->Begin(origin, -1);
    }
};

// The pulses fall at 1.1, 3.1 and so on up to 15.1 s, which makes eight. A ninth would be due at
// 17.1 s, after the aura's 16 s, and the loop runs on to 17.5 s to show that it strikes nobody.
TEST_F(StageDomainTest, ASixteenSecondAuraGivesEightHydroPulsesFromOnePointOneSeconds) {
    CountingFoe* foe = FoeAt(3);
    kit->BeginSkillAura(1);
    domain->Begin(nullptr, -1);  // finds the kit's stand-in on its object
    ASSERT_EQ(domain->performer.Get(), origin);
    std::vector<float> at;
    int seen = 0;
    // A length of -1 gives the field no end of its own. LifeTime therefore keeps rising after the
    // aura is over, which this loop needs in order to finish.
    while (domain->LifeTime() < 17.5f) {
        Frames(1);
        if (foe->hits != seen) at.push_back(domain->LifeTime());
        seen = foe->hits;
    }
    ASSERT_EQ(foe->hits, 8);
    // The countdown restarts at each pulse, so each may come up to a frame late.
    for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], 1.1f + 2.0f * i, kStepSeconds * (i + 1) + 1e-3f) << i;
    EXPECT_EQ(foe->last.selfelement, Mainbehavier::Element::水);
    EXPECT_TRUE(foe->last.selfElementattach);
    EXPECT_FLOAT_EQ(foe->last.selfdamage, 400);
    EXPECT_FLOAT_EQ(foe->last.selfstrength, 0);
    EXPECT_FLOAT_EQ(foe->last.ElementGaugeUnits, 1);
    EXPECT_TRUE(foe->last.BypassApplicationCooldown);
    EXPECT_EQ(foe->last.ApplicationTag, "Robin.SkillField");
    EXPECT_EQ(foe->last.Source.Get(), body);
    // The direction points from the centre towards the foe: 1 here on the right, -1 for a foe on
    // the left.
    EXPECT_FLOAT_EQ(foe->last.selfdirection, 1);
}

// The plain radius is 9. The foe at -4 is inside with two colliders, the one at 12 is outside, and
// the swinger at 11 is outside while its hit volume at 2 is inside.
TEST_F(StageDomainTest, APulseHitsEachEnemyInsideOnceAndNeverAHitVolumeForItsCreature) {
    CountingFoe* twoColliders = FoeAt(-4, "TwoColliders");
    twoColliders->gameObject()->AddComponent<sky::CircleCollider2D>()->SetRadius(0.5f);
    CountingFoe* outside = FoeAt(12, "Outside");
    CountingFoe* swinger = FoeAt(11, "Swinger");
    // The volume is a child of the swinger, so a search that climbs from the collider to its
    // parents would find the creature. The attackarea on it is what marks it as a swing and not a
    // body.
    sky::SceneObject* volume = sky::SceneObject::Create("HitVolume", swinger->transform());
    volume->transform()->SetPosition({HeroX() + 2, hero->transform()->position().y, 0});
    volume->AddComponent<sky::BoxCollider2D>()->SetSize({1, 1});
    volume->AddComponent<attackarea>();
    Frames(1);
    kit->BeginSkillAura(1);
    PulseAtOnce();
    EXPECT_EQ(twoColliders->hits, 1);
    EXPECT_FLOAT_EQ(twoColliders->last.selfdirection, -1);
    EXPECT_EQ(outside->hits, 0);
    EXPECT_EQ(swinger->hits, 0);
    // The two colliders of one creature leave a single entry in the target list.
    EXPECT_EQ(domain->pulseTargets.size(), 1u);
}

// The foe at 2 is well within reach, so a missing hit can only come from the condition under test:
// first no skill aura, then an aura whose hero has no health.
TEST_F(StageDomainTest, WithoutTheSkillAuraAPulseOnlyFlashesTheRing) {
    CountingFoe* foe = FoeAt(2);
    kit->BeginConcerto(-1);  // a concerto alone does not pulse
    PulseAtOnce();
    EXPECT_EQ(foe->hits, 0);
    // The visual timer starts in full even when nobody can be hit, but the beat that swells the
    // frame stays at rest.
    EXPECT_FLOAT_EQ(domain->pulseVisualRemaining, domain->pulseVisualDuration);
    EXPECT_FLOAT_EQ(domain->beatRemaining, 0);
    kit->BeginSkillAura(1);
    // The aura runs now, so the hero's zero health is all that holds this pulse back.
    body->health = 0;
    domain->Pulse();
    EXPECT_EQ(foe->hits, 0);
}

// The foe at -25 is out of reach from the hero under either radius. It is hit only if the wider
// radius and the moved centre both apply.
TEST_F(StageDomainTest, TheConcertoWidensTheFieldAroundTheGroundBelowTheAccompaniedHero) {
    CountingFoe* far = FoeAt(-25);
    kit->BeginSkillAura(1);
    domain->Begin(origin, -1);
    // A scale below 1 is held at 1, so 0.5 leaves the radius at 9, while 1.5 gives 9 * 1.5 = 13.5.
    domain->SetConcertoScale(0.5f);
    EXPECT_FLOAT_EQ(domain->Radius(), 9);
    domain->SetConcertoScale(1.5f);
    EXPECT_FLOAT_EQ(domain->Radius(), 13.5f);
    origin->performing = true;
    origin->stageGround = {HeroX() - 13, hero->transform()->position().y, 0};
    EXPECT_FLOAT_EQ(domain->FieldCenter().x, HeroX() - 13);
    // Pulse is called directly, without running a frame, so the first timed pulse has not come and
    // the single hit belongs to this call.
    domain->Pulse();
    EXPECT_EQ(far->hits, 1);  // 12 from the centre, inside 13.5
}

// The procedural lines are turned off because they would take the place of the sprites examined
// here.
TEST_F(StageDomainTest, TheFrameSitsAtTheFeetSwellsOnABeatAndWaitsForTheIntro) {
    domain->auraFrameSprite = DomainTestSprite();
    domain->proceduralAuraLines = false;
    origin->introPlaying = true;
    origin->introTime = 0.5f;
    domain->Begin(origin, -1);
    sky::SpriteRenderer* frame = domain->auraFrame.Get();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->enabled());  // younger than the 0.8 s reveal delay
    origin->introTime = 0.9f;
    Frames(1);
    EXPECT_TRUE(frame->enabled());
    // The feet are the lowest edge of the hero's solid colliders. Triggers are skipped, since a
    // reach volume hanging below the body would pull the frame down.
    float bottom = hero->transform()->position().y;
    for (sky::Collider2D* c : hero->GetComponentsInChildren<sky::Collider2D>())
        if (!c->isTrigger()) bottom = std::min(bottom, c->bounds().min().y);
    EXPECT_NEAR(frame->transform()->position().y, bottom, 1e-3f);
    EXPECT_NEAR(frame->transform()->localScale().x, 0.5f, 1e-4f);
    domain->BeatPulse();
    // Refreshing by hand, with no frame in between, catches the beat at its full 6 percent: 0.5 *
    // 1.06 = 0.53 across and twice that, 1.06, in height.
    domain->RefreshTransform();
    EXPECT_NEAR(frame->transform()->localScale().x, 0.5f * 1.06f, 1e-4f);
    EXPECT_NEAR(frame->transform()->localScale().y, 0.5f * 2 * 1.06f, 1e-4f);
    // The beat is cleared first, or its swell would multiply the concerto's scale and give 0.795
    // where 0.75 is expected. SetConcertoScale resizes the frame at once, without waiting for a
    // frame.
    domain->beatRemaining = 0;
    domain->SetConcertoScale(1.5f);
    EXPECT_NEAR(frame->transform()->localScale().x, 0.75f, 1e-4f);
    domain->End();
    EXPECT_FALSE(frame->enabled());
}

TEST_F(StageDomainTest, ProceduralLinesReplaceTheSpritesAndCloseWithTheField) {
    domain->auraOverlaySprite = DomainTestSprite();
    domain->auraLineProfile = {{-3.5f, 0}, {3.5f, 0}};
    domain->Begin(origin, -1);
    RobinAuraLines* lines = domain->dynamicAuraLines.Get();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->gameObject(), domain->auraOverlay.Get()->gameObject());
    EXPECT_FALSE(domain->auraOverlay.Get()->enabled());
    EXPECT_TRUE(lines->running);
    EXPECT_EQ(lines->lines[0].Get()->sortingOrder, domain->auraSortingOrder + 1);
    Seconds(1);
    domain->End();
    // End only starts the closing of the lines. They go on running for a moment after the field is
    // over and stop by themselves within 0.6 s.
    EXPECT_TRUE(lines->IsEnding());
    Seconds(0.6f);
    EXPECT_FALSE(lines->running);
}

TEST_F(StageDomainTest, ABenchedPerformerLeavesTheFieldWithTheActiveHero) {
    sky::SceneObject* bench = sky::SceneObject::Create("Benched");
    bench->transform()->SetPosition({HeroX() - 30, 0, 0});
    auto* benched = bench->AddComponent<DomainOriginDouble>();
    auto* field = bench->AddComponent<知更鸟舞台领域>();
    field->Begin(benched, -1);
    EXPECT_EQ(field->FieldAnchor(), bench->transform());
    // The anchor is worked out on each query, so benching the performer moves the field without
    // another Begin.
    benched->selected = false;
    EXPECT_EQ(field->FieldAnchor(), hero->transform());
    EXPECT_FLOAT_EQ(field->FieldCenter().x, HeroX());
}

// The skill aura is never begun, so the field's clock runs on its own. The 20 locked frames would
// carry it past 5 s if they counted.
TEST_F(StageDomainTest, AFiveSecondFieldEndsByItselfAndAPauseFreezesItsClocks) {
    domain->Begin(origin, 5);
    Seconds(2);
    const float life = domain->LifeTime(), timer = domain->pulseTimer;
    // The beat is armed just before the lock, so its full length must still be there after the
    // locked frames.
    domain->BeatPulse();
    GameplayPanelInputLock::Acquire();
    Frames(20);
    EXPECT_FLOAT_EQ(domain->LifeTime(), life);
    EXPECT_FLOAT_EQ(domain->pulseTimer, timer);
    EXPECT_FLOAT_EQ(domain->beatRemaining, 知更鸟舞台领域::kBeatSeconds);
    GameplayPanelInputLock::Release();
    // 2 + 2.9 = 4.9 s is just short of the end, and the next 0.2 s crosses 5.
    Seconds(2.9f);
    EXPECT_TRUE(domain->IsActive());
    Seconds(0.2f);
    EXPECT_FALSE(domain->IsActive());
    EXPECT_FLOAT_EQ(domain->LifeTime(), 0);
    domain->Begin(origin, -1);  // the owner's next frame begins it anew
    EXPECT_TRUE(domain->IsActive());
}

TEST_F(StageDomainTest, TheOlderLooksPulseRingGrowsAndFades) {
    domain->showLegacyDomainVisuals = true;
    PulseAtOnce();
    sky::LineRenderer* ring = domain->ring.Get();
    sky::LineRenderer* pulse = domain->pulseRing.Get();
    ASSERT_TRUE(ring && pulse && domain->decal.Get());
    Frames(1);
    EXPECT_TRUE(pulse->enabled());
    EXPECT_EQ(ring->positionCount(), 64);
    Seconds(0.14f);
    // The progress is taken from the timer and not from the frame count, so rounding of the steps
    // does not matter. Half way, the radius is 9 * 1.11 = 9.99 and the alpha 0.425.
    const float u = 1 - domain->pulseVisualRemaining / 0.3f;
    EXPECT_NEAR(pulse->GetPosition(0).x, 9 * (1 + 0.22f * u), 1e-3f);
    EXPECT_NEAR(pulse->startColor.a, 0.85f * (1 - u), 1e-3f);
    Seconds(0.2f);
    EXPECT_FALSE(pulse->enabled());
}

TEST(StageDomainDecal, EdgeSoftnessZeroIsClearAndOneFadesFromTheCentre) {
    // The cases name softness first, while DecalAlpha takes the distance first.
    struct Case {
        float softness, d, alpha;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{0, 0.5f, 0}, Case{0, 1, 0}, Case{1, 0, 0.55f}, Case{1, 1, 0},
                          Case{1, 0.5f, 0.55f * 0.5f}, Case{0.65f, 0.2f, 0.55f}, Case{0.65f, 1.2f, 0}})
        EXPECT_NEAR(知更鸟舞台领域::DecalAlpha(c.d, c.softness, 0.55f, 1), c.alpha, 0.01f) << c.softness << " " << c.d;
}

}  // namespace
