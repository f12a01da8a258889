#pragma once
// The kit stage with the cryo gunner on the field (a second copy of her waits
// on the bench), driven by injected keys, with the waits her tests share.
#include <string>

#include "content/heroes/sandrone_content.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "game/heroes/himeko/laser.h"
#include "game/heroes/himeko/normal_bullet.h"
#include "game/heroes/sandrone/sandrone.h"
#include "tests/game/heroes/kit_stage_fixture.h"

class SandroneFixture : public KitStageFixture {
protected:
    桑多涅* kit = nullptr;

    void SetUp() override {
        static bool registered = false;
        if (!registered) content::RegisterSandroneContent();
        registered = true;
        ASSERT_NO_FATAL_FAILURE(BuildKitStage(content::kSandroneTemplate, 2));
        kit = hero->GetComponent<桑多涅>();
        ASSERT_NE(kit, nullptr);
    }

    // The hero's upgrade level, as the upgrade shop would have bought it.
    void Upgrade(int level) { body->Level = level; }
    // Holds Attack until the gatling fires; run under ASSERT_NO_FATAL_FAILURE.
    void StartGatling() {
        Key(Action::Attack, true);
        ASSERT_GE(FramesUntil(State::SpecialAttack, 60), 0);
    }
    // Out to the bench hero, past the switch cool-down.
    void SwitchOut() {
        Seconds(0.6f);
        manager->adjustplayer(2);
    }
    sky::SceneObject* Bench() const { return manager->Team[1].Get(); }
    template <class T>
    int Count() const {
        return static_cast<int>(sky::FindObjectsOfType<T>().size());
    }
    // Lines of the log that hold the text.
    int LogLines(const std::string& text) const {
        int n = 0;
        for (const sky::LogLine& l : log.Lines()) n += l.text.find(text) != std::string::npos;
        return n;
    }
};
