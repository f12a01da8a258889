/*
 * Draws one of three 8 x 8 texel icons from rows of text: 'c' takes the caller's colour, 'o' a
 * fixed dark rim, and '.' has no palette entry.
 */
#include "content/ui/skill_icons.h"

#include <string>

#include "content/effects/pixel_art.h"

namespace content {

sky::SpritePtr SkillIcon(SkillIconKind kind, sky::Color32 colour) {
    const sky::Color32 rim{24, 26, 36, 255};
    switch (kind) {
    case SkillIconKind::Attack:
        return PixelSprite("SkillIconAttack", {"......oo", ".....oco", "....oco.", "o..oco..", "ooocoo..", ".occo...", "oo.oo...", "o...o..."},
                           {{'c', colour}, {'o', rim}});
    case SkillIconKind::Skill:
        return PixelSprite("SkillIconSkill", {"..oooo..", ".occcco.", "oco..oco", "oc.oc.co", "oc.co.co", "oco..co.", ".occcco.", "..oooo.."},
                           {{'c', colour}, {'o', rim}});
    case SkillIconKind::Ultimate:
        return PixelSprite("SkillIconUltimate", {"...oo...", "...co...", "o.occo.o", ".occcco.", "occcccco", ".occcco.", "o.occo.o", "...oc..."},
                           {{'c', colour}, {'o', rim}});
    }
    // Reached only by a value cast from outside the enumerators, so the caller gets a null sprite.
    return nullptr;
}

}  // namespace content
