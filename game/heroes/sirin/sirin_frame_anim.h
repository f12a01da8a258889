#pragma once
// The sprite-sheet frame animator of the pyro hero: named actions played at
// their own frame rates on a sprite renderer, with hit frames reported by
// name. The kit plays through it when the hero's animator has no controller.
// A hit frame fires only when exactly that frame is shown: one stepped over in
// a long frame is passed, and a looping action fires them in its first pass.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace sky {
class SpriteRenderer;
}

class 西琳帧动画 : public sky::Behaviour {
    SKY_COMPONENT(西琳帧动画)

public:
    struct 动作 {
        std::string name = "Idle";
        std::vector<int> frames;  // indices into sprites, in play order
        float fps = 12;
        bool loop = false;
        std::vector<int> hitFrames;  // indices within the action, ascending
    };

    sky::Ref<sky::SpriteRenderer> target;
    std::vector<sky::SpritePtr> sprites;
    std::vector<动作> actions;
    bool buildPlaceholderActionsIfEmpty = true;
    sky::Event<const std::string&, int> OnFrameChanged, OnHitFrame;

    void CreationStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void Play(const std::string& actionName, bool restart);
    const 动作* Find(std::string_view actionName) const;
    const 动作* FindExact(std::string_view actionName) const;
    void Stop();
    void ShowFrame(int spriteIndex);

    std::string CurrentAction() const { return m_hasCurrent ? m_current.name : std::string(); }
    bool IsPlaying() const { return m_hasCurrent; }
    bool IsFinished() const { return m_finished; }
    int FrameCount() const { return m_hasCurrent ? static_cast<int>(m_current.frames.size()) : 0; }
    float NormalizedTime() const;
    int lastFrame() const { return m_lastFrame; }

    // A tool operation: the sheet, its placeholder table and the target.
    void EditorRebuildPlaceholderActions(std::vector<sky::SpritePtr> sheetSprites);
    static std::vector<动作> BuildPlaceholderActions(int spriteCount);

private:
    动作 m_current;  // a copy: the table may change while it plays
    bool m_hasCurrent = false;
    float m_elapsed = 0;
    int m_lastFrame = -1;
    bool m_finished = false;
    size_t m_hitCursor = 0;

    void FindTarget();
    void ApplyFrame(int index);
};
