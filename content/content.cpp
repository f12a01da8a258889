/*
 * Runs the registration functions of the game's content in one fixed sequence, once per process.
 * Launch resets and combat hooks go in first, then the render pipeline, then scenes, effects, hero
 * content and arenas. Each call does its work inside its own module and returns nothing here, so
 * the list itself is the only thing this code controls.
 */
#include "content/content.h"

#include "content/effects/impact_flash_frames.h"
#include "content/effects/reaction_effects.h"
#include "content/heroes/phainon_content.h"
#include "content/heroes/diluc_content.h"
#include "content/heroes/duz_content.h"
#include "content/heroes/himeko_content.h"
#include "content/heroes/miyabi_content.h"
#include "content/heroes/older_heroes.h"
#include "content/heroes/sandrone_content.h"
#include "content/heroes/sample_kit.h"
#include "content/heroes/robin_content.h"
#include "content/heroes/robin_original_content.h"
#include "content/heroes/sirin_content.h"
#include "content/heroes/traveler_content.h"
#include "content/prefabs/camera_rig.h"
#include "content/prefabs/combat_prefabs.h"
#include "content/prefabs/presentation_services.h"
#include "content/prefabs/render_pipeline.h"
#include "content/scenes/roster_visuals_sample.h"
#include "content/scenes/ronova_fx_gallery.h"
#include "content/scenes/ronova_judgment_gallery.h"
#include "content/scenes/rougelike_room.h"
#include "content/ui/upgrade_shop.h"
#include "content/scenes/arena_scene.h"
#include "content/scenes/trial_diluc_scene.h"
#include "content/scenes/trial_duz_scene.h"
#include "content/scenes/trial_himeko_scene.h"
#include "content/scenes/robin_concerto_arena.h"
#include "content/scenes/robin_stage_arena.h"
#include "content/scenes/trial_sirin_scene.h"
#include "content/scenes/trial_sirin_ult_scene.h"
#include "content/scenes/trial_sandrone_scene.h"
#include "content/scenes/combat_trial_scene.h"
#include "content/scenes/demo_scene.h"
#include "content/scenes/effects_showcase.h"
#include "content/scenes/robin_fx_gallery.h"
#include "content/scenes/robin_music_room.h"
#include "content/scenes/robin_birds_stage.h"
#include "content/scenes/robin_curtain_wings.h"
#include "content/scenes/robin_domain_stage.h"
#include "content/scenes/robin_projectile_range.h"
#include "content/scenes/ronova_arena.h"
#include "content/scenes/element_fight_scene.h"
#include "content/scenes/small_enemy_arena_scene.h"
#include "content/scenes/composite_arena.h"
#include "content/scenes/dozezi_scene.h"
#include "content/scenes/janedoe_arena.h"
#include "content/scenes/flame_reaver_arena.h"
#include "content/scenes/hud_sample_scene.h"
#include "content/scenes/input_editor_sample_scene.h"
#include "content/scenes/miyabi_arena_scene.h"
#include "content/scenes/agent_arena.h"
#include "content/scenes/older_arena_scene.h"
#include "content/scenes/stage_flow_scenes.h"
#include "content/scenes/training_scenes.h"
#include "content/scenes/wave_stage_scene.h"
#include "content/ui/combat_ui_content.h"
#include "game/combat/element/element_launch_resets.h"
#include "game/combat/element/reaction_effect_hooks.h"
#include "game/combat/enemy.h"
#include "game/enemies/composite/composite_launch_resets.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/small/small_enemy_launch_resets.h"
#include "game/render/render_launch_resets.h"
#include "game/robin/robin_launch_resets.h"
#include "game/team/gamemanager_launch_resets.h"
#include "game/team/team_launch_resets.h"
#include "game/ui/in_game_ui.h"
#include "game/ui/ui_launch_resets.h"

namespace content {

void RegisterAll() {
    // Set before the first registration, so a call to RegisterAll from inside one of them returns
    // at once instead of starting the list again. It also means that a run cut short by an
    // exception is not repeated by a later call.
    static bool done = false;
    if (done) return;
    done = true;
    // Launch resets of the team services; also installs their combat hooks.
    RegisterTeamLaunchResets();
    RegisterGameManagerLaunchResets();
    RegisterElementLaunchResets();
    Enemy::RegisterHooks(); // the enemy body and boss type tests of every combatant
    // Runs well ahead of RegisterCompositeArena, so the composite boss's projectile rules are in
    // place before its arena is registered.
    RegisterCompositeLaunchResets(); // how projectiles see the composite boss and its legs
    RonovaBoss::RegisterHooks();     // a dying body beside a Ronova brain, and its phase-two armour
    RegisterReactionEffectHooks();
    RegisterUiLaunchResets();
    RegisterRenderLaunchResets();
    RegisterRobinLaunchResets();
    RegisterSmallEnemyLaunchResets();
    RegisterInGameUiLinks();
    // The resets and hooks end here; from this call on the list hands over the pipeline, scenes,
    // templates and assets.
    RegisterRenderPipeline();
    // A scene registration moved above this line would take the menu's place at the head of the
    // build list.
    RegisterStageFlowScenes();  // first: the menu is the first scene of the build list
    RegisterDemoScene();
    RegisterCombatTrialScene();
    RegisterPresentationContent();
    // Registers one factory for each of CombatImpactFlash::FrameCount frames under the flash's
    // folder. The texels are drawn by ImpactFlashFrame when a factory runs, not by this call.
    RegisterImpactFlashFrames();
    RegisterPresentationServices();
    RegisterEnemyTrialScene();
    // Stands ahead of the hero content calls, so the sample kit's template and base links are
    // registered before the first of them.
    RegisterSampleHero();  // the sample kit hero template and the kit base links
    RegisterCombatUiContent();
    RegisterReactionEffects();
    RegisterElementFightScene();
    RegisterEffectsShowcaseScene();
    RegisterRobinFxGallery();
    // RegisterRobinMusicAssets is not called by name in this list. It has a once-only flag of its
    // own, so several users of the music can ask for it without registering the paths twice.
    RegisterRobinMusicRoom();
    RegisterRobinProjectileRange();
    RegisterRobinBirdsStage();
    RegisterRobinDomainStage();
    RegisterRobinCurtainWingsScene();
    // The hero content calls start here and run down to RegisterOlderHeroContent, ahead of the
    // arenas and trial scenes.
    RegisterTravelerContent();
    RegisterPhainonContent();
    RegisterDuzContent();
    RegisterDilucContent();
    RegisterHimekoContent();
    RegisterSandroneContent();
    RegisterSirinContent();
    RegisterRobinHeroContent();
    RegisterRobinOriginalHeroContent();
    RegisterMiyabiContent();
    RegisterOlderHeroContent();
    RegisterArenaScene();
    // The trial scenes from here to RegisterTrialSirinUltScene belong to Duz, Diluc, Himeko,
    // Sandrone and Sirin, whose content is registered above. A new trial placed in this group
    // keeps that order.
    RegisterTrialDuzScene();
    RegisterTrialDilucScenes();
    RegisterTrialHimekoScene();
    RegisterTrialSandroneScenes();
    RegisterTrialSirinScenes();
    RegisterTrialSirinUltScene();
    RegisterRobinStageArena();
    RegisterRobinConcertoArena();
    RegisterMiyabiArenaScene();
    RegisterAgentArena();
    RegisterOlderArenaScene();
    RegisterSmallEnemyArena();
    RegisterFlameReaverArena();
    RegisterDozeziScene();
    RegisterJaneDoeArena();
    RegisterCompositeArena();
    RegisterWaveStageScenes();
    RegisterTrainingScenes();
    RegisterHudSampleScene();
    RegisterRosterVisualsSample();
    RegisterUpgradeShopTemplates();
    RegisterInputEditorSampleScene();
    RegisterRonovaFxGallery();  // also the Ronova effects' artwork, programs and resets
    RegisterRonovaJudgmentGallery();  // also the judgment eye's frame sequences
    // Follows the two gallery calls, so the artwork, programs, resets and eye frames they bring
    // are registered before the arena.
    RegisterRonovaArena();
    // Nothing gathers registrations automatically in this function: a new scene or hero needs its
    // include at the top and its call in this list.
    RegisterRougelikeRoom();
}

}  // namespace content
