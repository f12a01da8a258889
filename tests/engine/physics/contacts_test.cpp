// Contact callbacks: triggers and collisions, the pairs Box2D never makes,
// exits when a collider leaves, and safety inside a dispatch.
#include <stdexcept>

#include "physics_fixture.h"

using namespace sky;
using namespace sky::testing;

namespace {

using Log = std::vector<std::string>;

// At 50 units per second and 0.02 s per step the mover travels 1 unit a step. Both boxes are 1
// wide, so they overlap while the centres are less than 1 apart: x goes -1.5 after four steps,
// then -0.5 (enter), 0.5 (stay), 1.5 (exit) and 2.5.
TEST_F(PhysicsTest, ChildTriggerOnMovingBodyGetsEnterStayExitOnItsOwnObject) {
    SceneObject* mover = Object("mover", {-5.5f, 0});
    Body(mover, BodyType::Kinematic)->SetVelocity({50, 0});
    // The position is in world space even with a parent, so the hitbox lies right on the mover at
    // -5.5 and not at -11.
    SceneObject* hitbox = Object("hitbox", {-5.5f, 0}, mover->transform());
    // The hitbox has no body of its own. It moves with the body of its parent, which is what
    // line-up with attachedRigidbody at the end confirms.
    Box(hitbox, {1, 1}, true);
    auto* childRec = hitbox->AddComponent<ContactRecorder>();
    auto* parentRec = mover->AddComponent<ContactRecorder>();
    SceneObject* target = Object("target", {0, 0});
    // Gravity scale 0 keeps the dynamic target at the origin, so the distances depend on the mover
    // alone.
    Body(target, BodyType::Dynamic, 0);
    Box(target, {1, 1});

    Step(4);  // x -1.5: apart
    Step(1);  // x -0.5: overlapping
    Step(1);  // x 0.5: still overlapping
    Step(2);  // x 2.5: apart
    EXPECT_EQ(childRec->log, (Log{"TE:target", "TS:target", "TX:target"}));
    // Callbacks go to the object that holds the collider. The parent owns the body but must hear
    // nothing.
    EXPECT_TRUE(parentRec->log.empty());
    EXPECT_EQ(hitbox->GetComponent<Collider2D>()->attachedRigidbody(), mover->GetComponent<RigidBody2D>());
}

// Kinematic and static bodies never make contacts in Box2D; the engine's own
// pass must still report trigger pairs among them, once per pair.
struct NonDynamicCase {
    // Becomes the suffix of the generated test name, where GoogleTest accepts letters and digits
    // but no spaces.
    const char* name;
    BodyType projectile;
    bool wallHasBody;
    // Read when wallHasBody is true; a wall without a body ignores this value.
    BodyType wall;
    bool wallIsTrigger;
};

class NonDynamicPairs : public PhysicsTest, public ::testing::WithParamInterface<NonDynamicCase> {};

// The shot has radius 0.5 and the wall half width 0.5, so they overlap while x is between -1 and
// 1. From -3.5 the third step reaches -0.5, the first overlap; the next three pass 0.5 (a stay),
// 1.5 (the exit) and 2.5.
TEST_P(NonDynamicPairs, TriggerEntersOnceAndExits) {
    const NonDynamicCase& c = GetParam();
    SceneObject* shot = Object("shot", {-3.5f, 0});
    Body(shot, c.projectile)->SetVelocity({50, 0});
    Circle(shot, 0.5f, true);
    auto* rec = shot->AddComponent<ContactRecorder>();
    SceneObject* wall = Object("wall", {0, 0});
    if (c.wallHasBody) Body(wall, c.wall);
    // The shot is a trigger in each case, so one trigger in the pair is enough for callbacks
    // whatever the wall's flag is.
    Box(wall, {1, 4}, c.wallIsTrigger);
    auto* wallRec = wall->AddComponent<ContactRecorder>();

    Step(3);  // x -0.5
    // Comparing the whole log catches a pair reported twice in its first step, which could happen
    // if it were found once from each side.
    EXPECT_EQ(rec->log, (Log{"TE:wall"}));
    EXPECT_EQ(wallRec->log, (Log{"TE:shot"}));
    Step(3);  // x 2.5
    // Counts are used from here on because the log now holds a stay for the step at x 0.5 as well.
    EXPECT_EQ(rec->Count("TX:wall"), 1);
    EXPECT_EQ(rec->Count("TE:wall"), 1);
}

// Each case runs as its own test with its own engine, so no contact carries over from one
// combination to the next.
INSTANTIATE_TEST_SUITE_P(Pairs, NonDynamicPairs,
                         ::testing::Values(NonDynamicCase{"KinematicVsStaticCollider", BodyType::Kinematic, false,
                                                          BodyType::Static, false},
                                           NonDynamicCase{"KinematicVsStaticBody", BodyType::Kinematic, true,
                                                          BodyType::Static, false},
                                           NonDynamicCase{"KinematicVsKinematic", BodyType::Kinematic, true,
                                                          BodyType::Kinematic, false},
                                           NonDynamicCase{"KinematicVsStaticTrigger", BodyType::Kinematic, false,
                                                          BodyType::Static, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ground is 2 high and centred on y -1, so its top is y 0. The crate's lower side starts at
// 0.5 and its centre comes to rest at 0.5, within 60 steps or 1.2 simulated seconds.
TEST_F(PhysicsTest, FallingBoxLandsOnGroundWithCollisionEnterAndUpwardNormal) {
    Wall("ground", {0, -1}, {20, 2});
    SceneObject* crate = Object("crate", {0, 1});
    Body(crate, BodyType::Dynamic);
    Box(crate, {1, 1});
    auto* rec = crate->AddComponent<ContactRecorder>();
    Step(60);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    // An assertion that ends the test, since collisions.front() below is undefined on an empty
    // vector.
    ASSERT_EQ(rec->Count("CE:ground"), 1);
    const Collision2D& hit = rec->collisions.front();
    EXPECT_GT(hit.contactCount, 0);
    // The normal handed to an object points from the other collider towards it, here up from the
    // ground into the crate.
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(hit.gameObject()->name(), "ground");
    EXPECT_TRUE(crate->GetComponent<Collider2D>()->IsTouching(*FindObjectByName("ground")->GetComponent<Collider2D>()));
    // A loose lower bound: the number of stays depends on the step in which the crate lands.
    EXPECT_GT(rec->Count("CS:ground"), 10);
}

// Compares the two ways out of a contact: a disabled collider exits during the call itself, a
// destroyed one has exited by the end of the next step.
TEST_F(PhysicsTest, DisablingOrDestroyingAColliderSendsExitToTheOtherSide) {
    SceneObject* zone = Object("zone", {0, 0});
    Box(zone, {4, 4}, true);
    auto* zoneRec = zone->AddComponent<ContactRecorder>();
    SceneObject* a = Object("a", {0, 0});
    Body(a, BodyType::Dynamic, 0);
    Circle(a, 0.5f);
    // Circle a ends at x 0.5 and b begins at 0.7, so they never touch each other and the zone's
    // pairs are the ones under test.
    SceneObject* b = Object("b", {1, 0});
    Body(b, BodyType::Dynamic, 0);
    Circle(b, 0.3f);
    Step();
    EXPECT_EQ(zoneRec->Count("TE:a"), 1);
    EXPECT_EQ(zoneRec->Count("TE:b"), 1);
    a->GetComponent<Collider2D>()->SetEnabled(false);
    // Checked with no step in between, because SetEnabled(false) delivers the exit before it
    // returns.
    EXPECT_EQ(zoneRec->Count("TX:a"), 1);
    Destroy(b);
    Step();
    EXPECT_EQ(zoneRec->Count("TX:b"), 1);
    EXPECT_EQ(zoneRec->Count("TS:b"), 0);  // no stay after the destroy call
}

// Many colliders leaving at once: each of their pairs exits once, at the call,
// and the pairs of the others carry on as before.
TEST_F(PhysicsTest, ManyCollidersLeavingTogetherExitEachPairOnceAndSpareTheRest) {
    SceneObject* zone = Object("zone", {0, 0});
    Collider2D* zoneBox = Box(zone, {20, 4}, true);
    auto* zoneRec = zone->AddComponent<ContactRecorder>();
    std::vector<Collider2D*> shapes;
    std::vector<ContactRecorder*> recs;
    for (int i = 0; i < 6; ++i) {
        // The centres run from -4 to 3.5 in steps of 1.5 with radius 0.4. That leaves gaps of 0.7
        // between neighbours, and all six lie inside the zone, so each circle has exactly one
        // pair.
        SceneObject* o = Object("o" + std::to_string(i), {i * 1.5f - 4, 0});
        Body(o, BodyType::Dynamic, 0);
        shapes.push_back(Circle(o, 0.4f));
        recs.push_back(o->AddComponent<ContactRecorder>());
    }
    Step();
    for (int i : {0, 2, 4}) shapes[i]->SetEnabled(false);
    // Enabling does not restore the old pair. Until the next step o2 counts as gone, which is why
    // the loop below treats it like o0 and o4.
    shapes[2]->SetEnabled(true);  // back before the next step
    for (int i = 0; i < 6; ++i) {
        const bool left = i % 2 == 0;
        const std::string name = "o" + std::to_string(i);
        EXPECT_EQ(zoneRec->Count("TX:" + name), left ? 1 : 0) << name;
        EXPECT_EQ(recs[i]->Count("TX:zone"), left ? 1 : 0) << name;
        EXPECT_EQ(zoneBox->IsTouching(*shapes[i]), !left) << name;
    }
    // The odd circles are still inside, so removing the pairs of the others must not clear the
    // zone's own touching state.
    EXPECT_TRUE(zoneBox->IsTouchingLayers(~0u));
    Step();
    for (int i = 0; i < 6; ++i) {
        const std::string name = "o" + std::to_string(i);
        // The exits already delivered at the call must not be sent a second time by the step.
        EXPECT_EQ(zoneRec->Count("TX:" + name), i % 2 == 0 ? 1 : 0) << name;
        // One stay for the circles that never left. The returning o2 gets a new enter in this
        // step, not a stay.
        EXPECT_EQ(zoneRec->Count("TS:" + name), i % 2 == 1 ? 1 : 0) << name;
        // Now o2 touches again, while o0 and o4 are still disabled.
        EXPECT_EQ(zoneBox->IsTouching(*shapes[i]), i != 0 && i != 4) << name;
    }
    EXPECT_EQ(zoneRec->Count("TE:o2"), 2);  // it came back
}

TEST_F(PhysicsTest, SimulationOffLeavesContactsAndQueries) {
    SceneObject* zone = Object("zone", {0, 0});
    Box(zone, {4, 4}, true);
    auto* zoneRec = zone->AddComponent<ContactRecorder>();
    SceneObject* hero = Object("hero", {0, 0});
    RigidBody2D* rb = Body(hero, BodyType::Dynamic, 0);
    Box(hero, {1, 1});
    Step();
    EXPECT_EQ(zoneRec->Count("TE:hero"), 1);
    rb->SetSimulated(false);
    Step();
    // The body stopped being simulated between steps, and the zone has heard the exit by the end
    // of the following one.
    EXPECT_EQ(zoneRec->Count("TX:hero"), 1);
    hero->transform()->SetPosition({0, 150, 0});
    Collider2D* buf[4];
    // Nothing else is near y 150, so a result of 0 shows that queries skip a body that is not
    // simulated. The ray below runs from y 160 to 140 and would cross it too.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 150}, 2, buf), 0);
    EXPECT_FALSE(Physics2D::Raycast({0, 160}, {0, -1}, 20));
    Step(3);
    EXPECT_EQ(hero->transform()->position().y, 150);  // parked: no gravity, no drift
}

// Kept outside the component because the Destroyer destroys its own object, so a member could not
// be read after the step.
int g_destroyerEntered = 0;

// Destroys both sides of a pair while its callback is still running, so the dispatch loop has to
// cope with objects marked for destruction under it.
class Destroyer : public Behaviour {
public:
    SKY_COMPONENT(Destroyer)
    void TriggerEntered(Collider2D& other) override {
        ++g_destroyerEntered;
        Destroy(other.gameObject());
        Destroy(gameObject());
        DestroyImmediate(other.gameObject());  // refused inside a callback: acts as Destroy
    }
};

TEST_F(PhysicsTest, DestroyingCollidersInsideADispatchIsSafe) {
    SceneObject* zone = Object("zone", {0, 0});
    Box(zone, {4, 4}, true);
    // A global outlives the fixture, so a repeated run in the same process would otherwise start
    // from the old count.
    g_destroyerEntered = 0;
    zone->AddComponent<Destroyer>();
    std::vector<ContactRecorder*> recs;
    for (int i = 0; i < 3; ++i) {
        // Centres at -1, 0 and 1 with radius 0.4 leave gaps of 0.2. All three circles enter the
        // zone in one step, but none touches another.
        SceneObject* o = Object("o" + std::to_string(i), {float(i) - 1, 0});
        Body(o, BodyType::Dynamic, 0);
        Circle(o, 0.4f);
        recs.push_back(o->AddComponent<ContactRecorder>());
    }
    Step();
    // Three pairs wait in the same dispatch. The first call destroys the zone, so the other two
    // must be dropped and the count stays at 1.
    EXPECT_EQ(g_destroyerEntered, 1);  // no callback after its own Destroy
    Step(2);
    EXPECT_EQ(FindObjectByName("zone"), nullptr);
    // The single callback destroys whichever circle it is given, so finding o0 gone also pins down
    // that its pair is delivered first.
    EXPECT_EQ(FindObjectByName("o0"), nullptr);
}

// Adds a collider and disables its own while contacts are being dispatched, so the set of
// colliders changes during the loop.
class Spawner : public Behaviour {
public:
    SKY_COMPONENT(Spawner)
    void TriggerEntered(Collider2D&) override {
        SceneObject* o = SceneObject::Create("spawned");
        // Far outside the zone, which ends at 2, so the new collider forms no pair of its own.
        o->transform()->SetPosition({10, 10, 0});
        o->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        GetComponent<Collider2D>()->SetEnabled(false);
    }
    // Forwards to the owning object, so the callback can reach the collider beside it.
    template <class T>
    T* GetComponent() const {
        return gameObject()->GetComponent<T>();
    }
};

TEST_F(PhysicsTest, CollidersCanBeCreatedAndDisabledInsideADispatch) {
    SceneObject* zone = Object("zone", {0, 0});
    Box(zone, {4, 4}, true);
    zone->AddComponent<Spawner>();
    SceneObject* o = Object("o", {0, 0});
    Body(o, BodyType::Dynamic, 0);
    Circle(o, 0.4f);
    auto* rec = o->AddComponent<ContactRecorder>();
    Step(2);
    // The zone switches itself off during the dispatch of the enter, yet the other side must hear
    // that enter first and the exit after it. The second step adds nothing, as the zone is
    // disabled by then.
    EXPECT_EQ(rec->log, (Log{"TE:zone", "TX:zone"}));
    Collider2D* buf[4];
    ASSERT_EQ(Physics2D::OverlapPoint({10, 10}, buf), 1);
    EXPECT_EQ(buf[0]->name(), "spawned");
}

// Turns on one filter at a time and looks at the pair after a step: the layer matrix, the body's
// excluded layers, the single ignored pair, then the matrix again after a layer change.
TEST_F(PhysicsTest, LayerMatrixAndExclusionsFilterContacts) {
    const int kHero = 8, kEnemy = 9;
    SceneObject* zone = Object("zone", {0, 0});
    zone->SetLayer(kEnemy);
    Box(zone, {4, 4}, true);
    auto* rec = zone->AddComponent<ContactRecorder>();
    SceneObject* hero = Object("hero", {0, 0});
    hero->SetLayer(kHero);
    Body(hero, BodyType::Dynamic, 0);
    Box(hero, {1, 1});
    Physics2D::IgnoreLayerCollision(kHero, kEnemy);
    Step();
    EXPECT_TRUE(rec->log.empty());
    Physics2D::IgnoreLayerCollision(kHero, kEnemy, false);
    Step();
    EXPECT_EQ(rec->Count("TE:hero"), 1);
    // The mask sits on the body and has one bit per layer. An existing contact ends when its layer
    // becomes excluded.
    hero->GetComponent<RigidBody2D>()->SetExcludeLayers(1u << kEnemy);
    Step();
    EXPECT_EQ(rec->Count("TX:hero"), 1);
    hero->GetComponent<RigidBody2D>()->SetExcludeLayers(0);
    // Set in the same gap between steps in which the exclusion is lifted, so there is no step in
    // which the pair is allowed. The enter count therefore stays at 1.
    Physics2D::IgnoreCollision(*hero->GetComponent<Collider2D>(), *zone->GetComponent<Collider2D>());
    Step();
    EXPECT_EQ(rec->Count("TE:hero"), 1);
    hero->SetLayer(kEnemy);  // a layer change is noticed at the next step
    Physics2D::IgnoreCollision(*hero->GetComponent<Collider2D>(), *zone->GetComponent<Collider2D>(), false);
    // The zone is on the same layer as the hero now. Pairs of layers 8 and 9 are allowed again at
    // this point, so an unnoticed layer change would show up as a second enter.
    Physics2D::IgnoreLayerCollision(kEnemy, kEnemy);
    Step();
    EXPECT_EQ(rec->Count("TE:hero"), 1);
}

TEST_F(PhysicsTest, TimeScaleZeroDeliversNoStay) {
    SceneObject* zone = Object("zone", {0, 0});
    Box(zone, {4, 4}, true);
    auto* rec = zone->AddComponent<ContactRecorder>();
    SceneObject* o = Object("o", {0, 0});
    Body(o, BodyType::Dynamic, 0);
    Circle(o, 0.4f);
    Step();
    engine.SetTimeScale(0);
    // The engine still ticks five times, but a time scale of 0 gives physics no time to advance,
    // so neither stays nor exits are sent.
    Step(5);
    EXPECT_EQ(rec->log, (Log{"TE:o"}));
}

}  // namespace

namespace {

// The crate starts with its lower side at y 0, exactly on the ground's top, so contact is there
// without a fall.
TEST_F(PhysicsTest, TouchTestsAndContactsReadTheLastStep) {
    const int kGround = 6;
    BoxCollider2D* ground = Wall("ground", {0, -1}, {20, 2});
    ground->gameObject()->SetLayer(kGround);
    SceneObject* crate = Object("crate", {0, 0.5f});
    Body(crate, BodyType::Dynamic);
    auto* box = Box(crate, {1, 1});
    auto* rec = crate->AddComponent<ContactRecorder>();
    Step(5);
    EXPECT_TRUE(box->IsTouchingLayers(1u << kGround));
    // Layer 3 holds no collider here; the mask must be applied to the layer of the other collider.
    EXPECT_FALSE(box->IsTouchingLayers(1u << 3));
    ContactPoint2D contacts[16];
    int n = box->GetContacts(contacts);
    // Also keeps the loop below within the entries GetContacts has filled.
    ASSERT_EQ(n, 2);  // a box face on a box face
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(contacts[i].normal.y, 1, 1e-3f);
        EXPECT_NEAR(contacts[i].point.y, 0, 0.02f);
        EXPECT_EQ(contacts[i].otherCollider, ground);
    }
    ContactPoint2D groundSide[16];
    ASSERT_EQ(ground->GetContacts(groundSide), 2);
    // The same contact read from the ground's side has its normal reversed, pointing down.
    EXPECT_NEAR(groundSide[0].normal.y, -1, 1e-3f);
    crate->transform()->SetPosition({0, 10, 0});
    // Moving the transform does not touch the stored pairs. They change during a step, and the
    // exit is delivered then.
    EXPECT_TRUE(Physics2D::IsTouching(*box, *ground));  // until the next step
    Step();
    EXPECT_FALSE(Physics2D::IsTouching(*box, *ground));
    EXPECT_EQ(rec->Count("CX:ground"), 1);
}

}  // namespace

namespace {

class Thrower : public Behaviour {
public:
    SKY_COMPONENT(Thrower)
    void TriggerEntered(Collider2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(PhysicsTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    LogCapture capture;
    SceneObject* zone = Object("zone", {0, 0});
    Box(zone, {4, 4}, true);
    // The thrower and the recorder share one object, so an exception from one component must not
    // cut off the delivery to the other.
    zone->AddComponent<Thrower>();
    auto* rec = zone->AddComponent<ContactRecorder>();
    SceneObject* o = Object("o", {0, 0});
    Body(o, BodyType::Dynamic, 0);
    Circle(o, 0.4f);
    Step();
    EXPECT_EQ(rec->log, (Log{"TE:o"}));
    // The text of the exception has to reach the log, so a failing callback can be traced.
    EXPECT_TRUE(capture.Contains("boom"));
}

}  // namespace

namespace {

TEST_F(PhysicsTest, SwitchingTheTriggerFlagEndsOneKindOfContactAndBeginsTheOther) {
    Wall("ground", {0, -1}, {20, 2});
    SceneObject* crate = Object("crate", {0, 0.5f});
    // Without gravity the crate stays exactly where it was placed, so the flag is the one thing
    // that ends the collision.
    Body(crate, BodyType::Dynamic, 0);
    auto* box = Box(crate, {1, 1});
    auto* rec = crate->AddComponent<ContactRecorder>();
    Step(2);
    box->SetIsTrigger(true);
    Step();
    EXPECT_EQ(rec->Count("CE:ground"), 1);
    EXPECT_EQ(rec->Count("CX:ground"), 1);
    EXPECT_EQ(rec->Count("TE:ground"), 1);
    // The new trigger contact is reported after the old collision's exit, so a listener never has
    // both open at once.
    EXPECT_EQ(rec->log.back(), "TE:ground");
}

}  // namespace

namespace {

TEST_F(PhysicsTest, LayerMatrixByNameRefusesUnknownNames) {
    Layers::SetName(10, "Hero");
    Layers::SetName(11, "Enemy");
    PhysicsWorld& world = PhysicsWorld::Current();
    // One call blocks the pair in both directions, while a layer's collision with itself keeps its
    // own entry.
    world.SetLayerCollision("Hero", "Enemy", false);
    EXPECT_FALSE(world.LayersCollide(10, 11));
    EXPECT_FALSE(world.LayersCollide(11, 10));
    EXPECT_TRUE(world.LayersCollide(10, 10));
    // Capturing begins after the valid call, so what is caught belongs to the refused one.
    LogCapture capture;
    world.SetLayerCollision("Hero", "NoSuchLayer", false);
    EXPECT_TRUE(world.LayersCollide(10, 12));
    EXPECT_FALSE(capture.Lines().empty());
    // Layer names are reached through static calls and not through the fixture's engine, so they
    // are put back for the tests that follow. The checks above use EXPECT, which lets the test run
    // on to this line after a failure.
    Layers::ResetToDefaults();
}

}  // namespace

namespace {

TEST_F(PhysicsTest, StaticTriggerMovedOntoAStaticWallEntersAndLeaves) {
    Wall("wall", {0, 0}, {1, 4});
    SceneObject* zone = Object("zone", {5, 0});
    Box(zone, {1, 1}, true);
    auto* rec = zone->AddComponent<ContactRecorder>();
    Step();
    // The zone now covers x 0 to 1 and the wall -0.5 to 0.5. One step at each place gives an enter
    // and an exit with no stay between.
    zone->transform()->SetPosition({0.5f, 0, 0});
    Step();
    zone->transform()->SetPosition({-5, 0, 0});
    Step();
    EXPECT_EQ(rec->log, (Log{"TE:wall", "TX:wall"}));
}

// The pairs of two non-dynamic colliders come from our own pass, which keeps the
// list of such colliders it looks at; switching the body's simulation or type
// must reach that list.
TEST_F(PhysicsTest, AKinematicTriggerOverAWallFollowsItsSimulationAndType) {
    Wall("wall", {0, 0}, {4, 4});
    SceneObject* shot = Object("shot", {0, 0});
    RigidBody2D* rb = Body(shot, BodyType::Kinematic);
    Circle(shot, 0.5f, true);
    auto* rec = shot->AddComponent<ContactRecorder>();
    Step();
    rb->SetSimulated(false);
    Step();
    rb->SetSimulated(true);
    Step();
    rb->SetBodyType(BodyType::Static);
    Step();
    // One entry per step: enter, exit when simulation stops, enter when it resumes, and a plain
    // stay after the change to static, because that change must not break the pair.
    EXPECT_EQ(rec->log, (Log{"TE:wall", "TX:wall", "TE:wall", "TS:wall"}));
    // It covers x -2 to -1 while the shot covers -0.5 to 0.5, so the two triggers do not meet and
    // each has the wall alone.
    SceneObject* late = Object("late", {-1.5f, 0});  // a collider made after the list was built
    Body(late, BodyType::Kinematic);
    Circle(late, 0.5f, true);
    auto* lateRec = late->AddComponent<ContactRecorder>();
    Step();
    EXPECT_EQ(rec->Count("TS:wall"), 2);
    EXPECT_EQ(lateRec->log, (Log{"TE:wall"}));
}

}  // namespace

namespace {

// The touching pairs are kept from Box2D's begin and end callbacks; these are
// the ways a pair changes without one of them, or with one that must not end it.
TEST_F(PhysicsTest, AListenerAddedMidContactHearsStaysThenTheExit) {
    Wall("ground", {0, -1}, {20, 2});
    SceneObject* crate = Object("crate", {0, 0.5f});
    Body(crate, BodyType::Dynamic);
    Box(crate, {1, 1});
    // The collision begins here with nobody listening, and its enter is not replayed later.
    Step(3);
    auto* rec = crate->AddComponent<ContactRecorder>();
    Step(2);
    EXPECT_EQ(rec->log, (Log{"CS:ground", "CS:ground"}));
    // The recorder stores a collision on enter alone, so an empty list confirms that none was
    // delivered late.
    ASSERT_EQ(rec->collisions.size(), 0u);
    ContactPoint2D contacts[8];
    EXPECT_EQ(crate->GetComponent<Collider2D>()->GetContacts(contacts), 2);  // points kept once someone listens
    crate->transform()->SetPosition({0, 10, 0});
    Step();
    EXPECT_EQ(rec->log.back(), "CX:ground");
}

TEST_F(PhysicsTest, ATriggerBodyTurnedKinematicInsideAZoneStaysInside) {
    SceneObject* zone = Object("zone", {0, 0});
    Box(zone, {4, 4}, true);
    auto* rec = zone->AddComponent<ContactRecorder>();
    SceneObject* o = Object("o", {0, 0});
    RigidBody2D* rb = Body(o, BodyType::Dynamic, 0);
    Circle(o, 0.4f, true);
    Step();
    rb->SetBodyType(BodyType::Kinematic);  // Box2D ends its contact; our own pass takes the pair over
    Step(2);
    // The handover between the two sources of pairs must be invisible: no exit and no second
    // enter, just the stays.
    EXPECT_EQ(rec->log, (Log{"TE:o", "TS:o", "TS:o"}));
}

TEST_F(PhysicsTest, ACrateAcrossThreeGroundEdgesIsOnePairWithThePointsOfAllOfThem) {
    auto* ground = Object("ground", {0, 0})->AddComponent<EdgeCollider2D>();
    // Four points make three edges, meeting at x -1 and 1. The crate is 4 wide and covers -2 to 2,
    // so it rests on all three.
    ground->SetPoints({{-10, 0}, {-1, 0}, {1, 0}, {10, 0}});
    SceneObject* crate = Object("crate", {0, 0.5f});
    // Keeps the crate level, so its whole lower side stays on the edges and the normals point
    // straight up.
    Body(crate, BodyType::Dynamic)->SetFreezeRotation(true);
    auto* box = Box(crate, {4, 1});
    auto* rec = crate->AddComponent<ContactRecorder>();
    Step(10);
    // Three touching edges belong to one collider, so they count as one pair and give one enter,
    // and later one exit.
    EXPECT_EQ(rec->Count("CE:ground"), 1);
    ContactPoint2D contacts[8];
    const int n = box->GetContacts(contacts);
    EXPECT_EQ(n, Collision2D::kMaxContacts);  // as many of the three edges' points as one pair holds
    for (int i = 0; i < n; ++i) EXPECT_NEAR(contacts[i].normal.y, 1, 1e-3f);
    crate->transform()->SetPosition({0, 10, 0});
    Step();
    EXPECT_EQ(rec->Count("CX:ground"), 1);
}

}  // namespace
