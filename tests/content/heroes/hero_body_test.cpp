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
#include "game/team/older/player_main_code.h"

namespace {

// Stands in for a hero's kit and keeps each call in order, with one method for each kind of
// argument an event can carry here: a text, a pair of numbers and a single number.
class EventProbe final : public sky::Behaviour {
public:
    SKY_COMPONENT(EventProbe)
    SKY_METHODS();
    std::vector<std::string> texts;
    std::vector<sky::Vec2> points;
    std::vector<float> percents;
    void Say(std::string text) { texts.push_back(std::move(text)); }
    void Aim(sky::Vec2 at) { points.push_back(at); }
    void SwingPercent(float percent) { percents.push_back(percent); }
};
// Events find their receiver by these names, so a method left out of this table would not be
// called by a clip.
SKY_DEFINE_METHODS(EventProbe, sky::Behaviour, SKY_METHOD(EventProbe, Say), SKY_METHOD(EventProbe, Aim),
                   SKY_METHOD(EventProbe, SwingPercent))

TEST(HeroBody, ClipEventsCarryTextsAndVectorsAndClipsKeepTheirOwnNames) {
    sky::Engine engine;
    content::HeroBodyDesc desc;
    desc.name = "ProbeHero";
    content::HeroStateDesc idle;
    idle.name = "Idle";
    idle.loop = true;
    content::HeroStateDesc ult;
    ult.name = "ULT";
    // The state keeps the name ULT, which Play uses below, while the clip is looked up under this
    // other name by ClipLength.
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
    // 20 frames are about 0.33 s: past the events at 0.1 s and 0.2 s, but short of the clip's end
    // at 0.4 s, so each has fired once.
    engine.StepFrames(20);
    auto* probe = hero->GetComponent<EventProbe>();
    EXPECT_EQ(probe->texts, std::vector<std::string>{"起"});
    ASSERT_EQ(probe->points.size(), 1u);
    EXPECT_FLOAT_EQ(probe->points[0].x, 1.5f);
    EXPECT_FLOAT_EQ(probe->points[0].y, -2);
}

// A swing's numbers, keyed at time 0, reach the combatant whichever body it
// is (here the older one) and every other component that takes the event; a
// restarted state keys them again; a state left before its event keys nothing.
TEST(HeroBody, SwingNumbersKeyedAtTheStartOfAStateReachTheBody) {
    sky::Engine engine;
    content::HeroBodyDesc desc;
    desc.name = "SwingHero";
    desc.body = content::HeroBodyKind::Older;
    content::HeroStateDesc idle{"Idle", 0.5f, true};
    // The checks below show where the numbers land: 150 in ATKpercent, 12 in strength, 5 in
    // strengthy, the true as the heavy hit mode and 1 in cameraeffect.
    content::HeroStateDesc swing{"Swing", 0.5f, false, content::HeroPose::Attack,
                                 content::SwingNumberEvents(150, 12, 5, true, 1)};
    content::HeroStateDesc late{"Late", 0.5f, false, content::HeroPose::Attack,
                                {content::HeroCallFloat(0.3f, content::kSwingPercentEvent, 300)}};
    desc.states = {idle, swing, late};
    desc.addKit = [](sky::SceneObject& hero) {
        hero.AddComponent<content::HeroSwingTuning>();
        // A second receiver of the percent event beside the body, which shows that the first one
        // to take it does not use it up.
        hero.AddComponent<EventProbe>();
    };
    sky::SceneObject* hero = sky::SceneObject::Create("SwingHero");
    content::BuildHeroBody(*hero, desc);
    auto* body = hero->GetComponent<玩家主要代码>();
    auto* anim = hero->GetComponent<sky::Animator>();
    auto* probe = hero->GetComponent<EventProbe>();
    ASSERT_TRUE(body && anim && probe);
    engine.StepFrames(2);
    for (int restart = 0; restart < 2; ++restart) {
        // Values left from the first pass would satisfy the number checks of the second, so they
        // are overwritten before each restart.
        body->ATKpercent = 100;
        body->strength = body->strengthy = body->cameraeffect = 0;
        // On the second pass Swing was the last state played, and the start time of 0 sends it
        // back to its beginning, where the events are keyed.
        anim->Play("Swing", 0, 0);
        engine.StepFrames(2);
        EXPECT_FLOAT_EQ(body->ATKpercent, 150) << restart;
        EXPECT_FLOAT_EQ(body->strength, 12);
        EXPECT_FLOAT_EQ(body->strengthy, 5);
        EXPECT_FLOAT_EQ(body->cameraeffect, 1);
        EXPECT_EQ(body->selfhitmode, Mainbehavier::hitmode::z重击);
    }
    // Exactly one entry for each of the two starts: two frames were stepped each time, and the
    // event did not repeat on the later one.
    EXPECT_EQ(probe->percents, (std::vector<float>{150, 150}));
    anim->Play("Late", 0, 0);
    engine.StepFrames(6);  // 0.1 s of its 0.3 s
    anim->Play("Idle", 0, 0);
    // Half a second more takes the clock well past the 0.3 s mark, so an event still pending from
    // Late would have set 300 and added a third entry by now.
    engine.StepFrames(30);
    EXPECT_FLOAT_EQ(body->ATKpercent, 150);
    EXPECT_EQ(probe->percents.size(), 2u);
}

}  // namespace
