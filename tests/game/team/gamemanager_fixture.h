#pragma once
// A game manager past its first frame, and hero members placed straight into
// its slots: each records the cool-down advances it is given.
#include <vector>

#include "engine/core/time.h"
#include "game/stages/hero_manager.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scenes_manager.h"
#include "game/team/parry_property.h"
#include "game/team/team_interfaces.h"
#include "team_fixture.h"

class RecordingHero : public HeroBody {
    SKY_COMPONENT(RecordingHero)

public:
    std::vector<float> cdAdjusts;
    int idles = 0;
    void cdadjust(float time) override { cdAdjusts.push_back(time); }
    void returntoIdle() override { ++idles; }
};

class BackgroundFlag : public sky::Behaviour, public IBackgroundPerformer {
    SKY_COMPONENT(BackgroundFlag)

public:
    bool active = false;
    int exits = 0;
    bool IsBackgroundActive() const override { return active; }
    void ExitBackground() override {
        active = false;
        ++exits;
    }
};

class ManagerFixture : public TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        gamemanager::ResetPlayModeState();
        ParryProperty::ClearParryProperty();
        PlayerDataManager::ResetInstance();
        ScenesManager::ResetInstance();
        SceneLoading::ResetInstance();
        MakeManager();
        engine.Tick(0);  // the first frame: an empty team is built
    }
    void TearDown() override {
        ParryProperty::ClearParryProperty();
        gamemanager::ResetPlayModeState();
        TeamFixture::TearDown();
    }

    // A living, initialised member in slot n (1-based), benched and inactive.
    RecordingHero* Member(int n, float health = 100) {
        sky::SceneObject* o = sky::SceneObject::Create("Member" + std::to_string(n));
        o->SetTag("Player");
        auto* h = o->AddComponent<RecordingHero>();
        h->team = Mainbehavier::Team::Player;
        h->MaxHealth = 100;
        h->health = health;
        h->Initialized = 1;
        if (manager->Team.size() < static_cast<size_t>(n)) manager->Team.resize(static_cast<size_t>(n));
        manager->Team[static_cast<size_t>(n - 1)] = o;
        manager->characterdatas.resize(manager->Team.size());
        o->SetActive(false);
        return h;
    }
    // Puts slot n on the field the way a new game leaves it.
    void OnField(int n) {
        sky::SceneObject* o = manager->Team[static_cast<size_t>(n - 1)].Get();
        o->SetActive(true);
        manager->player = o;
        manager->characterindex = n;
        manager->changecharacterable = true;
    }
};
