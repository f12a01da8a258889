#include "game/stages/dialogue/dialogue_behavior.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/timeline/playable_director.h"
#include "game/stages/dialogue/story_data.h"
#include "game/stages/dialogue/ui_manage.h"
#include "game/team/gamemanager.h"

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

int DialogueBehavior::CharacterCount(const std::string& utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return !IsContinuationByte(c); }));
}

std::string DialogueBehavior::Prefix(const std::string& utf8, int count) {
    size_t end = 0;
    for (int seen = 0; end < utf8.size(); ++end) {
        if (!IsContinuationByte(utf8[end]) && seen++ == count) break;
    }
    return utf8.substr(0, end);
}

void DialogueBehavior::OnPlayableCreate(sky::PlayableDirector* director) { playableDirector = director; }

void DialogueBehavior::OnBehaviourPlay(const sky::FrameInfo& info) {
    length = 0;
    if (TextSpeed == 0) TextSpeed = kDefaultTextSpeed;
    sky::PlayableDirector* director = playableDirector.Get();
    if (!director) return;
    startTime = static_cast<float>(director->time());
    if (gamemanager* gm = gamemanager::instance.Get()) gm->findTimePoint(director, static_cast<float>(info.duration));
}

// The box is taken only while it is free: a line that overlaps the one before
// it waits until that one lets the box go.
bool DialogueBehavior::TakeBox() {
    UImanage* box = UImanage::Live();
    if (!box || !box->isempty) return false;
    box->SetupDialogue(characterName, "", dialogueSize);
    if (requirePause) pauseScheduled = true;
    isClipPlayed = true;
    return true;
}

void DialogueBehavior::ProcessFrame(const sky::FrameInfo& info, sky::Object*) {
    if (!playableDirector.Get()) return;
    if (!isClipPlayed && !(info.weight > 0 && TakeBox())) return;
    Type(info);
}

// With autoSpeed the line is complete at half the clip. Without it the line
// grows by the same amount every processed frame, so it types faster at a
// higher frame rate.
void DialogueBehavior::Type(const sky::FrameInfo& info) {
    const int total = CharacterCount(dialogueLine);
    if (autoSpeed) {
        // A clip without duration has nothing to spread the line over: it shows whole.
        length = info.duration > 0
                     ? std::floor(static_cast<float>(info.directorTime - startTime) * 2.0f *
                                  static_cast<float>(total) / static_cast<float>(info.duration))
                     : static_cast<float>(total);
    } else {
        length += TextSpeed * sky::Time::FixedDeltaTime();
    }
    UImanage* box = UImanage::Live();
    if (!box || total == 0) return;
    const float typed = std::isfinite(length) ? length : 0.0f;
    const int n = static_cast<int>(std::clamp(typed, 0.0f, static_cast<float>(total - 1)));
    box->SetupText(Prefix(dialogueLine, n + 1));
}

void DialogueBehavior::OnBehaviourPause(const sky::FrameInfo&) {
    if (!isClipPlayed) return;  // a line that never took the box leaves it to the one that holds it
    isClipPlayed = false;
    UImanage* box = UImanage::Live();
    if (box) box->SetupText(dialogueLine);
    if (pauseScheduled) {
        pauseScheduled = false;
        if (gamemanager* gm = gamemanager::instance.Get()) gm->PauseTimeLine(playableDirector.Get());
        return;
    }
    if (box) box->ToggleDialogueBox(false);
}

void DialogueBehavior::OnGraphStop() {
    sky::PlayableDirector* director = playableDirector.Get();
    gamemanager* gm = gamemanager::instance.Get();
    if (!director || !director->playableAsset || !gm || !gm->passstory) return;
    gm->passstory->add(director->playableAsset->name);
}
