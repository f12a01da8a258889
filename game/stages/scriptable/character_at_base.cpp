/*
 * Binds an attack behaviour to its combatant; a null gm leaves transform null too.
 */
#include "game/stages/scriptable/character_at_base.h"

#include "game/combat/mainbehavier.h"

void CharacterATBase::Initialize(sky::SceneObject* gm, Mainbehavier* mainbehavier) {
    gameObject = gm;
    transform = gm ? gm->transform() : nullptr;
    MainCode = mainbehavier;
}
