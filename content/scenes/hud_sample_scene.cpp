#include "content/scenes/hud_sample_scene.h"

#include "content/heroes/sample_kit.h"
#include "content/prefabs/fight_scene.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/ui/wave_start_banner.h"

namespace content {
namespace {

// Shows the HUD's banner as the third of six waves on the scene's first frame
// (the banner hides itself when it is created, which a load may defer).
class SampleBannerCue final : public sky::Behaviour {
public:
    SKY_COMPONENT(SampleBannerCue)
    sky::Ref<WaveStartBanner> banner;
    void FirstFrameStep() override {
        if (WaveStartBanner* b = banner.Get()) b->Show(3, 6);
    }
    void RemapRefs(sky::RefRemap& remap) override { remap(banner); }
};

void BuildHudSample(sky::Scene& scene) {
    FightSceneDesc desc;
    desc.name = kHudSampleSceneName;
    desc.halfWidth = 12;
    desc.background = {0.22f, 0.26f, 0.36f, 1};
    desc.music = false;
    desc.heroes = {"旅行者", "白厄", kSampleHeroTemplate};
    desc.committedTeam = false;  // the same team whatever was chosen before
    desc.heroStart = {-2, -0.5f, 0};
    FightScene fight = BuildFightScene(scene, desc);
    if (auto* banner = fight.hud ? fight.hud->GetComponentInChildren<WaveStartBanner>(true) : nullptr)
        sky::SceneObject::Create("BannerCue")->AddComponent<SampleBannerCue>()->banner = banner;
}

}  // namespace

void RegisterHudSampleScene() {
    RegisterFightSceneContent();
    sky::Scenes::Register(kHudSampleSceneName, BuildHudSample);
}

}  // namespace content
