/*
 * Tests a hero who parries with a recent or held attack, guards with the skill and lends an
 * element to its blades. Hits are dealt straight to the body, and the tests read whether health
 * was lost, whether the parry counter rose and how long the pose or stance lasted. Tests with
 * several cases rebuild the stage for each, because a parry or stance leaves flags, timers and
 * animator values behind. The rest covers the chosen element, the life of the blade material and
 * the flying blades.
 */
#include <functional>
#include <string>

#include "content/heroes/older_heroes.h"
#include "engine/assets/resources.h"
#include "engine/core/component.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/material.h"
#include "game/combat/attackdata.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/older/zhujue.h"
#include "tests/game/team/older/older_fixture.h"

namespace {

using Element = Mainbehavier::Element;

class ZhuJueTest : public OlderFixture {
protected:
    ZhuJue* zhujue = nullptr;
    Mainbehavier* foe = nullptr;
    void SetUp() override {
        // Two heroes, because one test hands the field to the second.
        ASSERT_NO_FATAL_FAILURE(BuildStage(content::kZhuJueTemplate, 2));
        zhujue = hero->GetComponent<ZhuJue>();
        ASSERT_NE(zhujue, nullptr);
        foe = MakeFoe(-4, 1);  // to the hero's left
        // Placed again relative to the hero, so the foe is to the left wherever the hero stands; a
        // turn towards it gives direction -1.
        foe->transform()->SetPosition({hero->transform()->position().x - 4, kGroundTop + 1, 0});
    }
    void PressAttack() {
        Key(Action::Attack, true);
        Frames(1);
        Key(Action::Attack, false);
    }
    // Returns the change in health, not what is left: 0 means nothing was lost and a loss is
    // negative. Without a source the plain overload is used, which names no attacker.
    float HealthAfterHit(bool withSource = true) {
        const float before = older->health;
        if (withSource)
            older->gethit(HitFrom(foe, 50));
        else
            older->gethit(50, 1, 1, Element::无);
        return older->health - before;
    }
};

TEST_F(ZhuJueTest, TheChosenElementIsRefusedOutsideFireToDendroAndKeptOnceChosen) {
    struct Case {
        int element;
        bool accepted;
    };
    // The values just outside the range are refused and both ends, 1 and 7, are accepted. The
    // refused ones come first, so the element checked afterwards is the last one accepted.
    for (const Case c : {Case{0, false}, Case{8, false}, Case{12, false}, Case{1, true}, Case{7, true}}) {
        EXPECT_EQ(zhujue->SetElementEnchantment(static_cast<Element>(c.element)), c.accepted) << c.element;
    }
    EXPECT_EQ(zhujue->SelectedElement(), Element::草);
    EXPECT_EQ(older->currentElement, Element::草);
    for (auto& area : older->attackarea) EXPECT_EQ(area->Aelement, Element::草);
    older->StopAttacking();  // the base keeps a chosen element
    EXPECT_EQ(older->currentElement, Element::草);
    EXPECT_TRUE(older->weaponenchant);

    // With no body on the object even a valid element is refused.
    sky::SceneObject* bare = sky::SceneObject::Create("NoBody");
    EXPECT_FALSE(bare->AddComponent<ZhuJue>()->SetElementEnchantment(Element::火));
}

struct ParryCase {
    const char* name;
    // Run after SetUp has rebuilt the stage. The lambdas capture this, so they read the new hero,
    // foe and input and not the pointers of the stage before.
    std::function<void()> setup;
    bool parried;
};

TEST_F(ZhuJueTest, ParryDecisions) {
    // PressAttack runs one frame itself, so 24 more put the hit 25 frames, or 0.5 s, after the
    // press, and 30 more put it at 0.62 s. The gauge rows show that less than 10 is not enough:
    // one frame of refill does not lift 9.9 that far.
    const ParryCase cases[] = {
        {"attack 0.5 s ago", [this] { PressAttack(); Frames(24); }, true},
        {"attack 0.6 s ago", [this] { PressAttack(); Frames(30); }, false},
        {"gauge 9.9", [this] { input->ParryTime = 9.9f; PressAttack(); }, false},
        {"gauge 10", [this] { input->ParryTime = 10; PressAttack(); }, true},
        {"attacking with Attack held",
         [this] {
             // Left down on purpose so that the hit lands while Attack is held; the loop lets it
             // go after the hit.
             Key(Action::Attack, true);
             Frames(3);
         },
         true},
        {"parrying", [this] { older->parrying = true; }, true},
        {"invincible", [this] { PressAttack(); older->isInvincible = true; }, false},
        {"dead", [this] { PressAttack(); older->health = 0; }, false},
        {"input not allowed",
         [this] {
             PressAttack();
             GameplayPanelInputLock::Acquire();
         },
         false},
        {"no input at all", [] {}, false},
    };
    for (const ParryCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        ASSERT_NO_FATAL_FAILURE(SetUp());
        c.setup();
        // The counter tells a parry from other ways of losing no health, such as invincibility, so
        // refused cases are judged by it alone.
        const int before = zhujue->SuccessfulParryCount;
        const float lost = HealthAfterHit();
        Key(Action::Attack, false);
        EXPECT_EQ(zhujue->SuccessfulParryCount - before, c.parried ? 1 : 0);
        if (c.parried) {
            EXPECT_EQ(lost, 0);
            EXPECT_EQ(older->direction, -1) << "turned towards the attacker";
            EXPECT_EQ(foe->stiffness, 2) << "the attacker was told";
            EXPECT_TRUE(zhujue->IsParryRecovering());
        }
        // One case leaves the lock held, and it would block input in the cases after it.
        if (GameplayPanelInputLock::IsLocked()) GameplayPanelInputLock::Release();
    }
}

TEST_F(ZhuJueTest, AHitWithoutASourceIsParriedWithoutTurning) {
    // Faces away from the foe, so a turn towards it would show.
    older->direction = 1;
    PressAttack();
    EXPECT_EQ(HealthAfterHit(false), 0);
    EXPECT_EQ(zhujue->SuccessfulParryCount, 1);
    EXPECT_EQ(older->direction, 1);
}

TEST_F(ZhuJueTest, ThePoseLastsThirtyFiveHundredthsOfUnpausedTimeThenControlReturns) {
    PressAttack();
    HealthAfterHit();
    ASSERT_TRUE(zhujue->IsParryRecovering());
    EXPECT_FALSE(older->iscontrolable);
    GameplayPanelInputLock::Acquire();
    // 0.6 s, longer than the whole pose, so the pose only survives if its clock stands still
    // behind the lock.
    Frames(30);
    EXPECT_TRUE(zhujue->IsParryRecovering()) << "held behind the panel lock";
    GameplayPanelInputLock::Release();
    // 16 frames are 0.32 s and the pose still holds; 3 more make 0.38 s, past its 0.35 s.
    Frames(16);
    EXPECT_TRUE(zhujue->IsParryRecovering());
    Frames(3);
    EXPECT_FALSE(zhujue->IsParryRecovering());
    EXPECT_TRUE(older->iscontrolable);
    EXPECT_FALSE(older->isInvincible);
    EXPECT_TRUE(InAnimator(玩家主要代码::kIdleState));
}

TEST_F(ZhuJueTest, AHeroSwitchedOutDuringThePoseStaysWithoutControl) {
    PressAttack();
    HealthAfterHit();
    ASSERT_TRUE(zhujue->IsParryRecovering());
    manager->player = manager->Team[1];  // another hero took the field
    // 0.5 s, so the pose has ended, yet control must not go back to a hero who is no longer
    // manager->player.
    Frames(25);
    EXPECT_FALSE(zhujue->IsParryRecovering());
    EXPECT_FALSE(older->iscontrolable);
}

// The guard stance ends at the first hit, wherever the hit comes from.
class HitOnce final : public sky::Behaviour {
public:
    SKY_COMPONENT(HitOnce)
    enum class When { PhysicsStep, FrameStep, Contact } when = When::PhysicsStep;
    sky::Ref<Mainbehavier> target, from;
    // Set before the hit is dealt, so that later steps or contacts do not strike again.
    bool done = false;
    void PhysicsStep() override {
        if (when == When::PhysicsStep) Hit();
    }
    void FrameStep() override {
        if (when == When::FrameStep) Hit();
    }
    void TriggerEntered(sky::Collider2D& other) override {
        if (when == When::Contact && other.gameObject() == target->gameObject()) Hit();
    }
    void Hit() {
        if (done || !target) return;
        done = true;
        Attackdata a;
        a.setdata(5, 1, 1, -1, false, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无);
        a.setFrom(from.Get());
        target->gethit(a);
    }
};

TEST_F(ZhuJueTest, TheGuardStanceEndsInTheCounterStrikeHoweverItEnds) {
    struct Case {
        const char* name;
        int hitSource;  // -1: none
        float holdSeconds;
    };
    // hitSource picks the step that deals the hit. Without one, the stance ends by release after
    // 0.5 s or by its own limit of 2.5 s, for which 4 s is hold enough.
    const Case cases[] = {{"released", -1, 0.5f},
                          {"held past 2.5 s", -1, 4},
                          {"hit in a physics step", 0, 4},
                          {"hit in a frame step", 1, 4},
                          {"hit by a contact", 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        ASSERT_NO_FATAL_FAILURE(SetUp());
        Key(Action::Skill, true);
        Frames(3);
        ASSERT_EQ(zhujue->abilitycount, 1);
        EXPECT_TRUE(older->isInvincible);
        EXPECT_FALSE(manager->changecharacterable);
        // Lets the stance settle, so the hit does not fall on its first frames.
        Frames(10);
        if (c.hitSource >= 0) {
            sky::SceneObject* o = sky::SceneObject::Create("Striker");
            o->transform()->SetPosition(hero->transform()->position());
            auto* h = o->AddComponent<HitOnce>();
            // Relies on the order of the enumerators: 0 is PhysicsStep, 1 FrameStep and 2 Contact.
            h->when = static_cast<HitOnce::When>(c.hitSource);
            h->target = older;
            h->from = foe;
            // Only the contact case needs a collider. It is a trigger on a kinematic body at the
            // hero's position, so it overlaps the hero without falling or pushing.
            if (c.hitSource == 2) {
                o->AddComponent<sky::RigidBody2D>()->SetBodyType(sky::BodyType::Kinematic);
                auto* circle = o->AddComponent<sky::CircleCollider2D>();
                circle->SetRadius(1);
                circle->SetIsTrigger(true);
            }
        }
        int frames = 0;
        const int limit = static_cast<int>(c.holdSeconds * 50);
        // Stops when the stance ends or the hold is over, so frames tells how long the stance
        // lasted from here.
        for (; frames < limit && zhujue->abilitycount == 1; ++frames) Frames(1);
        if (c.holdSeconds < 1) {
            Key(Action::Skill, false);
            Frames(2);
        }
        Key(Action::Skill, false);
        EXPECT_EQ(zhujue->abilitycount, 0);
        if (c.hitSource >= 0) { EXPECT_LE(frames, 4); }
        // 13 frames ran before the count began, so about 112 of the 125 frames in 2.5 s remain;
        // that is within 4 of the 115 expected here.
        if (c.hitSource < 0 && c.holdSeconds > 3) { EXPECT_NEAR(frames, (2.5f - 0.2f) * 50, 4); }
        EXPECT_FALSE(older->isInvincible);
        // The animator's value of 1 marks the counter strike, although the field of the same name
        // on ZhuJue is back to 0.
        EXPECT_EQ(Anim()->GetInteger("abilitycount"), 1);
        EXPECT_GT(older->abilitycooldownnow, 0);
        EXPECT_TRUE(manager->changecharacterable);
    }
}

TEST_F(ZhuJueTest, TheBladeMaterialIsACopyOfTheAuthoredOneOrMadeAtRunTime) {
    auto material = zhujue->GetBladeTintMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name(), ZhuJue::kBladeMaterialCopyName);
    EXPECT_EQ(zhujue->GetBladeTintMaterial(), material) << "made once";
    std::weak_ptr<sky::Material> watch = material;
    // Drops the test's own reference, so that only ZhuJue can keep the material alive. The weak
    // pointer then shows whether destroying the hero let it go.
    material.reset();
    sky::DestroyImmediate(hero);
    EXPECT_TRUE(watch.expired()) << "released with ZhuJue";

    sky::SceneObject* lone = sky::SceneObject::Create("Lone");
    auto* other = lone->AddComponent<ZhuJue>();
    // Loaded before it is unregistered, so that the same material can be put back afterwards.
    auto authored = sky::Resources::Load<sky::Material>(ZhuJue::kBladeMaterialResource);
    ASSERT_TRUE(sky::Resources::Unregister<sky::Material>(ZhuJue::kBladeMaterialResource));
    auto runtime = other->GetBladeTintMaterial();
    // Put back before the checks, so that a failed one does not leave the resource missing for
    // later tests.
    sky::Resources::Register<sky::Material>(ZhuJue::kBladeMaterialResource, [authored] { return authored; });
    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(runtime->name(), ZhuJue::kBladeMaterialRuntimeName);
}

TEST_F(ZhuJueTest, TheUltimateLendsBladesThatFlyFromEverySwing) {
    zhujue->Enchantment();
    EXPECT_EQ(zhujue->swordbladetime, 10);
    // Called directly and counted before a frame runs, so one swing must give exactly one blade.
    // Its damage is half the swing's: at an ATKpercent of 100 it is half of ATK.
    zhujue->StartAttacking();
    int blades = 0;
    for (射弹移动轨迹* p : sky::FindObjectsOfType<射弹移动轨迹>())
        if (p->tags == "MagicBullet") {
            ++blades;
            EXPECT_FLOAT_EQ(p->speed, 80);
            EXPECT_FLOAT_EQ(p->strength, 10);
            EXPECT_FLOAT_EQ(p->damage, older->ATK() * older->ATKpercent * 0.5f / 100);
        }
    EXPECT_EQ(blades, 1);
    // 11 s, one more than the 10 s of the ultimate, after which the lent element must be gone too.
    Frames(550);
    EXPECT_LE(zhujue->swordbladetime, 0);
    EXPECT_EQ(older->currentElement, Element::无);
}

}  // namespace
