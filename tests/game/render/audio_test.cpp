/*
 * Plays short generated tones through the game's audio components and checks the resulting voices,
 * pitches, volumes, gates and warnings. AudioTest sets up the shared scene and adds a
 * SoundManager, whose sfxSource supplies the volume and mute that the voice pool copies. Swing and
 * hurt audio both play through such a pool, so their tests read its voices to see what was heard.
 * HurtAudioTest goes one step further and drives the sounds from a fighter's damage event. The
 * remaining tests cover the two managers: which instance is current, how music starts and stops,
 * and how the master volume is stored.
 */
#include <string>

#include "engine/audio/audio_module.h"
#include "game/combat/mainbehavier.h"
#include "game/render/audio_manager.h"
#include "game/render/miliastra_audio_playback.h"
#include "game/render/miliastra_hurt_audio.h"
#include "game/render/miliastra_swing_audio.h"
#include "game/render/sound_manager.h"
#include "game/team/game_save_prefs.h"
#include "presentation_fixture.h"

namespace {

// Clips are told apart by the returned pointer, not by name, so several tones may share one name.
// The length decides whether a voice is still busy when the next sound starts.
sky::AudioClipPtr Tone(const std::string& name, float seconds) {
    sky::ToneSettings t;
    t.seconds = seconds;
    return sky::AudioClip::CreateTone(name, t);
}

class AudioTest : public PresentationFixture {
protected:
    SoundManager* sound = nullptr;
    // The base SetUp has to run first, since the SoundManager is created in the scene it prepares.
    void SetUp() override {
        PresentationFixture::SetUp();
        sound = sky::SceneObject::Create("Sound")->AddComponent<SoundManager>();
    }
};

TEST_F(AudioTest, PoolGrowsToEightThenReusesVoicesInTurn) {
    auto* pool = sky::SceneObject::Create("Hero")->AddComponent<MiliastraAudioPlayback>();
    // Five-second tones keep all the earlier voices busy, so each Play has to add a voice until
    // there are eight.
    for (int i = 0; i < 8; ++i) pool->Play(Tone("v" + std::to_string(i), 5), 1, 1);
    ASSERT_EQ(pool->voices.size(), 8u);
    sky::AudioClipPtr ninth = Tone("ninth", 5), tenth = Tone("tenth", 5);
    // With eight busy voices, Play takes over voices[oldest] and advances the index: the ninth
    // clip lands on voice 0, the tenth on voice 1, and oldest ends at 2.
    pool->Play(ninth, 1, 1);
    pool->Play(tenth, 1, 1);
    EXPECT_EQ(pool->voices.size(), 8u);
    EXPECT_EQ(pool->voices[0]->clip, ninth);
    EXPECT_EQ(pool->voices[1]->clip, tenth);
    EXPECT_EQ(pool->oldest, 2);
}

TEST_F(AudioTest, AFinishedVoiceIsReusedFirst) {
    auto* pool = sky::SceneObject::Create("Hero")->AddComponent<MiliastraAudioPlayback>();
    for (int i = 0; i < 8; ++i) pool->Play(Tone("v", i == 5 ? 0.05f : 5.0f), 1, 1);
    Frames(10);  // voice 5 has ended
    sky::AudioClipPtr next = Tone("next", 1);
    pool->Play(next, 1, 1);
    EXPECT_EQ(pool->voices[5]->clip, next);
    // Taking a finished voice does not advance the turn, so the next takeover of a busy voice
    // would still begin at voice 0.
    EXPECT_EQ(pool->oldest, 0);
}

TEST_F(AudioTest, PoolPitchIsClampedAndRoutingCopiesTheEffectChannel) {
    auto* pool = sky::SceneObject::Create("Hero")->AddComponent<MiliastraAudioPlayback>();
    sound->sfxSource->volume = 0.5f;
    // The voice volume is the requested volume times the channel's: 0.8 * 0.5 = 0.4. Pitch is kept
    // within 0.5 to 2, so 3 becomes 2 here and 0.2 becomes 0.5 below.
    pool->Play(Tone("a", 1), 0.8f, 3);
    EXPECT_FLOAT_EQ(pool->voices[0]->pitch, 2.0f);
    EXPECT_FLOAT_EQ(pool->voices[0]->volume, 0.4f);
    // Mute is changed between the two plays to show that routing is read at each Play. The first
    // tone still runs, so the second gets voice 1.
    sound->sfxSource->mute = true;
    pool->Play(Tone("b", 1), 1, 0.2f);
    EXPECT_FLOAT_EQ(pool->voices[1]->pitch, 0.5f);
    EXPECT_TRUE(pool->voices[1]->mute);
}

TEST_F(AudioTest, SwingPicksHeavyClipsForHeavyAndAbilityOnly) {
    auto* swing = sky::SceneObject::Create("Hero")->AddComponent<MiliastraSwingAudio>();
    sky::AudioClipPtr heavy = Tone("heavy", 1), normal = Tone("normal", 1);
    swing->heavySwings = {heavy};
    swing->normalSwings = {normal};
    struct Case {
        Audio::Type type;
        sky::AudioClipPtr expected;
    };
    for (const Case& c : {Case{Audio::Type::heavyattack, heavy}, Case{Audio::Type::ability, heavy},
                          Case{Audio::Type::attack, normal}, Case{Audio::Type::skill, normal},
                          Case{Audio::Type::hited, normal}, Case{Audio::Type::sword, normal}}) {
        ASSERT_TRUE(swing->PlaySwing(c.type, 1));
        MiliastraAudioPlayback* pool = swing->playback.Get();
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->voices.back()->clip, c.expected) << static_cast<int>(c.type);
        // Freeing the voice lets the next case reuse it, so back() stays the voice that was just
        // played.
        for (auto& v : pool->voices) v->Stop();
    }
}

TEST_F(AudioTest, SwingWithoutClipsReturnsFalse) {
    auto* swing = sky::SceneObject::Create("Hero")->AddComponent<MiliastraSwingAudio>();
    EXPECT_FALSE(swing->PlaySwing(Audio::Type::attack, 1));
    // A list holding just a null clip counts the same as an empty one.
    swing->normalSwings = {nullptr};
    EXPECT_FALSE(swing->PlaySwing(Audio::Type::attack, 1));
}

class HurtAudioTest : public AudioTest {
protected:
    Mainbehavier* actor = nullptr;
    MiliastraHurtAudio* hurt = nullptr;
    void SetUp() override {
        AudioTest::SetUp();
        sky::SceneObject* o = sky::SceneObject::Create("Fighter");
        actor = o->AddComponent<Mainbehavier>();
        // The tests never connect the two components themselves, yet damage raised on the actor
        // reaches this one.
        hurt = o->AddComponent<MiliastraHurtAudio>();
        hurt->impacts = {Tone("i0", 0.05f), Tone("i1", 0.05f)};
        // Equal ends leave no spread, so the pitch is exactly 1.
        hurt->pitchRange = {1, 1};
    }
    // Counts voices created, not sounds played: a reused voice does not raise it. Repeated impacts
    // are therefore measured with impactIndex.
    int ImpactsPlayed() const { return static_cast<int>(hurt->playback->voices.size()); }
};

TEST_F(HurtAudioTest, ImpactsAreGatedFor80Milliseconds) {
    struct Case {
        float gap;
        int impacts;
    };
    // A second hit after 0.05 s falls inside the 0.08 s gate and is dropped; after 0.1 s it is
    // heard.
    for (Case c : {Case{0.05f, 1}, Case{0.1f, 2}}) {
        hurt->nextImpact = 0;
        for (auto& v : hurt->playback->voices) v->Stop();
        // The index carries over between cases and is not wrapped at the two clips, so the second
        // case runs from 1 to 3 and the difference is what counts.
        int before = hurt->impactIndex;
        actor->HealthDamageTaken.Raise(5);
        Frame(c.gap);
        actor->HealthDamageTaken.Raise(5);
        EXPECT_EQ(hurt->impactIndex - before, c.impacts) << "gap " << c.gap;
        Frame(0.2f);
    }
}

TEST_F(HurtAudioTest, ZeroDamagePlaysNothing) {
    hurt->OnDamage(0);
    EXPECT_EQ(hurt->impactIndex, 0);
    EXPECT_EQ(ImpactsPlayed(), 0);
}

TEST_F(HurtAudioTest, VoiceGateIsAtLeastAQuarterSecondOrTheClipOverPitch) {
    struct Case {
        float clipSeconds, pitch, gate;
    };
    // The gate is the larger of 0.25 s and length / pitch: 0.1 s gives 0.25, while 1.2 / 1.04
    // gives about 1.154.
    for (Case c : {Case{0.1f, 1, 0.25f}, Case{1.2f, 1.04f, 1.2f / 1.04f}}) {
        hurt->hurtVoices = {Tone("voice", c.clipSeconds)};
        hurt->pitchRange = {c.pitch, c.pitch};
        // Without this reset the second case would start inside the gate left by the first and
        // play no voice.
        hurt->nextVoice = 0;
        // The gate runs on real time, so the tolerance below has to cover the moment between this
        // reading and the one in OnDamage.
        double now = sky::Time::RealTimeSinceStartup();
        hurt->OnDamage(3);
        EXPECT_NEAR(hurt->nextVoice - now, c.gate, 0.01) << c.clipSeconds;
        EXPECT_FLOAT_EQ(hurt->voiceSource->pitch, c.pitch);
    }
}

TEST_F(AudioTest, SfxRestoresPitchAndNullClipsDoNothing) {
    sound->sfxSource->pitch = 1.1f;
    // The pitch of 1.5 applies to this shot alone; the source's own 1.1 must be back when the call
    // returns.
    sound->PlaySFX(Tone("hit", 1), 0.5f, 1.5f);
    EXPECT_FLOAT_EQ(sound->sfxSource->pitch, 1.1f);
    EXPECT_EQ(sound->sfxSource->oneShotCount(), 1);
    sound->PlaySFX(nullptr);
    sound->PlaySFX(nullptr, 1, 1);
    EXPECT_EQ(sound->sfxSource->oneShotCount(), 1);
}

TEST_F(AudioTest, NewestSoundManagerTakesOverAndSoundsPlayDuringThePause) {
    manager->gameStatus = true;
    // Scaled time stands still from here on, yet the effect must start and keep playing.
    sky::Time::SetTimeScale(0);
    SoundManager* newer = sky::SceneObject::Create("Sound2")->AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), newer);
    // The older manager loses the Instance role but its object stays active.
    EXPECT_TRUE(sound->gameObject()->activeInHierarchy());
    newer->PlaySFX(Tone("hit", 1));
    Frames(3);
    EXPECT_TRUE(newer->sfxSource->isPlaying());
}

TEST_F(AudioTest, BgmSourceMadeOnFirstRequestAndSameClipRestarts) {
    // A null clip still creates the source but starts nothing.
    sound->PlayBGM(nullptr, true);
    ASSERT_TRUE(sound->bgmSource);
    EXPECT_FALSE(sound->bgmSource->isPlaying());
    sky::AudioClipPtr music = Tone("music", 5);
    sound->PlayBGM(music, true);
    Frames(10);
    EXPECT_GT(sound->bgmSource->time(), 0.1f);
    // Asking for the clip that is already playing rewinds it to 0 instead of letting it run on.
    sound->PlayBGM(music, true);
    EXPECT_FLOAT_EQ(sound->bgmSource->time(), 0.0f);
    sound->StopBGM();
    EXPECT_FALSE(sound->bgmSource->isPlaying());
    EXPECT_EQ(sound->bgmSource->clip, music);
}

TEST_F(AudioTest, MissingSoundManagerWarnsOnce) {
    sky::Destroy(sound->gameObject());
    // Destruction takes effect with the frame; from then on the fixture's sound pointer must not
    // be used.
    Frame();
    EXPECT_EQ(SoundManager::InstanceOrWarn("Test"), nullptr);
    EXPECT_EQ(SoundManager::InstanceOrWarn("Test"), nullptr);
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 1);
}

TEST_F(AudioTest, MasterVolumeIsClampedStoredAndAppliedByTheNextManager) {
    AudioManager::SetMasterVolume(1.7f, false);
    EXPECT_FLOAT_EQ(sky::AudioListener::volume(), 1.0f);
    // The fallback of -1 would show up if nothing had been stored, so 1 proves that the clamped
    // value was written.
    EXPECT_FLOAT_EQ(GameSavePrefs::GetFloat(AudioManager::MasterVolumePrefsKey, -1), 1.0f);
    AudioManager::SetMasterVolume(0.25f, false);
    // Moves the listener away from 0.25, so that value can only return through the new manager
    // reading the stored volume.
    sky::AudioListener::SetVolume(1);
    sky::SceneObject::Create("Music")->AddComponent<AudioManager>();
    EXPECT_FLOAT_EQ(sky::AudioListener::volume(), 0.25f);
    // Writes past SetMasterVolume and its clamp, which shows that a manager also clamps what it
    // loads.
    GameSavePrefs::SetFloat(AudioManager::MasterVolumePrefsKey, -3);
    sky::SceneObject::Create("Music2")->AddComponent<AudioManager>();
    EXPECT_FLOAT_EQ(sky::AudioListener::volume(), 0.0f);
}

TEST_F(AudioTest, PlayMusicOutOfRangeWarnsAndPlaysNothing) {
    sky::SceneObject* o = sky::SceneObject::Create("Music");
    sky::AudioSource* source = o->AddComponent<sky::AudioSource>();
    AudioManager* music = o->AddComponent<AudioManager>();
    music->sounds.push_back({"boss", Tone("boss", 2), 0.7f, 1.1f, nullptr, Audio::Type::attack});
    // With one sound in the list, -1 and 1 are the nearest invalid indices. Both warn, so this
    // warning is not limited to once.
    for (int bad : {-1, 1}) music->PlayMusic(bad);
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 2);
    EXPECT_EQ(source->oneShotCount(), 0);
    music->PlayMusic(0);
    EXPECT_EQ(source->oneShotCount(), 1);
    EXPECT_FLOAT_EQ(source->volume, 0.7f);
}

}  // namespace

namespace {
// AudioTest adds a SoundManager but no AudioManager, so the static call has no instance to play
// through.
TEST_F(AudioTest, MusicWithoutAManagerWarnsAndPlaysNothing) {
    AudioManager::PlayInstanceMusic(0);
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 1);
}
}  // namespace
