/*
 * Builds the mask library and the domain-burst object from code-drawn sprites and hands both to
 * the engine as factories. RegisterRonovaFx puts the factories into the resource and template
 * catalogs; when one of them runs, it paints its own set of masks and makes its own pair of
 * materials. One process-wide flag decides whether the library asset comes out full or empty.
 */
#include "content/effects/ronova_fx_library.h"

#include "content/effects/ronova_fx_art.h"
#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "game/enemies/ronova/ronova_domain_burst.h"
#include "game/enemies/ronova/ronova_launch_resets.h"
#include "game/enemies/ronova/ronova_mask_library.h"
#include "game/enemies/ronova/ronova_shaders.h"

namespace content {
namespace {

bool g_withheld = false;

std::shared_ptr<sky::Material> MaskMaterial(const char* program, const char* name) {
    return sky::Material::Create(sky::Shader::Find(program), name);
}

// The library and the burst template name the ten sprites alike.
template <class Holder>
void TakeSprites(Holder& to, const RonovaMaskSprites& s) {
    to.scorch = s.scorch;
    to.smoke = s.smoke;
    to.smokeAlt = s.smokeAlt;
    to.slash = s.slash;
    to.slashAlt = s.slashAlt;
    to.flame = s.flame;
    to.circle = s.circle;
    to.twirl = s.twirl;
    to.spark = s.spark;
    to.glow = s.glow;
}

void BuildDomainBurst(sky::SceneObject& root) {
    root.SetName("RonovaDomainBurst");
    auto* burst = root.AddComponent<RonovaDomainBurst>();
    TakeSprites(*burst, MakeRonovaMaskSprites());
    burst->alphaMaterial = MaskMaterial(ronova_shaders::kMask, "RonovaBurstAlpha");
    burst->additiveMaterial = MaskMaterial(ronova_shaders::kMaskAdditive, "RonovaBurstAdditive");
}

// The flag is read when this factory runs, not when it is registered, so a change reaches only
// libraries built afterwards. MakeRonovaMaskLibrary and the burst template ignore the flag.
std::shared_ptr<RonovaMaskLibrary> BuildLibraryAsset() {
    if (g_withheld) return std::make_shared<RonovaMaskLibrary>();
    return MakeRonovaMaskLibrary();
}

}  // namespace

std::shared_ptr<RonovaMaskLibrary> MakeRonovaMaskLibrary() {
    // The programs have to be registered before MaskMaterial looks them up by name below.
    ronova_shaders::Register();
    auto library = std::make_shared<RonovaMaskLibrary>();
    TakeSprites(*library, MakeRonovaMaskSprites());
    library->alphaMaterial = MaskMaterial(ronova_shaders::kMask, "RonovaMaskAlpha");
    library->additiveMaterial = MaskMaterial(ronova_shaders::kMaskAdditive, "RonovaMaskAdditive");
    library->handDrawnFrames = MakeRonovaHandDrawnFrames();
    return library;
}

void SetRonovaFxLibraryWithheld(bool withheld) { g_withheld = withheld; }

void RegisterRonovaFx() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterRonovaLaunchResets();
    sky::Resources::Register<RonovaMaskLibrary>(RonovaMaskLibrary::kResourcePath, BuildLibraryAsset);
    sky::Templates::Register(kRonovaDomainBurstTemplate, BuildDomainBurst);
}

}  // namespace content
