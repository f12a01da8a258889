// The composite monster's move choice as tables over where the hero stands,
// the legs, the last moves and the draws the rules take.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/enemies/composite/composite_monster_boss.h"

namespace {

using Move = CompositeMonsterBoss::Move;
using Situation = CompositeMonsterBoss::Situation;

// Hands out the draws in order and counts them; a draw past the list fails.
struct Draws {
    std::vector<float> values;
    // Counts the draws handed out, so that a test can also tell when a rule took fewer than were
    // listed.
    size_t used = 0;
    // The returned function keeps a pointer to this object, so the Draws must outlive the choice
    // it is passed to. A draw past the end records a failure and yields 0.5 without being counted,
    // so the choice still finishes and the other cases still run.
    CompositeMonsterBoss::Draw Fn() {
        return [this] {
            EXPECT_LT(used, values.size()) << "one draw more than the rule takes";
            return used < values.size() ? values[used++] : 0.5f;
        };
    }
};

// Positive dx puts the hero to the right and positive dy above: At(6, 0) is far right, At(0, 6)
// well above. The other fields keep Situation's defaults.
Situation At(float dx, float dy) {
    Situation s;
    s.d = {dx, dy};
    return s;
}

struct ChoiceCase {
    const char* name;
    Situation situation;
    std::vector<float> draws;
    Move expected;
};

// This helper and those like it take the situation by value and return the changed copy, so they
// nest: After(WithLaser(At(-2, 0)), Move::TailLaser) is a hero close on the left, with a laser
// that was also the last move.
Situation WithLaser(Situation s) {
    s.hasLaser = true;
    return s;
}
Situation LeftBroken(Situation s) {
    s.leftBroken = true;
    return s;
}
Situation After(Situation s, Move last) {
    s.lastMove = last;
    return s;
}

TEST(CompositeChoice, PhaseOneFollowsTheBandsAndTheDraws) {
    // The length of each draw list is part of the expectation. At (2, 0) a first draw of 0.9
    // passes over the stomp for a drill; the hero is too close for that, so the second draw
    // replaces it: 0.1 gives the dig, 0.9 the scrape.
    const std::vector<ChoiceCase> cases = {
        {"level with the hero stomps right", At(0, 0), {0.5f}, Move::RightStomp},
        {"close on the left stomps left", At(-2, 0), {0.5f}, Move::LeftStomp},
        {"a late draw takes the alternative", At(2, 0), {0.9f, 0.9f}, Move::Scrape},
        {"the laser on a low draw", WithLaser(At(2, 0)), {0.1f}, Move::TailLaser},
        {"no laser twice", After(WithLaser(At(-2, 0)), Move::TailLaser), {0.5f}, Move::LeftStomp},
        {"well above digs the tail", At(0, 6), {0.5f}, Move::TailDig},
        {"far right drills", At(6, 0), {0.5f}, Move::Drill},
        {"far left scrapes", At(-6, 0), {0.5f}, Move::Scrape},
        {"far left's alternative digs", At(-6, 0), {0.85f}, Move::TailDig},
        {"broken left leg, low draw: drill turned into a dig", LeftBroken(At(-2, 0)), {0.5f, 0.3f}, Move::TailDig},
        {"broken left leg, low draw: drill turned into a scrape", LeftBroken(At(-2, 0)), {0.5f, 0.6f}, Move::Scrape},
        {"broken left leg, high draw scrapes", LeftBroken(At(-2, 0)), {0.7f}, Move::Scrape},
        {"a drill within the offset becomes a dig", At(2, 0), {0.9f, 0.1f}, Move::TailDig},
    };
    for (const ChoiceCase& c : cases) {
        Draws d{c.draws};
        EXPECT_EQ(CompositeMonsterBoss::ChoosePhaseOne(c.situation, d.Fn()), c.expected) << c.name;
        // Catches a rule that draws too seldom; Fn itself catches one that draws too often.
        EXPECT_EQ(d.used, c.draws.size()) << c.name << ": draws taken";
    }
}

TEST(CompositeChoice, AfterALeftStompTheNextChoiceNeverStompsLeftAgain) {
    // The draws sit at both ends of the range and close on either side of 0.65 and 0.4. With the
    // two laser draws they make 5 x 4 x 2 = 40 combinations.
    for (float r1 : {0.0f, 0.3f, 0.64f, 0.66f, 1.0f})
        for (float r2 : {0.0f, 0.39f, 0.41f, 1.0f})
            for (float laser : {0.1f, 0.5f}) {
                // The laser's draw stands first because the rule asks for it first: in the table
                // above a single 0.1 settles on the laser.
                Draws d{{laser, r1, r2}};
                const Situation s = After(WithLaser(At(-2, 1)), Move::LeftStomp);
                const Move m = CompositeMonsterBoss::ChoosePhaseOne(s, d.Fn());
                EXPECT_NE(m, Move::LeftStomp);
                EXPECT_TRUE(m == Move::TailLaser || m == Move::TailDig || m == Move::Scrape);
                d.used = d.values.size();  // later draws may be left over
            }
}

struct LowerCase {
    const char* name;
    Situation situation;
    std::vector<float> draws;
    // An empty value means that the lower body starts nothing.
    std::optional<Move> expected;
};

Situation Upper(Situation s, Move m) {
    s.upperMove = m;
    return s;
}

TEST(CompositeChoice, PhaseTwoLowerBody) {
    // A running laser rules out the tail dig. Above the hero's band or over a broken leg that
    // leaves no move at all, and for a repeated stomp it leaves nothing to choose between, so no
    // draw is taken.
    const std::vector<LowerCase> cases = {
        {"above digs", At(0, 6), {}, Move::TailDig},
        {"above, laser running: nothing", Upper(At(0, 6), Move::TailLaser), {}, std::nullopt},
        {"beyond the stomp range: nothing", At(5, 0), {}, std::nullopt},
        {"close right stomps right", At(1, 0), {}, Move::RightStomp},
        {"broken stomp leg digs", LeftBroken(At(-1, 0)), {}, Move::TailDig},
        {"broken stomp leg, laser running: nothing", Upper(LeftBroken(At(-1, 0)), Move::TailLaser), {}, std::nullopt},
        {"the same stomp again, low draw: dig", After(At(1, 0), Move::RightStomp), {0.3f}, Move::TailDig},
        {"the same stomp again, high draw: stomp", After(At(1, 0), Move::RightStomp), {0.5f}, Move::RightStomp},
        {"laser running: the same stomp, no draw", Upper(After(At(1, 0), Move::RightStomp), Move::TailLaser), {},
         Move::RightStomp},
    };
    for (const LowerCase& c : cases) {
        Draws d{c.draws};
        EXPECT_EQ(CompositeMonsterBoss::ChooseLower(c.situation, d.Fn()), c.expected) << c.name;
        EXPECT_EQ(d.used, c.draws.size()) << c.name << ": draws taken";
    }
}

TEST(CompositeChoice, PhaseTwoUpperBody) {
    // With a dig active the laser must not even be drawn for: the one listed draw, 0.5, already
    // has to decide for the drill.
    Situation digging = WithLaser(At(5, 0));
    digging.activeMove = Move::TailDig;
    Situation drilledLast = At(5, 0);
    // The upper body remembers its own last move, apart from lastMove. After a drill, 0.4 goes to
    // the scrape and 0.6 to a second drill.
    drilledLast.lastUpperMove = Move::Drill;
    const std::vector<ChoiceCase> cases = {
        {"the laser on a low draw", WithLaser(At(5, 0)), {0.3f}, Move::TailLaser},
        {"no laser beside a tail dig", digging, {0.5f}, Move::Drill},
        {"within the drill offset scrapes", At(3, 0), {}, Move::Scrape},
        {"left scrapes", At(-5, 0), {}, Move::Scrape},
        {"right drills", At(5, 0), {0.5f}, Move::Drill},
        {"right, late draw scrapes", At(5, 0), {0.9f}, Move::Scrape},
        {"after a drill, low draw scrapes", drilledLast, {0.4f}, Move::Scrape},
        {"after a drill, high draw drills", drilledLast, {0.6f}, Move::Drill},
    };
    for (const ChoiceCase& c : cases) {
        Draws d{c.draws};
        EXPECT_EQ(CompositeMonsterBoss::ChooseUpper(c.situation, d.Fn()), c.expected) << c.name;
        EXPECT_EQ(d.used, c.draws.size()) << c.name << ": draws taken";
    }
}

}  // namespace
