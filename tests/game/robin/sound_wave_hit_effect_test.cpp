/*
 * Checks the short sprite animation shown where a sound wave hits: how long it runs, how its
 * compact form shortens it and when it removes itself. Effects are spawned with one-texel sprites
 * as frames, so the sprite on the renderer tells which frame is showing. Stepping time then moves
 * the index on until the effect is destroyed, unless a hold is in force.
 */
#include "game/robin/robin_sound_wave_hit_effect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "robin_fx_fixture.h"

namespace {

class HitEffectTest : public RobinFxFixture {
protected:
    std::vector<sky::SpritePtr> MakeFrames(int n) {
        std::vector<sky::SpritePtr> out;
        for (int i = 0; i < n; ++i) out.push_back(RobinOneTexelSprite::Make("frame " + std::to_string(i)));
        return out;
    }
    // As a template copy arrives: the fields are set before it is enabled.
    RobinSoundWaveHitEffect* Spawn(int frames, int burst = 3) {
        sky::SceneObject* o = sky::SceneObject::Create("Hit");
        o->SetActive(false);
        o->AddComponent<sky::SpriteRenderer>();
        auto* hit = o->AddComponent<RobinSoundWaveHitEffect>();
        hit->frames = MakeFrames(frames);
        hit->burstFrameCount = burst;
        o->SetActive(true);
        return hit;
    }
    const sky::SpritePtr& Shown(const RobinSoundWaveHitEffect& hit) const {
        return hit.gameObject()->GetComponent<sky::SpriteRenderer>()->sprite();
    }
};

TEST_F(HitEffectTest, TenFramesPlayForSixtyFourHundredthsAtAnyFrameRate) {
    struct Row {
        float dt;
        int aliveSteps;  // steps still inside 0.64 s
    } rows[] = {{0.02f, 31}, {0.1f, 6}};
    for (const Row& r : rows) {
        RobinSoundWaveHitEffect* hit = Spawn(10);
        // The effect destroys itself, so its end is read through this reference; the plain pointer
        // must not be used after that.
        sky::Ref<RobinSoundWaveHitEffect> ref(hit);
        EXPECT_EQ(Shown(*hit), hit->frames[0]);
        Frames(1, r.dt);
        if (r.dt == 0.1f) {
            EXPECT_EQ(hit->frameIndex, 2) << "two burst frames pass in one step";
            EXPECT_EQ(Shown(*hit), hit->frames[2]);
        }
        // With 0.02 s steps, 31 make 0.62 s and two more pass 0.64. With 0.1 s steps, 6 make 0.6
        // s. In both cases the last frame is showing before the end.
        Frames(r.aliveSteps - 1, r.dt);
        ASSERT_TRUE(ref.Get()) << r.dt;
        EXPECT_EQ(hit->frameIndex, 9) << r.dt;
        Frames(2, r.dt);
        EXPECT_FALSE(ref.Get()) << r.dt;
    }
}

TEST_F(HitEffectTest, CompactStyleKeepsOneToThreeBurstFramesAndTheLastThree) {
    struct Row {
        int frames, burst;
        int keptFrames, keptBurst;
    } rows[] = {
        {6, 0, 6, 0}, {6, 5, 6, 5}, {7, 0, 4, 1}, {7, 1, 4, 1}, {7, 3, 6, 3}, {7, 5, 6, 3},
        {10, 0, 4, 1}, {10, 1, 4, 1}, {10, 3, 6, 3}, {10, 5, 6, 3},
    };
    // Up to six frames are kept as they are. A longer list keeps the burst count, held to 1..3,
    // plus its last three: 10 frames with a burst of 5 give 3 + 3 = 6, and with a burst of 0 give
    // 1 + 3 = 4.
    for (const Row& r : rows) {
        RobinSoundWaveHitEffect* hit = Spawn(r.frames, r.burst);
        hit->transform()->SetLocalScale({2, 2, 1});
        // A copy is needed because the compact style replaces the list.
        const std::vector<sky::SpritePtr> original = hit->frames;
        Frames(1);
        hit->UseCompactNoteStyle(0.5f, 2);
        const std::string what = std::to_string(r.frames) + "/" + std::to_string(r.burst);
        ASSERT_EQ(static_cast<int>(hit->frames.size()), r.keptFrames) << what;
        EXPECT_EQ(hit->burstFrameCount, r.keptBurst) << what;
        // The factor multiplies the scale already there: 2 x 0.5 = 1.
        EXPECT_FLOAT_EQ(hit->transform()->localScale().x, 1) << what;
        EXPECT_FLOAT_EQ(hit->playbackSpeed, 2) << what;
        EXPECT_EQ(hit->frameIndex, 0) << what;
        EXPECT_EQ(Shown(*hit), original[0]) << what;
        EXPECT_EQ(hit->frames.back(), original.back()) << what;
        // The tail follows the burst directly: for 10/1 the new frame 1 is the old frame 7.
        if (r.frames > 6) { EXPECT_EQ(hit->frames[r.keptBurst], original[r.frames - 3]) << what; }
        sky::Destroy(hit->gameObject());
    }
    RobinSoundWaveHitEffect* tiny = Spawn(3);
    tiny->UseCompactNoteStyle(0, -1);  // both held at their minimum
    EXPECT_FLOAT_EQ(tiny->transform()->localScale().x, 0.01f);
    EXPECT_FLOAT_EQ(tiny->playbackSpeed, 0.01f);
}

TEST_F(HitEffectTest, WithoutFramesItGoesOnTheFirstUnpausedFrame) {
    RobinSoundWaveHitEffect* hit = Spawn(0);
    sky::Ref<RobinSoundWaveHitEffect> ref(hit);
    EXPECT_FALSE(Shown(*hit));
    SetHold(Hold::PanelLock);
    // An effect with nothing to show is still held by the lock; it goes with the first free frame.
    Frames(3);
    EXPECT_TRUE(ref.Get());
    SetHold(Hold::None);
    Frames(1);
    EXPECT_FALSE(ref.Get());
}

}  // namespace
