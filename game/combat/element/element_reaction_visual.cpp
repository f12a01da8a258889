/*
 * Draws the flash used when a reaction has no template, and supplies the diamond sprite it wears.
 * Play builds the object and hands it the renderer and size; FrameStep then drives growth and fade
 * from the elapsed time and destroys the object at the end.
 */
#include "game/combat/element/element_reaction_visual.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"

const std::shared_ptr<sky::Sprite>& ElementReactionVisual::Diamond() {
    // Built on the first call and shared by every later user, so a change to this texture would
    // show on all of them.
    static const std::shared_ptr<sky::Sprite> diamond = [] {
        auto tex = sky::Texture::Create(8, 8, kDiamondName);
        tex->filterMode = sky::FilterMode::Point;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Distance is measured from the centre at 3.5: pixel (0, 3) gives 3.5 + 0.5 = 4
                // and is filled, (0, 2) gives 5 and stays clear.
                bool inside = std::fabs(x - 3.5f) + std::fabs(y - 3.5f) <= 4.0f;
                tex->SetPixel32(x, y, inside ? sky::Color32{255, 255, 255, 255} : sky::Color32{0, 0, 0, 0});
            }
        tex->Apply();
        return sky::Sprite::CreateNormalized(tex, {0, 0, 8, 8}, {0.5f, 0.5f}, 8.0f, kDiamondName);
    }();
    return diamond;
}

sky::SpriteRenderer* ElementReactionVisual::MakeRenderer(sky::SceneObject& go, sky::Color color) {
    sky::SpriteRenderer* r = go.AddComponent<sky::SpriteRenderer>();
    r->SetSprite(Diamond());
    r->color = color;
    r->SetSortingLayerName("Entity");
    r->sortingOrder = 35;
    return r;
}

sky::SceneObject* ElementReactionVisual::Play(sky::Vec3 position, sky::Color color, float scale) {
    sky::SceneObject* go = sky::SceneObject::Create(kFlashName);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale({scale, scale, scale});
    auto* flash = go->AddComponent<ElementReactionVisual>();
    flash->visual = MakeRenderer(*go, color);
    flash->size = scale;
    return go;
}

void ElementReactionVisual::FrameStep() {
    if (gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) return;
    time += sky::Time::DeltaTime();
    // Checked before the divisions below, so a duration of zero ends the flash instead of dividing
    // by it.
    if (time >= duration) {
        sky::Destroy(gameObject());
        return;
    }
    // With size 1 and duration 0.4, a time of 0.3 gives a scale of 1.25 and an alpha of 0.25.
    float k = size * (time / duration + 0.5f);
    transform()->SetLocalScale({k, k, k});
    if (sky::SpriteRenderer* r = visual.Get()) r->color.a = 1.0f - time / duration;
}
