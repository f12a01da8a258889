// The four self-timed effects stand still under the menu pause and behind an
// open panel, and run at the time scale otherwise.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/robin/robin_note_flight_effects.h"
#include "game/robin/robin_sound_wave_hit_effect.h"
#include "game/robin/robin_summon_effect.h"
#include "game/robin/robin_water_score_pulse.h"
#include "robin_fx_fixture.h"

namespace {

// One effect: spawns it and reads its clock.
struct Timed {
    const char* name;
    // Spawning is separate from listing so that a test can set its hold or time scale first. The
    // returned function reads the effect's clock through a Ref and gives -1 once the effect is
    // gone, which no expected value matches.
    std::function<std::function<float()>(RobinFxFixture&)> spawn;
};

class EffectHoldsTest : public RobinFxFixture {
protected:
    template <class T>
    static T* Newest() {
        // Keeps the last object the search yields, or null if there is none. It is used right
        // after a Play call whose effect has to be looked up.
        T* found = nullptr;
        for (T* e : sky::FindObjectsOfType<T>()) found = e;
        return found;
    }
    std::vector<Timed> Effects() {
        return {
            {"note flight",
             [this](RobinFxFixture&) {
                 sky::SpriteRenderer* note = Sprite("Note", {0, 0, 0});
                 auto* fx = sky::SceneObject::Create("fx")->AddComponent<RobinNoteFlightEffects>();
                 fx->Begin(note, {1, 0}, sky::Color::White(), sky::Color::White(), 0.1f, 0.5f, 0.1f,
                           sky::Color::White(), sky::Color::White(), 0.1f, 0.5f);
                 sky::Ref<RobinNoteFlightEffects> ref(fx);
                 return std::function<float()>([ref] { return ref ? ref->age : -1; });
             }},
            {"hit effect",
             [](RobinFxFixture&) {
                 sky::SceneObject* o = sky::SceneObject::Create("Hit");
                 // The object stays inactive while its frames and durations are filled in, so the
                 // effect first becomes active with its data complete.
                 o->SetActive(false);
                 o->AddComponent<sky::SpriteRenderer>();
                 auto* hit = o->AddComponent<RobinSoundWaveHitEffect>();
                 hit->frames = {RobinOneTexelSprite::Make("a"), RobinOneTexelSprite::Make("b")};
                 // One second per frame keeps the effect alive well past the 0.2 s these tests
                 // run.
                 hit->burstFrameDuration = hit->fadeFrameDuration = 1;
                 o->SetActive(true);
                 sky::Ref<RobinSoundWaveHitEffect> ref(hit);
                 return std::function<float()>([ref] { return ref ? ref->elapsed : -1; });
             }},
            {"summon",
             [](RobinFxFixture&) {
                 RobinSummonEffect::Play({0, 0, 0}, nullptr, 1, false, nullptr);
                 sky::Ref<RobinSummonEffect> ref(Newest<RobinSummonEffect>());
                 return std::function<float()>([ref] { return ref ? ref->age : -1; });
             }},
            {"water pulse",
             [](RobinFxFixture&) {
                 RobinWaterScorePulse::Play({0, 0, 0}, nullptr, 2);
                 sky::Ref<RobinWaterScorePulse> ref(Newest<RobinWaterScorePulse>());
                 return std::function<float()>([ref] { return ref ? ref->age : -1; });
             }},
        };
    }
};

TEST_F(EffectHoldsTest, NothingAdvancesUnderThePauseOrThePanelLock) {
    for (Hold h : {Hold::MenuPause, Hold::PanelLock}) {
        for (const Timed& e : Effects()) {
            // The hold is set before the spawn, so even the effect's first frame falls under it.
            SetHold(h);
            const std::function<float()> clock = e.spawn(*this);
            Frames(10);
            EXPECT_FLOAT_EQ(clock(), 0) << e.name << " under " << Name(h);
            SetHold(Hold::None);
            Frames(1);
            // Exactly one frame's worth of time: the ten held frames are not caught up after the
            // release.
            EXPECT_NEAR(clock(), 0.02f, 1e-5f) << e.name << " after " << Name(h);
        }
    }
}

TEST_F(EffectHoldsTest, SlowMotionSlowsEveryClock) {
    sky::Time::SetTimeScale(0.2f);
    for (const Timed& e : Effects()) {
        const std::function<float()> clock = e.spawn(*this);
        Frames(10);
        // Ten frames of 0.02 s at a scale of 0.2 make 0.04 s. A clock on unscaled time would read
        // 0.2 s and fail.
        EXPECT_NEAR(clock(), 10 * 0.02f * 0.2f, 1e-4f) << e.name;
    }
    // The time scale is set through a static call and not through the fixture, so the test puts it
    // back itself.
    sky::Time::SetTimeScale(1);
}

TEST_F(EffectHoldsTest, APulseSpawnedBehindAPanelKeepsItsFirstFrame) {
    SetHold(Hold::PanelLock);
    RobinWaterScorePulse::Play({0, 0, 0}, nullptr, 3);
    RobinWaterScorePulse* pulse = Newest<RobinWaterScorePulse>();
    // A copy of the vertices, not a reference, because the pulse's mesh changes as it grows and
    // the comparison needs the state at the spawn.
    const std::vector<sky::Vec3> first = pulse->mesh->vertices;
    Frames(20);
    EXPECT_EQ(pulse->mesh->vertices, first);
    SetHold(Hold::None);
    // One free frame is enough to change the mesh, which shows that the equality above came from
    // the hold and not from a pulse that had stopped growing.
    Frames(1);
    EXPECT_NE(pulse->mesh->vertices, first);  // growing again
}

}  // namespace
