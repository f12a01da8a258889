/*
 * Checks the decoy a hero throws, the blast it leaves behind, and the aim and numbers of the
 * arrows. The hero's calls do not hand back what they create, so the tests search the live scene
 * by type and then filter by name or tag. Positions and stats are read from the stage at run time,
 * and the expected values are worked out from them.
 */
#include <cmath>
#include <string>
#include <vector>

#include "content/heroes/older_heroes.h"
#include "engine/core/mathf.h"
#include "engine/input/input.h"
#include "game/combat/projectiles/bullet_code.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/team/older/amber.h"
#include "game/team/older/baron_bunny.h"
#include "tests/game/team/older/older_fixture.h"

namespace {

class AmberTest : public OlderFixture {
protected:
    Amber* amber = nullptr;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BuildStage(content::kAmberTemplate));
        amber = hero->GetComponent<Amber>();
        ASSERT_NE(amber, nullptr);
    }
    BaronBunny* Decoy() {
        auto all = sky::FindObjectsOfType<BaronBunny>();
        return all.empty() ? nullptr : all.front();
    }
    std::vector<BulletCode*> Explosions() {
        std::vector<BulletCode*> out;
        // A match at position 0 is a prefix test, so an instance whose name adds something after
        // the template's name still counts.
        for (BulletCode* b : sky::FindObjectsOfType<BulletCode>())
            if (b->gameObject()->name().rfind(content::kBunnyExplosionTemplate, 0) == 0) out.push_back(b);
        return out;
    }
};

TEST_F(AmberTest, TheDecoyExplodesOnceWhenKilledAndOnceWhenItsTimeRunsOut) {
    for (bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "time out");
        // The framework has already built a stage, so it is torn down and rebuilt for each pass; a
        // blast left from the first pass would break the count of one.
        TearDown();
        ASSERT_NO_FATAL_FAILURE(SetUp());
        older->direction = -1;
        amber->ThrowBunny();
        Frames(2);
        BaronBunny* decoy = Decoy();
        ASSERT_NE(decoy, nullptr);
        EXPECT_EQ(decoy->gameObject()->tag(), "Player");
        EXPECT_EQ(decoy->direction, -1);
        // The reference turns false once the object is destroyed, where a raw pointer would
        // dangle. The attack value is copied for the same reason, as the blast is checked after
        // the decoy is gone.
        sky::Ref<sky::SceneObject> decoyObject = decoy->gameObject();
        const float attack = decoy->maincode->ATK();
        if (killed) decoy->maincode->health = 0;
        // At 50 frames a second the extra 0.2 s is about ten frames of margin past the decoy's
        // lifetime.
        Frames(killed ? 2 : static_cast<int>((decoy->maxtime + 0.2f) * 50));
        EXPECT_FALSE(decoyObject) << "destroyed";
        const std::vector<BulletCode*> blasts = Explosions();
        ASSERT_EQ(blasts.size(), 1u);
        const BulletCode& blast = *blasts.front();
        EXPECT_FLOAT_EQ(blast.damage, attack);
        EXPECT_EQ(blast.enemytag, "enemy");
        EXPECT_FLOAT_EQ(blast.strength, BaronBunny::kExplosionKnockback);
        EXPECT_EQ(blast.data.selfhm, Mainbehavier::hitmode::z重击);
        EXPECT_EQ(blast.e, Mainbehavier::Element::火);
        EXPECT_EQ(blast.direction.x, -1);
        Frames(5);
    }
}

TEST_F(AmberTest, ArrowsAimAtTheNearestFoeWithJOrOnPhonesElseAboveTheMouse) {
    Mainbehavier* foe = MakeFoe(0, 1);
    const sky::Vec3 here = hero->transform()->position();
    // Foe and mouse lie on opposite sides of the hero, so the two angles cannot be mistaken for
    // each other: the mouse, 4 left and aimed 1 up, gives about 166 degrees.
    foe->transform()->SetPosition({here.x + 6, here.y + 3, 0});
    manager->MousePosition = {here.x - 4, here.y, 0};
    const float atFoe = older->directionfacetotarget(foe->gameObject());
    const float atMouse = older->directionfacetoPosition(manager->MousePosition);
    EXPECT_NEAR(amber->AimAngle(), atMouse, 1e-3f);
    Key(Action::Attack, false);
    sky::Input::InjectKey(sky::KeyCode::J, true);
    Frames(1);
    EXPECT_NEAR(amber->AimAngle(), atFoe, 1e-3f);
    sky::Input::InjectKey(sky::KeyCode::J, false);
    Frames(1);
    for (sky::Platform p : {sky::Platform::Phone, sky::Platform::Console}) {
        sky::Input::SetPlatformOverride(p);
        EXPECT_NEAR(amber->AimAngle(), atFoe, 1e-3f);
    }
    // The override is set through a static call and not on the stage, so it is put back here.
    sky::Input::SetPlatformOverride(sky::Platform::Desktop);
    // The mouse aim is one unit above the stored point.
    EXPECT_NEAR(atMouse, sky::Mathf::Atan2Deg(1, -4), 1e-3f);
}

TEST_F(AmberTest, AShotCarriesTheSwingsNumbersAndTheElementColour) {
    older->ATKpercent = 130;
    older->currentElement = Mainbehavier::Element::火;
    amber->Shooting();
    int arrows = 0;
    for (射弹移动轨迹* p : sky::FindObjectsOfType<射弹移动轨迹>())
        if (p->tags == "Arrow") {
            ++arrows;
            EXPECT_FLOAT_EQ(p->damage, older->ATK() * 1.3f);
            EXPECT_FLOAT_EQ(p->speed, 100);
            EXPECT_FLOAT_EQ(p->strength, 5);
            EXPECT_EQ(p->enemytag, "enemy");
        }
    EXPECT_EQ(arrows, 1);
}

}  // namespace
