// How the composite monster picks its next move: one layer in phase one, the
// lower and the upper body apart in phase two. Each draw is a fresh uniform
// number taken only where the rule asks for one.
#include <cmath>

#include "game/enemies/composite/composite_monster_boss.h"
#include "engine/render/line_renderer.h"
#include "game/enemies/composite/composite_monster_leg.h"

using Move = CompositeMonsterBoss::Move;

namespace {

// Fixed for phase one; phase two reads its own adjustable range from the Situation.
constexpr float kPhaseOneStompRange = 4.8f;

bool Broken(const CompositeMonsterBoss::Situation& s, Move stomp) {
    // False for moves that are not stomps, whatever the legs' state.
    return stomp == Move::LeftStomp ? s.leftBroken : stomp == Move::RightStomp && s.rightBroken;
}

bool IsStomp(Move m) { return m == Move::LeftStomp || m == Move::RightStomp; }

Move StompToward(float dx) { return dx >= 0 ? Move::RightStomp : Move::LeftStomp; }

// The preferred move of the hero's band and its two alternatives.
struct Band {
    Move p, a, b;
};

Band BandOf(const CompositeMonsterBoss::Situation& s) {
    const sky::Vec2 d = s.d;
    // Height is tested before distance, so (2, 6) gives TailDig. At (2, 1) the band is RightStomp,
    // Drill, Scrape; at (-6, 1) it is Scrape, TailDig, Drill.
    if (d.y > CompositeMonsterBoss::kHighAbove) return {Move::TailDig, Move::Scrape, Move::Drill};
    if (std::fabs(d.x) < kPhaseOneStompRange) return {StompToward(d.x), Move::Drill, Move::Scrape};
    const bool right = d.x >= 0;
    return {right ? Move::Drill : Move::Scrape, Move::TailDig, right ? Move::Scrape : Move::Drill};
}

}  // namespace

CompositeMonsterBoss::Situation CompositeMonsterBoss::Look(sky::Vec2 d) const {
    Situation s;
    s.d = d;
    const CompositeMonsterLeg* l = leftLeg.Get();
    const CompositeMonsterLeg* r = rightLeg.Get();
    // A missing leg counts as whole here, although TryJump refuses to jump without it.
    s.leftBroken = l && l->IsBroken();
    s.rightBroken = r && r->IsBroken();
    s.hasLaser = tailLaser.IsSet() && tailLaser.Get();
    s.lastMove = lastMove;
    s.activeMove = activeMove;
    s.upperMove = upperMove;
    s.lastUpperMove = lastUpperMove;
    s.drillMinRightOffset = drillMinRightOffset;
    s.phaseTwoStompRange = phaseTwoStompRange;
    return s;
}

Move CompositeMonsterBoss::ChoosePhaseOne(const Situation& s, const Draw& r) {
    // The draw comes last, so it is taken only when the laser is possible; the laser never follows
    // itself.
    if (s.hasLaser && s.lastMove != Move::TailLaser && r() < 0.22f) return Move::TailLaser;
    const Band band = BandOf(s);
    // At (2, 1) after a RightStomp, a draw of 0.5 picks Drill. As 2 is not above the offset of 3,
    // a further draw of 0.3 turns it into TailDig.
    Move raw;
    if ((IsStomp(band.p) && Broken(s, band.p)) || s.lastMove == band.p)
        raw = r() < 0.65f ? band.a : band.b;
    else
        raw = r() < 0.8f ? band.p : band.a;
    // The drill reaches only well to the right.
    if (raw == Move::Drill && !(s.d.x > s.drillMinRightOffset))
        raw = (s.d.y > kHighAbove || r() < 0.4f) ? Move::TailDig : Move::Scrape;
    return raw;
}

CompositeMonsterBoss::OptionalMove CompositeMonsterBoss::ChooseLower(const Situation& s, const Draw& r) {
    // A running tail laser rules out the tail dig, so where the dig would be chosen the lower body
    // gets no move.
    const bool laserUp = s.upperMove == Move::TailLaser;
    if (s.d.y > kHighAbove) return laserUp ? OptionalMove{} : Move::TailDig;
    if (std::fabs(s.d.x) > s.phaseTwoStompRange) return std::nullopt;
    const Move stomp = StompToward(s.d.x);
    if (Broken(s, stomp)) return laserUp ? OptionalMove{} : Move::TailDig;
    // A repeated stomp gives way to the dig in 40% of cases.
    if (!laserUp && s.lastMove == stomp && r() < 0.4f) return Move::TailDig;
    return stomp;
}

Move CompositeMonsterBoss::ChooseUpper(const Situation& s, const Draw& r) {
    // The same exclusion from the other side: no laser during a tail dig.
    if (s.hasLaser && s.activeMove != Move::TailDig && s.lastUpperMove != Move::TailLaser && r() < 0.38f)
        return Move::TailLaser;
    if (s.d.x <= s.drillMinRightOffset) return Move::Scrape;
    // With the default offset of 3 this is Drill; Scrape needs a negative offset, such as -2 with
    // the hero at -1.
    const Move p = s.d.x >= 0 ? Move::Drill : Move::Scrape;
    const Move q = p == Move::Drill ? Move::Scrape : Move::Drill;
    // A repeat lowers the preferred move's chance from 80% to 50%.
    if (s.lastUpperMove == p) return r() < 0.5f ? q : p;
    return r() < 0.8f ? p : q;
}
