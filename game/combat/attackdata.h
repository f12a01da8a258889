#pragma once
// The record of one hit. Melee volumes, projectiles, enemy attacks and hero
// skills fill one and hand it to Mainbehavier::gethit; the receiver keeps no
// handle to it beyond the call.
#include <string>

#include "engine/core/ref.h"
#include "game/combat/mainbehavier.h"

class Attackdata {
public:
    float selfdamage = 0;
    float selfstrength = 0;
    float selfstrengthy = 0;
    float selfdirection = 0;  // 1 to the right, -1 to the left; multiplies the knockback
    bool selfElementattach = false;
    Mainbehavier::Element selfelement = Mainbehavier::Element::无;
    Mainbehavier::hitmode selfhm = Mainbehavier::hitmode::q轻击;
    Mainbehavier::AttackType attaktype = Mainbehavier::AttackType::Normal;
    sky::Ref<Mainbehavier> Source;  // none for anonymous hits
    float ElementGaugeUnits = 1;
    std::string ApplicationTag = "Default";
    float ApplicationCooldown = 2.5f;
    int ApplicationHitRule = 3;
    bool BypassApplicationCooldown = false;
    bool IsReactionDamage = false;
    bool IsBlunt = false;
    bool PreserveVerticalMomentum = false;
    bool IsContinuousAttack = false;
    int ReactionDepth = 0;

    void setdata(float dam, float str, float stry, float dier, bool ea, Mainbehavier::hitmode hm,
                 Mainbehavier::Element e, Mainbehavier::AttackType AT);
    void setdata(float dam, float str, float stry, float dier, bool ea, Mainbehavier::hitmode hm,
                 Mainbehavier::Element e);
    void setdata();
    void setFrom(Mainbehavier* From) { Source = From; }
    void setdirection(float direction) { selfdirection = direction; }
    void setdamege(float damege) { selfdamage = damege; }
};
