// The hero builder's clips: events that carry a text or two numbers reach the
// hero's components, and a state's clip can carry the name the kit looks up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/heroes/hero_body.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/methods.h"
#include "engine/core/scene.h"

namespace {

class EventProbe final : public sky::Behaviour {
public:
    SKY_COMPONENT(EventProbe)
    SKY_METHODS();
    std::vector<std::string> texts;
    std::vector<sky::Vec2> points;
    void Say(std::string text) { texts.push_back(std::move(text)); }
    void Aim(sky::Vec2 at) { points.push_back(at); }
};
SKY_DEFINE_METHODS(EventProbe, sky::Behaviour, SKY_METHOD(EventProbe, Say), SKY_METHOD(EventProbe, Aim))

TEST(HeroBody, ClipEventsCarryTextsAndVectorsAndClipsKeepTheirOwnNames) {
    sky::Engine engine;
    content::HeroBodyDesc desc;
    desc.name = "ProbeHero";
    content::HeroStateDesc idle;
    idle.name = "Idle";
    idle.loop = true;
    content::HeroStateDesc ult;
    ult.name = "ULT";
    ult.clip = "原装知更鸟大招";
    ult.length = 0.4f;
    ult.events = {content::HeroCallText(0.1f, "Say", "起"), content::HeroCallVector(0.2f, "Aim", {1.5f, -2})};
    desc.states = {idle, ult};
    desc.addKit = [](sky::SceneObject& hero) { hero.AddComponent<EventProbe>(); };
    sky::SceneObject* hero = sky::SceneObject::Create("ProbeHero");
    content::BuildHeroBody(*hero, desc);
    auto* anim = hero->GetComponent<sky::Animator>();
    ASSERT_TRUE(anim);
    EXPECT_FLOAT_EQ(anim->ClipLength("原装知更鸟大招"), 0.4f);
    EXPECT_FLOAT_EQ(anim->ClipLength("ProbeHero.Idle"), 0.5f) << "an unnamed clip is named after hero and state";
    engine.StepFrames(1);
    anim->Play("ULT", 0, 0);
    engine.StepFrames(20);
    auto* probe = hero->GetComponent<EventProbe>();
    EXPECT_EQ(probe->texts, std::vector<std::string>{"起"});
    ASSERT_EQ(probe->points.size(), 1u);
    EXPECT_FLOAT_EQ(probe->points[0].x, 1.5f);
    EXPECT_FLOAT_EQ(probe->points[0].y, -2);
}

}  // namespace
