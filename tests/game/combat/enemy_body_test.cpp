// The enemy body: boss rules, the hostile tag, chasing while angry, the circle
// and beam attacks, parry warnings and the hand-off to the brain beside it.
#include "game/combat/enemy.h"
#include "game/combat/enemy_handlers.h"
#include "game/combat/fx_manager.h"
#include "game/combat/item.h"
#include "game/stages/scenes_manager.h"
#include "game/team/parry_property.h"
#include "game/render/fx.h"
#include "game/team/player_input.h"
#include "projectile_fixture.h"

namespace {
// A brain that records what the body tells it.
class RecordingBrain : public sky::Behaviour, public IEnemyStaggerHandler, public IEnemyParryHandler {
    SKY_COMPONENT(RecordingBrain)
public:
    // Stagger is allowed unless a test forbids it, so the brain by itself changes nothing.
    bool allowStagger = true;
    int staggerStarts = 0, staggerEnds = 0, parries = 0;
    bool lastTelegraphed = false;
    bool CanBeStaggered() const override { return allowStagger; }
    void OnEnemyStaggerStarted() override { ++staggerStarts; }
    void OnEnemyStaggerEnded() override { ++staggerEnds; }
    void OnAttackParried(bool wasTelegraphed) override {
        ++parries;
        lastTelegraphed = wasTelegraphed;
    }
};

// A foe that parries every hit by telling the attacker.
class ParryingFoe : public CountingFoe {
    SKY_COMPONENT(ParryingFoe)
public:
    void gethit(const Attackdata& a) override {
        CountingFoe::gethit(a);
        // The foe counts the hit first, then calls back into the attacker while its attack loop is
        // still running. The leading :: is needed because the inherited hostile tag is also named
        // Enemy and would hide the class.
        if (auto* e = dynamic_cast<::Enemy*>(a.Source.Get())) e->ReceiveSuccessfulParry();
    }
};
}  // namespace

class EnemyBodyTest : public ProjectileFixture {
protected:
    // The current parry window and the scene manager are static, so both are cleared here or they
    // would reach the next test.
    void TearDown() override {
        ParryProperty::ClearParryProperty();
        ScenesManager::ResetInstance();
        ProjectileFixture::TearDown();
    }
    // Every field is set before the tick because the body's set-up reads them there. maxHealth is
    // therefore the base value: a Boss given 1000 comes out of this call with 20000. The brain is
    // added ahead of the body, so it is already present when the body starts.
    Enemy* Body(float maxHealth = 1000, Enemy::EnemyType type = Enemy::EnemyType::Normal,
                const std::string& tag = "enemy", Mainbehavier::Team team = Mainbehavier::Team::Enemy,
                bool withBrain = false) {
        sky::SceneObject* o = sky::SceneObject::Create("Body");
        o->SetTag(tag);
        if (withBrain) o->AddComponent<RecordingBrain>();
        Enemy* e = o->AddComponent<Enemy>();
        e->MaxHealth = maxHealth;
        e->enemyType = type;
        e->team = team;
        e->toughnessmax = 100;
        engine.Tick(0);
        return e;
    }
    // The effect spawner with the two warning signs at rows 6 and 7.
    FXManager* WarningSpawner() {
        for (const char* name : {"WarningReady", "WarningShort"})
            if (!sky::Templates::Has(name))
                sky::Templates::Register(name, [name](sky::SceneObject& root) {
                    root.SetName(name);
                    root.SetTag("Warning");
                    root.AddComponent<FX>()->_type = FX::Type::WarmUpFX;  // rides on its owner
                });
        auto* spawner = sky::SceneObject::Create("FXManager")->AddComponent<FXManager>();
        // Eight rows make 6 and 7 valid indices; rows 0 to 5 stay empty.
        spawner->Fxlist.resize(8);
        spawner->Fxlist[6] = {"WarningReady", sky::Templates::Get("WarningReady")};
        spawner->Fxlist[7] = {"WarningShort", sky::Templates::Get("WarningShort")};
        return spawner;
    }
};

struct BossCase {
    const char* name;
    Enemy::EnemyType type;
    int difficulty;  // -1: no scene manager
    float health;
    float freezeImmunity;
};

TEST_F(EnemyBodyTest, BossHasTwentyfoldHealthTimesTheDifficulty) {
    // Without a manager a boss has 1000 x 20 = 20000 health. Difficulty 1 multiplies that by a
    // further 1.5, giving 30000. The normal body keeps its 1000 and gets no freeze immunity.
    for (BossCase c : {BossCase{"normal", Enemy::EnemyType::Normal, -1, 1000, 0},
                       BossCase{"boss", Enemy::EnemyType::Boss, -1, 20000, 8},
                       BossCase{"hard boss", Enemy::EnemyType::Boss, 1, 30000, 8}}) {
        SCOPED_TRACE(c.name);
        if (c.difficulty >= 0) {
            auto* sm = sky::SceneObject::Create("ScenesManager")->AddComponent<ScenesManager>();
            // The manager must be in place before Body runs its tick, since the difficulty is
            // applied during set-up.
            ScenesManager::Instance = sm;
            sm->selectedDifficulty = c.difficulty;
        }
        Enemy* e = Body(1000, c.type);
        EXPECT_FLOAT_EQ(e->MaxHealth, c.health);
        EXPECT_FLOAT_EQ(e->health, c.health);
        EXPECT_FLOAT_EQ(e->freezeImmunityAfterFreeze, c.freezeImmunity);
        EXPECT_EQ(CombatHooks::IsBossBody(*e), c.type == Enemy::EnemyType::Boss);
        EXPECT_TRUE(CombatHooks::IsEnemyBody(*e));
        if (ScenesManager* sm = ScenesManager::Instance.Get()) sky::Destroy(sm->gameObject());
        // The static pointer is cleared along with the object, so the next case does not start
        // with this one's difficulty.
        ScenesManager::ResetInstance();
        sky::Destroy(e->gameObject());
        engine.Tick(0);
    }
}

struct TagCase {
    const char* tag;
    Mainbehavier::Team team;
    const char* preset;
    const char* hostile;
};

TEST_F(EnemyBodyTest, HostileTagByObjectTagBeforeTeam) {
    using T = Mainbehavier::Team;
    // The first two rows give the tag and the team opposite answers, and the tag wins: "enemy"
    // with team Friend hunts "Player". Untagged bodies go by team. In the last row a preset
    // "Robot" beats the team, while the preset of a single space counts as blank and is replaced.
    for (TagCase c : {TagCase{"enemy", T::Friend, "", "Player"}, TagCase{"Player", T::Enemy, "", "enemy"},
                      TagCase{"Untagged", T::Friend, " ", "enemy"}, TagCase{"Untagged", T::Player, "", "enemy"},
                      TagCase{"Untagged", T::Enemy, "", "Player"}, TagCase{"Untagged", T::Enemy, "Robot", "Robot"}}) {
        SCOPED_TRACE(std::string(c.tag) + "/" + c.preset);
        sky::SceneObject* o = sky::SceneObject::Create("Body");
        o->SetTag(c.tag);
        Enemy* e = o->AddComponent<Enemy>();
        e->team = c.team;
        // The qualifier is required: inside the class, plain Enemy names the class itself and
        // hides the inherited string.
        e->Mainbehavier::Enemy = c.preset;
        e->MaxHealth = 10;
        engine.Tick(0);
        EXPECT_EQ(e->Mainbehavier::Enemy, c.hostile);
        sky::Destroy(o);
    }
}

TEST_F(EnemyBodyTest, ChasesOnlyWhileAngry) {
    Enemy* e = Body();
    CountingFoe* hero = Foe("Hero", {5, 0}, "Player");
    Foe("FarHero", {9, 0}, "Player");
    Physics(5);
    EXPECT_FALSE(e->Target);
    EXPECT_TRUE(e->peace);
    EXPECT_EQ(e->tp, e->home);
    // Anger is the only thing changed here. The same two heroes stood in place during the five
    // calm steps without being targeted, and now the nearer one, at 5, is chosen over the one at
    // 9.
    e->anger = 1;
    Physics(1);
    EXPECT_EQ(e->Target.Get(), hero->gameObject());
    EXPECT_FALSE(e->peace);
    EXPECT_FLOAT_EQ(e->tp.x, 5);
    Physics(60);  // anger falls by one per second
    EXPECT_FALSE(e->Target);
    EXPECT_EQ(e->tp, e->home);
}

TEST_F(EnemyBodyTest, TheNearestTargetIsTheFirstOfTheClosestFoesItCanSee) {
    Enemy* e = Body();
    Foe("Far", {9, 0}, "Player");
    // A 3-4-5 triangle puts First at exactly 5, level with Second. The inactive, destroyed and
    // same-side bodies below are all nearer, so picking any of them would show up as a wrong
    // target.
    CountingFoe* first = Foe("First", {3, 4}, "Player");
    CountingFoe* second = Foe("Second", {-5, 0}, "Player");  // as far as First: the earlier one wins
    Foe("Hidden", {1, 0}, "Player")->gameObject()->SetActive(false);
    sky::Destroy(Foe("Gone", {0.5f, 0}, "Player")->gameObject());
    Foe("Friend", {0.2f, 0}, "enemy");
    EXPECT_EQ(e->FindNearestTarget(), first->gameObject());
    // 4.999 is less than 5, so distance beats order.
    second->transform()->SetPosition({-4.999f, 0, 0});
    EXPECT_EQ(e->FindNearestTarget(), second->gameObject());
    // Now Second is a hair beyond 5. Whether that counts as farther or rounds to a tie, First is
    // the answer.
    second->transform()->SetPosition({-5, 0.001f, 0});
    EXPECT_EQ(e->FindNearestTarget(), first->gameObject());
}

TEST_F(EnemyBodyTest, CircleHitsEachFoeOnceAndSkipsTheRest) {
    Enemy* e = Body();
    CountingFoe* hero = Foe("Hero", {1, 0}, "Player");
    // The arm gives the hero a second collider inside the circle. One hit is still expected, so
    // hits have to be counted per body and not per collider.
    sky::SceneObject* arm = sky::SceneObject::Create("Arm", hero->transform());
    arm->AddComponent<sky::BoxCollider2D>()->SetSize({1, 1});
    CountingFoe* ally = Foe("Ally", {-1, 0}, "enemy");
    CountingFoe* dead = Foe("Dead", {0, 1}, "Player");
    // Still active and in range, so only its zero health keeps it from being hit; the ally is
    // spared by its tag.
    dead->health = 0;
    e->currentElement = Mainbehavier::Element::火;
    EXPECT_TRUE(e->AttackInRadius(3, 40, 5, 2));
    EXPECT_EQ(hero->hits, 1);
    EXPECT_EQ(ally->hits + dead->hits, 0);
    EXPECT_FLOAT_EQ(hero->last.selfdamage, 40);
    EXPECT_EQ(hero->last.selfdirection, 1);
    EXPECT_EQ(hero->last.selfelement, Mainbehavier::Element::火);
    EXPECT_FALSE(hero->last.selfElementattach) << "primitive attacks colour the hit but apply no element";
    EXPECT_EQ(hero->last.Source.Get(), e);
}

TEST_F(EnemyBodyTest, ParryStopsTheLoopAndReachesTheBrainOnce) {
    Enemy* e = Body(1000, Enemy::EnemyType::Normal, "enemy", Mainbehavier::Team::Enemy, true);
    auto* brain = e->gameObject()->GetComponent<RecordingBrain>();
    ParryingFoe* first = Foe<ParryingFoe>("First", {1, 0}, "Player");
    CountingFoe* second = Foe("Second", {2, 0}, "Player");
    // The warning comes before the attack, so the attack counts as telegraphed and the brain is
    // told so along with the parry.
    e->SpawnParryWarning(0.5f, nullptr);
    // Both foes are within the radius of 5. First parries from inside its own gethit, which ends
    // the loop before Second is reached.
    e->AttackInRadius(5, 10, 0, 0);
    EXPECT_EQ(first->hits, 1);
    EXPECT_EQ(second->hits, 0);
    // A repeated report for the same attack is ignored: the brain still counts one parry.
    e->ReceiveSuccessfulParry();
    EXPECT_EQ(brain->parries, 1);
    EXPECT_TRUE(brain->lastTelegraphed);
}

TEST_F(EnemyBodyTest, WithoutParryBrainAParryStiffens) {
    Enemy* e = Body();
    // No attack was begun and no brain is there to take the parry, so the body itself reacts with
    // a stiffness of 2.
    e->ReceiveSuccessfulParry();
    EXPECT_EQ(e->stiffness, 2);
}

TEST_F(EnemyBodyTest, BeamAlongItsLineOnly) {
    Enemy* e = Body();
    CountingFoe* onLine = Foe("OnLine", {4, 4}, "Player");
    CountingFoe* offLine = Foe("OffLine", {4, -4}, "Player");
    // Start and end coincide, which gives the beam no direction; it reports false and hits nobody,
    // not even a foe in the open.
    EXPECT_FALSE(e->AttackInBeam({0, 0}, {0, 0}, 1, 10, "Beam"));
    EXPECT_EQ(onLine->hits, 0);
    // The beam runs along y = x. OnLine at (4, 4) lies on it, while OffLine at (4, -4) is about
    // 5.7 away from it, far outside a width of 1.
    EXPECT_TRUE(e->AttackInBeam({0, 0}, {8, 8}, 1, 10, "Beam"));
    EXPECT_EQ(onLine->hits, 1);
    EXPECT_EQ(offLine->hits, 0);
    // Beam hits are marked as continuous, carry the caller's tag and have zero strength.
    EXPECT_TRUE(onLine->last.IsContinuousAttack);
    EXPECT_EQ(onLine->last.ApplicationTag, "Beam");
    EXPECT_EQ(onLine->last.selfstrength, 0);
}

struct WarningCase {
    float parryGauge;
    int effect;
};

TEST_F(EnemyBodyTest, WarningOpensAParryWindowAndPlaysTheEffectByGauge) {
    auto* input = sky::SceneObject::Create("Input")->AddComponent<PlayerInput>();
    FXManager* spawner = WarningSpawner();
    Enemy* e = Body();
    e->direction = -1;
    // The two gauges sit on either side of the limit: 10 plays row 6, 9 already falls back to row
    // 7.
    for (WarningCase c : {WarningCase{10, 6}, WarningCase{9, 7}}) {
        input->ParryTime = c.parryGauge;
        e->ParryWarning(0);
        ParryProperty* window = ParryProperty::GetCurrentParryProperty();
        ASSERT_NE(window, nullptr);
        // The window opens 4 units ahead of the body: 0 + 4 x -1 = -4.
        EXPECT_FLOAT_EQ(window->Position.x, -4);
        // The window lasts 0.1 s longer than the 0.3 s effect.
        EXPECT_FLOAT_EQ(window->Duration, 0.4f);
        EXPECT_EQ(window->Strength, 10);
        // Exactly one sign may be present, so the second case also shows that the first one's sign
        // is gone.
        EXPECT_EQ(sky::FindAllWithTag("Warning").size(), 1u) << c.effect;
        EXPECT_NE(sky::FindObjectByName(spawner->Fxlist[static_cast<size_t>(c.effect)].name + "(Clone)"), nullptr);
        engine.StepFrames(20, 0.02f);  // the 0.3 s warning is over: its effect is gone
        EXPECT_TRUE(sky::FindAllWithTag("Warning").empty());
        // The telegraph outlives its effect, because it waits for an attack to claim it.
        // BeginAttack moves it to the current attack and clears the pending flag, which leaves the
        // body ready for the next case.
        EXPECT_TRUE(e->pendingTelegraphedAttack);
        EXPECT_TRUE(e->BeginAttack());
        EXPECT_TRUE(e->currentAttackWasTelegraphed);
        EXPECT_FALSE(e->pendingTelegraphedAttack);
        EXPECT_EQ(ParryProperty::GetCurrentParryProperty(), nullptr) << "the attack takes the window over";
    }
}

TEST_F(EnemyBodyTest, WarningHandsBackItsEffectAtTheAnchor) {
    WarningSpawner();
    Enemy* e = Body();
    // The body's first child (here the weapon particles it made at set-up).
    ASSERT_GT(e->transform()->childCount(), 0);
    // The body stands at the origin, so a y of 2 can come only from this child. That is how the
    // test knows where an effect goes when no anchor is passed.
    e->transform()->GetChild(0)->SetLocalPosition({1, 2, 0});
    sky::SceneObject* anchor = sky::SceneObject::Create("Anchor");
    anchor->transform()->SetPosition({7, 0, 0});
    sky::SceneObject* atChild = e->SpawnParryWarning(0.5f, nullptr);
    sky::SceneObject* atAnchor = e->SpawnParryWarning(0.5f, anchor);
    ASSERT_NE(atChild, nullptr);
    ASSERT_NE(atAnchor, nullptr);
    EXPECT_FLOAT_EQ(atChild->transform()->position().y, 2);
    EXPECT_FLOAT_EQ(atAnchor->transform()->position().x, 7);
    EXPECT_EQ(atAnchor->GetComponent<FX>()->Owner.Get(), anchor) << "the anchor owns the effect";
    sky::Destroy(FXManager::instance.Get()->gameObject());
    // The tick lets the destruction finish before the next warning looks for a spawner.
    engine.Tick(0);
    EXPECT_EQ(e->SpawnParryWarning(0.5f, nullptr), nullptr) << "no spawner, no effect";
    EXPECT_TRUE(e->pendingTelegraphedAttack) << "the window still opens";
}

TEST_F(EnemyBodyTest, StaggerAndBeginAttackFollowTheBrain) {
    Enemy* e = Body(1000, Enemy::EnemyType::Normal, "enemy", Mainbehavier::Team::Enemy, true);
    auto* brain = e->gameObject()->GetComponent<RecordingBrain>();
    brain->allowStagger = false;
    EXPECT_FALSE(e->CanReceiveStagger());
    brain->allowStagger = true;
    EXPECT_TRUE(e->CanReceiveStagger());
    // Set by hand, so that a stagger can be seen to cancel an attack that was announced but not
    // begun.
    e->pendingTelegraphedAttack = true;
    e->OnStaggerStarted();
    e->OnStaggerEnded();
    EXPECT_EQ(brain->staggerStarts, 1);
    EXPECT_EQ(brain->staggerEnds, 1);
    EXPECT_FALSE(e->pendingTelegraphedAttack);
    // Stun and death are tried one at a time, so each is shown to block an attack without the
    // other.
    e->isstunked = true;
    EXPECT_FALSE(e->BeginAttack());
    e->isstunked = false;
    e->health = 0;
    EXPECT_FALSE(e->BeginAttack());
}

TEST_F(EnemyBodyTest, StopAttackingRestoresAbilitiesUnlessStaggered) {
    Enemy* e = Body();
    e->currentElement = Mainbehavier::Element::雷;
    e->attacking = true;
    // The attack ends during a stagger too, but the body must not regain its movement that way, so
    // walkable stays false.
    e->isstunked = true;
    e->walkable = false;
    e->StopAttacking();
    EXPECT_FALSE(e->attacking);
    EXPECT_FALSE(e->walkable);
    e->isstunked = false;
    // attacking is already false by now; the second call still gives the abilities back, so
    // restoring them does not depend on an attack being under way.
    e->StopAttacking();
    EXPECT_TRUE(e->walkable && e->attackable && e->turnaroundable && e->abilityable);
    EXPECT_EQ(e->currentElement, Mainbehavier::Element::雷) << "the weapon element stays";
}

TEST_F(EnemyBodyTest, PushedItemFollowsItsForceAndKeepsItsFall) {
    sky::SceneObject* o = sky::SceneObject::Create("Crate");
    auto* body = o->AddComponent<sky::RigidBody2D>();
    o->AddComponent<sky::BoxCollider2D>();
    Item* item = o->AddComponent<Item>();
    item->MaxHealth = 10;
    // Wired before the first tick, so the item has its rigid body from the start.
    item->rb = body;
    engine.Tick(0);
    item->Force = 3;
    Physics(10);
    // The knockback force fades each step; the body's damping takes a little more.
    EXPECT_GT(item->Force, 0);
    // The tolerance is 3 percent of the remaining force: at a force of 2 the speed may differ by
    // 0.06.
    EXPECT_NEAR(body->velocity().x, item->Force, 0.03f * item->Force);
    EXPECT_LT(body->velocity().y, 0) << "gravity still pulls it down";
}

TEST_F(EnemyBodyTest, CopyKeepsTheFieldsSetOnTheTemplate) {
    sky::Templates::Register("BossTemplate", [](sky::SceneObject& root) {
        root.SetTag("enemy");
        auto* e = root.AddComponent<Enemy>();
        e->enemyType = Enemy::EnemyType::Boss;
        e->AdvanceMultiplier = 2;
        e->freezeImmunityDuration = 3;
        e->MaxHealth = 10;
    });
    sky::SceneObject* copy = sky::Instantiate(*sky::Templates::Get("BossTemplate"), sky::Vec3{0, 0, 0});
    engine.Tick(0);
    auto* e = copy->GetComponent<Enemy>();
    EXPECT_TRUE(e->IsBoss());
    EXPECT_EQ(e->AdvanceMultiplier, 2);
    // 10 x 20 = 200 shows that the boss factor was applied once; a second pass over the copied
    // value would give 4000.
    EXPECT_FLOAT_EQ(e->MaxHealth, 200);
    // The template's own duration of 3 takes the place of the 8 that a boss gets when none is set.
    EXPECT_FLOAT_EQ(e->freezeImmunityAfterFreeze, 3);
}
