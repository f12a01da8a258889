#include <gtest/gtest.h>

#include <string>

#include "duz_fixture.h"
#include "engine/anim/sprite_library.h"
#include "engine/physics/collider_2d.h"
#include "game/combat/projectiles/flying_sword.h"

namespace {

class DuzTemplateFormTest : public DuzFixture {};

// The template tunes what the kit leaves open: the first phase's zoom (0 would
// dive toward the 0.01 floor), a harmless display sword and a Mingxin skin
// that answers every label of the plain one.
TEST_F(DuzTemplateFormTest, TheTemplateSetsTheFirstZoomTheDisplaySwordAndAFullMingxinSkin) {
    EXPECT_FLOAT_EQ(kit->ult1FinalCameraMultiplier, 0.7f);
    sky::SceneObject* sword = kit->transformEndSwordPrefab.Get();
    ASSERT_NE(sword, nullptr);
    EXPECT_TRUE(sword->GetComponentsInChildren<sky::Collider2D>(true).empty());
    EXPECT_TRUE(sword->GetComponentsInChildren<飞剑射弹>(true).empty());
    ASSERT_TRUE(kit->Normal && kit->Transformation);
    for (const char* label : {duz::kIdle, duz::kAttack1, duz::kDrop, duz::kTransformedFall, duz::kUlt2, duz::kJi})
        EXPECT_TRUE(kit->Transformation->GetSprite(content::kHeroSkinCategory, label)) << label;
    EXPECT_NE(kit->Transformation->GetSprite(content::kHeroSkinCategory, duz::kIdle),
              kit->Normal->GetSprite(content::kHeroSkinCategory, duz::kIdle));
}

}  // namespace
