/*
 * Puts the state of play into the run report through one component on the HUD. While enabled, the
 * component keeps a writer registered, and on each frame step it counts changes of the field hero.
 * When the report calls the writer, the other values are read at that moment; the switch count is
 * the one figure gathered over time.
 */
#include "content/ui/hud_report.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/run_report.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "game/combat/battle_damage_statistics.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/gamemanager.h"

namespace content {
namespace {

const char* PlatformName() {
    if (sky::Input::IsPhone()) return "phone";
    if (sky::Input::IsConsole()) return "console";
    return "desktop";
}

// Cuts one trailing "(Clone)": "Hero(Clone)" has 11 characters, loses 7 and becomes "Hero". A name
// that is nothing but the suffix stays whole, since it has to be longer than the suffix.
std::string HeroName(const sky::SceneObject& hero) {
    std::string name = hero.name();
    const std::string clone = "(Clone)";
    if (name.size() > clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
        name.resize(name.size() - clone.size());
    return name;
}

double Tenths(double v) { return std::round(v * 10) / 10; }

class HudReport final : public sky::Behaviour {
public:
    SKY_COMPONENT(HudReport)

    void EnabledStep() override {
        sky::Ref<HudReport> self = this;
        // The id doubles as the registered flag; without this test a second enable could add a
        // second writer.
        if (m_writer == 0)
            m_writer = sky::RunReport::AddWriter([self] {
                if (HudReport* r = self.Get()) r->Write();
            });
    }
    void DisabledStep() override { Forget(); }
    void DestroyedStep() override { Forget(); }
    // A switch is a change of the hero on the field after the first one.
    void FrameStep() override {
        gamemanager* gm = gamemanager::instance.Get();
        sky::SceneObject* hero = gm ? gm->player.Get() : nullptr;
        if (!hero) return;
        // The first hero only fills m_lastHero. A frame with no hero returns above, so the hero
        // before the gap is still the one compared afterwards.
        if (m_lastHero.IsSet() && m_lastHero.Get() != hero) ++m_switches;
        m_lastHero = hero;
    }

private:
    // Zeroing the id lets both the disabled and the destroyed step call this and remove the writer
    // once.
    void Forget() {
        if (m_writer != 0) sky::RunReport::RemoveWriter(m_writer);
        m_writer = 0;
    }
    void Write() const {
        using Json = sky::RunReport::Json;
        gamemanager* gm = gamemanager::instance.Get();
        sky::SceneObject* hero = gm ? gm->player.Get() : nullptr;
        Json heroJson = nullptr;
        if (hero) {
            const sky::Vec3 at = hero->transform()->position();
            heroJson = {{"name", HeroName(*hero)}, {"x", Tenths(at.x)}, {"y", Tenths(at.y)}};
        }
        double damage = 0;
        if (gm)
            for (const auto& r : gm->BattleDamage().Results()) damage += r.Damage;
        sky::RunReport::Set("platform", PlatformName());
        sky::RunReport::Set("hero", heroJson);
        sky::RunReport::Set("switches", m_switches);
        sky::RunReport::Set("teamDamage", Tenths(damage));
        sky::RunReport::Set("paused", gamemanager::IsGameplayPaused());
        sky::RunReport::Set("locks", GameplayPanelInputLock::LockCount());
    }

    int m_writer = 0;
    int m_switches = 0;
    sky::Ref<sky::SceneObject> m_lastHero;
};

}  // namespace

void AddHudReport(sky::SceneObject& hud) { hud.AddComponent<HudReport>(); }

}  // namespace content
