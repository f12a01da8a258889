/*
 * Fills a hit record; the shorter setdata overloads supply defaults and pass on to the full one.
 */
#include "game/combat/attackdata.h"

// Writes only these eight fields. Source, the application settings and the flags keep their
// values, so a record used again carries them over from the previous hit.
void Attackdata::setdata(float dam, float str, float stry, float dier, bool ea, Mainbehavier::hitmode hm,
                         Mainbehavier::Element e, Mainbehavier::AttackType AT) {
    selfdamage = dam;
    selfstrength = str;
    selfstrengthy = stry;
    selfdirection = dier;
    selfElementattach = ea;
    selfhm = hm;
    selfelement = e;
    attaktype = AT;
}

// For callers that give no attack type: the hit counts as Normal.
void Attackdata::setdata(float dam, float str, float stry, float dier, bool ea, Mainbehavier::hitmode hm,
                         Mainbehavier::Element e) {
    setdata(dam, str, stry, dier, ea, hm, e, Mainbehavier::AttackType::Normal);
}

// The neutral swing: unit damage, strengths and direction, attached, light, no element.
void Attackdata::setdata() {
    setdata(1, 1, 1, 1, true, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无,
            Mainbehavier::AttackType::Normal);
}
