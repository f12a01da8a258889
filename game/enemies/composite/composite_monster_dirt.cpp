// The composite monster's dirt fall: the tail dig throws up clumps that fall
// one after another around the hero, the first right under the hero, the
// others spread out but never on top of each other.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_2d.h"
#include "game/combat/enemy.h"
#include "game/enemies/composite/composite_dirt_clump.h"
#include "game/enemies/composite/composite_monster_boss.h"
#include "game/team/gamemanager.h"

namespace {
constexpr float kThrowHeight = 6;  // the candidates are looked for from this far above
constexpr float kGroundRay = 30;
constexpr int kTriesPerClump = 8;
constexpr float kMinSpacing = 1.6f;  // times the clump radius
}  // namespace

void CompositeMonsterBoss::SpawnDirtFall() {
    if (dirtClumpCount < 1 || dirtClumpSprites.empty()) return;
    gamemanager* manager = gamemanager::instance.Get();
    const sky::SceneObject* hero = manager ? manager->player.Get() : nullptr;
    const sky::Vec3 aim = hero ? hero->transform()->position() : transform()->position();
    const float top = std::max(transform()->position().y, aim.y) + kThrowHeight;
    std::vector<float> placed;
    for (int tried = 0; static_cast<int>(placed.size()) < dirtClumpCount && tried < dirtClumpCount * kTriesPerClump;
         ++tried) {
        const float x = placed.empty() ? aim.x : aim.x + sky::Random::Range(-dirtSpread, dirtSpread);
        if (std::any_of(placed.begin(), placed.end(),
                        [&](float p) { return std::fabs(x - p) < kMinSpacing * dirtClumpRadius; }))
            continue;
        const sky::RaycastHit2D ground =
            sky::Physics2D::Raycast({x, top}, {0, -1}, kGroundRay, sky::QueryFilter::Layers(groundLayers));
        if (!ground) continue;
        const int i = static_cast<int>(placed.size());
        placed.push_back(x);
        const int count = static_cast<int>(dirtClumpSprites.size());
        const sky::SpritePtr& picture = dirtClumpSprites[static_cast<size_t>(sky::Random::Range(0, count))];
        const float delay = dirtWarning + dirtInterval * static_cast<float>(i) + sky::Random::Range(0.0f, dirtInterval / 2);
        const float scale = sky::Random::Range(0.9f, 1.25f);
        CompositeDirtClump::Spawn(enemy.Get(), picture, dirtDebrisSprite, ground.point, delay, dirtFallTime,
                                  dirtClumpRadius, dirtDamage, scale);
    }
}
