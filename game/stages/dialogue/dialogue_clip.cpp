/*
 * Gives out a separate behaviour copy, so typing progress stays off the template.
 */
#include "game/stages/dialogue/dialogue_clip.h"

std::unique_ptr<sky::PlayableBehaviour> DialogueClip::CreateBehaviour() const {
    return std::make_unique<DialogueBehavior>(template_);
}
