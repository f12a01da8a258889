// The arena's director: waves of enemies that never run out, and the log of
// the fight (who is on the field, what the heroes play, who falls).
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/prefabs/enemy_builder.h"
#include "content/scenes/arena_scene_parts.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/team/gamemanager.h"

namespace content::arena {

namespace {

// "旅行者(Clone)" reads "旅行者" in the log.
std::string DisplayName(const sky::SceneObject& o) {
    std::string n = o.name();
    const std::string clone = "(Clone)";
    // Compares the tail in bytes and cuts one suffix at most. A name that is nothing but "(Clone)"
    // stays whole, because the size test is strict and the log would otherwise show an empty name.
    if (n.size() > clone.size() && n.compare(n.size() - clone.size(), clone.size(), clone) == 0)
        n.resize(n.size() - clone.size());
    return n;
}

// Runs the waves from two pieces of state: m_alive, the enemies still standing, and m_nextWaveIn,
// the countdown that moves only while m_alive is empty. Spawn fills the list for waves and extra
// enemies alike, and CountFalls empties it.
class ArenaWaves final : public sky::Behaviour {
public:
    SKY_COMPONENT(ArenaWaves)
    std::string enemyTemplate = "TrainingEnemy";
    int maxPerWave = 3;
    float pauseBetweenWaves = 1.5f; // seconds after the last fall

    void FirstFrameStep() override { StartWave(); }
    // Joins the running wave: the next one still waits for every enemy to fall.
    sky::SceneObject* SpawnExtra() {
        sky::SceneObject* source = sky::Templates::Get(enemyTemplate);
        // Index 0 gives the place of a wave's first enemy. Called during the pause between waves,
        // this stops the countdown, since m_alive is no longer empty, and the extra enemy's fall
        // starts the pause again at full length.
        sky::SceneObject* enemy = source ? Spawn(*source, SpawnX(0)) : nullptr;
        if (enemy) sky::Log::Info("Arena: " + DisplayName(*enemy) + " joins wave " + std::to_string(m_wave));
        return enemy;
    }
    void FrameStep() override {
        // Falls are counted first, so the frame that sees the last one already starts the
        // countdown.
        CountFalls();
        if (!m_alive.empty()) return;
        m_nextWaveIn -= sky::Time::DeltaTime();
        if (m_nextWaveIn <= 0) StartWave();
    }

private:
    void CountFalls() {
        auto fallen = [this](const sky::Ref<Enemy>& ref) {
            // An enemy's object may be destroyed before this check sees it dead. Get() then gives
            // null, which counts as a fall, while the pointer from GetEvenIfDestroyed still
            // supplies the name for the log.
            Enemy* e = ref.GetEvenIfDestroyed();
            if (ref.Get() && e->health > 0 && !e->isdead) return false;
            if (e)
                sky::Log::Info("Arena: " + DisplayName(*e->gameObject()) + " falls in wave " +
                               std::to_string(m_wave));
            return true;
        };
        size_t before = m_alive.size();
        m_alive.erase(std::remove_if(m_alive.begin(), m_alive.end(), fallen), m_alive.end());
        // The pause is set only on the step from some enemies to none. Setting it whenever the
        // list is empty would refill the countdown each frame, and the next wave would not come.
        if (before > 0 && m_alive.empty()) m_nextWaveIn = pauseBetweenWaves;
    }

    // Each wave one more enemy, up to maxPerWave.
    void StartWave() {
        sky::SceneObject* source = sky::Templates::Get(enemyTemplate);
        if (!source) {
            sky::Log::ErrorOnce("arena-enemy",
                                "Arena: no enemy template named " + enemyTemplate + "; no waves come");
            // Keeps FrameStep from retrying each frame. At this size a float's steps are 64 apart,
            // so taking off a frame's time leaves the value unchanged.
            m_nextWaveIn = 1e9f;
            return;
        }
        ++m_wave;
        // With maxPerWave 3, waves 1 to 4 bring 1, 2, 3 and 3 enemies. The inner max keeps the
        // upper bound at 1 or more, as std::clamp needs a range that is not reversed.
        int count = std::clamp(m_wave, 1, std::max(maxPerWave, 1));
        for (int i = 0; i < count; ++i)
            Spawn(*source, SpawnX(i));
        sky::Log::Info("Arena: wave " + std::to_string(m_wave) + " begins with " + std::to_string(count) +
                       (count == 1 ? " enemy" : " enemies"));
    }

    // Enemies enter in front of the hero on the field, or behind it when the
    // wall is too close in front.
    float SpawnX(int i) const {
        // Used when there is no manager or no hero on the field: the start position, facing right.
        float heroX = kHeroStart.x, facing = 1;
        if (gamemanager* m = gamemanager::instance.Get())
            if (sky::SceneObject* p = m->player.Get()) {
                heroX = p->transform()->position().x;
                if (auto* body = p->GetComponent<Mainbehavier>(); body && body->direction < 0) facing = -1;
            }
        constexpr float kFirst = 5, kStep = 2.5f, kMargin = 2;
        // Only the first place decides the side. A hero at 12 facing right would put it at 17,
        // past the limit of 16, so the wave enters at 7, 4.5 and 2 instead. At 8 the side holds,
        // with places 13, 15.5 and 18, the last clamped to 16.
        if (std::fabs(heroX + facing * kFirst) > kHalfWidth - kMargin) facing = -facing;
        const float x = heroX + facing * (kFirst + kStep * static_cast<float>(i));
        return std::clamp(x, -kHalfWidth + kMargin, kHalfWidth - kMargin);
    }

    sky::SceneObject* Spawn(const sky::SceneObject& source, float x) {
        sky::SceneObject* o = sky::Instantiate(source, sky::Vec3{x, kGroundTop + 1.5f, 0});
        auto* enemy = o ? o->GetComponent<Enemy>() : nullptr;
        if (!enemy) return nullptr;
        // The number runs on across waves, so each counted enemy has its own name in the log.
        o->SetName("敌人" + std::to_string(++m_spawned));
        DressFightEnemy(*enemy);
        // From here on the wave cannot end until this enemy falls.
        m_alive.push_back(enemy);
        return o;
    }

    std::vector<sky::Ref<Enemy>> m_alive;
    int m_wave = 0;
    int m_spawned = 0;
    float m_nextWaveIn = 0;
};

// Writes the fight to the log: each hero taking the field, each hero falling
// and the team's defeat; and, as debug lines, each animator state the hero on
// the field enters (a benched hero's parked states would only bury them).
class ArenaChronicle final : public sky::Behaviour {
public:
    SKY_COMPONENT(ArenaChronicle)

    void FrameStep() override {
        gamemanager* m = gamemanager::instance.Get();
        if (!m) return;
        sky::SceneObject* onField = m->player.Get();
        // Logs on a change of hero only; a hero who returns after a switch is logged again.
        if (onField && onField->GetInstanceID() != m_onField) {
            m_onField = onField->GetInstanceID();
            sky::Log::Info("Arena: " + DisplayName(*onField) + " takes the field");
        }
        if (onField) NoteState(*onField);
        NoteFalls(*m);
    }

private:
    void NoteFalls(const gamemanager& m) {
        for (const auto& member : m.Team) {
            sky::SceneObject* o = member.Get();
            auto* body = o ? o->GetComponent<Mainbehavier>() : nullptr;
            const bool fallen = body && body->HasFallen();
            // insert reports false for an id already in the set, so a fallen member is logged once
            // and not on each later frame.
            if (!fallen || !m_fallen.insert(o->GetInstanceID()).second) continue;
            sky::Log::Info("Arena: " + DisplayName(*o) + " falls");
        }
        // Checked after the members, so the last hero's fall stands in the log before the defeat.
        if (!m_defeated && gamemanager::IsTeamDefeated()) {
            m_defeated = true;
            sky::Log::Info("Arena: the whole team has fallen");
        }
    }

    void NoteState(sky::SceneObject& member) {
        auto* anim = member.GetComponent<sky::Animator>();
        const auto& controller = anim ? anim->runtimeAnimatorController() : nullptr;
        if (!controller || controller->layers.empty()) return;
        int hash = anim->GetCurrentAnimatorStateInfo(0).shortNameHash;
        // One remembered state per hero, so switching away and back does not repeat a line if the
        // state is the same. A new entry starts at 0.
        int& last = m_states[member.GetInstanceID()];
        if (hash == last) return;
        // Stored before the lookups below, so a state that cannot be named, or a log level that
        // hides debug lines, costs the search once per change and not once per frame.
        last = hash;
        int index = controller->layers[0].FindState(hash);
        if (index < 0) return;
        if (!sky::Log::Shows(sky::LogLevel::Debug)) return;
        sky::Log::Debug("Arena: " + DisplayName(member) + " plays " +
                       controller->layers[0].states[static_cast<size_t>(index)].name);
    }

    int m_onField = 0;
    std::unordered_map<int, int> m_states;
    std::unordered_set<int> m_fallen;
    bool m_defeated = false;
};

} // namespace

void AddWaves(sky::SceneObject& host) {
    host.AddComponent<ArenaWaves>();
}
void AddChronicle(sky::SceneObject& host) {
    host.AddComponent<ArenaChronicle>();
}
sky::SceneObject* SpawnWaveEnemy() {
    ArenaWaves* waves = sky::Engine::Current().FindObjectOfType<ArenaWaves>();
    return waves ? waves->SpawnExtra() : nullptr;
}

} // namespace content::arena
