#pragma once
// The behaviour of one dialogue clip: while its clip plays it takes the
// dialogue box when the box is free (a clip waits while another line holds
// it), types its line into it, and when the clip ends shows the whole line and
// either frees the box or, for a line that asks for it, holds the timeline at
// the line until the player continues. The graph's end records the timeline's
// name as a story told.
#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/timeline/timeline_asset.h"

namespace sky {
class PlayableDirector;
}

class DialogueBehavior : public sky::PlayableBehaviour {
public:
    static constexpr float kDefaultTextSpeed = 3;

    // Set per clip.
    std::string characterName;
    std::string dialogueLine;
    int32_t dialogueSize = 24;
    float TextSpeed = 0;  // characters a second of physics steps; 0 becomes 3
    bool requirePause = false;
    bool autoSpeed = false;

    // Runtime state.
    sky::Ref<sky::PlayableDirector> playableDirector;
    float startTime = 0;
    float length = 0;  // characters typed so far, as a fraction
    bool isClipPlayed = false;
    bool pauseScheduled = false;

    void OnPlayableCreate(sky::PlayableDirector* director) override;
    void OnBehaviourPlay(const sky::FrameInfo& info) override;
    void ProcessFrame(const sky::FrameInfo& info, sky::Object* binding) override;
    void OnBehaviourPause(const sky::FrameInfo& info) override;
    void OnGraphStop() override;

    // The first `count` characters (not bytes) of a UTF-8 text.
    static std::string Prefix(const std::string& utf8, int count);
    static int CharacterCount(const std::string& utf8);

private:
    bool TakeBox();
    void Type(const sky::FrameInfo& info);
};
