#pragma once
// One line of a cut scene on a dialogue track: its template behaviour holds
// the line's fields, and every play of the timeline copies it.
#include <memory>

#include "engine/timeline/timeline_asset.h"
#include "game/stages/dialogue/dialogue_behavior.h"

class DialogueClip : public sky::PlayableAsset {
public:
    DialogueBehavior template_;

    std::unique_ptr<sky::PlayableBehaviour> CreateBehaviour() const override;
};
