#pragma once
// A hero (旅行者) on the field over ground, a game manager with its team, and
// the Robin links installed after the services' reset: the scene the birds,
// the intro pause and the skill kit are tried in, stepped at 0.02 s.
#include <string>

#include "content/heroes/traveler_content.h"
#include "game/robin/robin_links.h"
#include "tests/game/heroes/hero_test_fixture.h"

class RobinTeamFixture : public HeroTestFixture {
protected:
    static constexpr float kStepSeconds = 0.02f;

    RobinTeamFixture() : HeroTestFixture(kStepSeconds) {}

    void SetUp() override {
        static bool registered = false;
        if (!registered) content::RegisterTravelerContent();
        registered = true;
        ResetServices();
        InstallRobinLinks();
        MakeGround(-1.5f, 200);
        MakeManager(content::kTravelerTemplate);
        ASSERT_NO_FATAL_FAILURE(TakeTheField());
        body->MaxHealth = body->health = 1000;
        Frames(10);
    }
    float HeroX() const { return hero->transform()->position().x; }
};
