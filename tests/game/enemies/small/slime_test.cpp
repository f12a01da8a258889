// The slime: immunity to its element (and its reaction), the aura it keeps
// in the first slot and in the gauge, and no native aura for other creatures.
#include "game/enemies/small/slime.h"

#include "game/combat/attackdata.h"
#include "game/combat/element/element_combat_runtime.h"
#include "small_enemy_fixture.h"

class SlimeTest : public SmallEnemyFixture {
protected:
    using E = Mainbehavier::Element;
    using T = Slime::slimetype;
    // Type and element are set before the tick, since the slime takes up its element during it:
    // the damage cases read currentElement directly after this call.
    Slime* Make(T type, E element) {
        Slime* s = Place<Slime>("Slime", 0);
        s->Type = type;
        s->selfelement = element;
        engine.Tick(0);
        return s;
    }
};

namespace {
// One hit on one slime: slime is the element it is made of, hit the element of the attack, and
// hurts tells whether its health must drop.
struct HitCase {
    const char* name;
    Slime::slimetype type;
    Mainbehavier::Element slime, hit;
    bool hurts;
};
}  // namespace

TEST_F(SlimeTest, OwnElementAndItsReactionDealNoDamage) {
    // Which reaction is harmless depends on the slime. Overload leaves the pyro slime unhurt but
    // hurts the electro slime, whose own harmless reaction is electro-charged.
    const HitCase cases[] = {
        {"own element", T::火, E::火, E::火, false},
        {"overload on a pyro slime", T::火, E::火, E::超载, false},
        {"electro-charged on an electro slime", T::雷, E::雷, E::感电, false},
        {"overload on an electro slime", T::雷, E::雷, E::超载, true},
        {"another element", T::水, E::水, E::火, true},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Slime* s = Make(c.type, c.slime);
        EXPECT_EQ(s->currentElement, c.slime);
        Attackdata a;
        a.setdata(100, 0, 0, 1, true, Mainbehavier::hitmode::q轻击, c.hit);
        s->gethit(a);
        // The slime was made for this row and is hit once, so health below the maximum can come
        // from this hit alone.
        EXPECT_EQ(s->health < s->MaxHealth, c.hurts);
        sky::Destroy(s->gameObject());
        // The tick carries out the destruction, so the next row does not share the scene with this
        // slime.
        engine.Tick(0);
    }
}

TEST_F(SlimeTest, FirstSlotHoldsItsElementAfterEveryStep) {
    for (E element : {E::火, E::风, E::岩}) {
        SCOPED_TRACE(static_cast<int>(element));
        // The type stays 火 while the element changes, which shows that the first slot follows
        // selfelement and not Type.
        Slime* s = Make(T::火, element);
        for (int i = 0; i < 3; ++i) {
            Steps(1);
            EXPECT_EQ(s->Elist[0], element);
            // An exact match after a full step means the timer was refilled during the step; one
            // that merely counted down would be 0.02 s short.
            EXPECT_FLOAT_EQ(s->Ecd1, Slime::kAuraSeconds);
        }
        sky::Destroy(s->gameObject());
        engine.Tick(0);
    }
}

TEST_F(SlimeTest, GaugeKeepsTheNativeAuraOfSlimesOnly) {
    using G = GaugeElement;
    Slime* pyro = Make(T::火, E::火);
    Slime* anemo = Make(T::风, E::风);
    Enemy* plain = Place("Plain", 4);
    engine.Tick(0);
    // 200 steps of 0.02 s are 4 s.
    Steps(200);  // far longer than a one-unit aura would last on its own
    EXPECT_GT(pyro->Elements().State.Units(G::Pyro), 0);
    // The anemo slime does report a native element to the hooks, as checked below, yet the gauge
    // holds no units of it.
    EXPECT_EQ(anemo->Elements().State.Units(G::Anemo), 0);
    EXPECT_EQ(ElementHooks::NativeElement(*plain), -1);
    EXPECT_EQ(ElementHooks::NativeElement(*anemo), static_cast<int>(E::风));
    // The plain enemy stood through the same steps, so a native aura given to it by mistake would
    // show up in one of these five gauges.
    for (G g : {G::Pyro, G::Cryo, G::Electro, G::Hydro, G::Dendro}) EXPECT_EQ(plain->Elements().State.Units(g), 0);
}

TEST_F(SlimeTest, AttacksWhatComesCloseAndNeverWalks) {
    Hero(4);
    Slime* s = Make(T::冰, E::冰);
    s->anger = 20;
    Steps(1);
    EXPECT_FALSE(s->attacking);
    EXPECT_EQ(s->WalkForce, 0);
    // Moves the slime from 4 away from the hero, out of its reach, to 2, where it attacks.
    s->transform()->SetPosition({2, s->transform()->position().y, 0});
    s->anger = 20;
    Steps(2);
    EXPECT_TRUE(s->attacking);
    EXPECT_TRUE(InState(s->gameObject(), Slime::kAttack));
}
