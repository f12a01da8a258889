// 西琳帧动画: playing, the frame update on scaled time, applying a frame with
// its hit cursor, and the placeholder table for a sheet of 12-frame rows.
#include "game/heroes/sirin/sirin_frame_anim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

// Plays named runs of sheet sprites on a renderer and reports frame changes and hit frames through
// events. CreationStep finds the renderer and fills an empty action table, then Play copies one
// action and shows its first frame at once. From there FrameStep turns the elapsed time into a
// frame index, and ApplyFrame swaps the sprite and walks the hit list. A finished one-shot stays
// the current action on its last frame, so IsPlaying remains true until Stop, and IsFinished tells
// the two apart.
void 西琳帧动画::RemapRefs(sky::RefRemap& remap) { remap(target); }

void 西琳帧动画::CreationStep() {
    FindTarget();
    // The table is sized by the sheet, so sprites must be filled before this step. Actions that
    // were set beforehand are kept.
    if (buildPlaceholderActionsIfEmpty && actions.empty())
        actions = BuildPlaceholderActions(static_cast<int>(sprites.size()));
}

void 西琳帧动画::FindTarget() {
    // A target assigned beforehand wins; otherwise the own object is searched before its children.
    if (target) return;
    target = gameObject()->GetComponent<sky::SpriteRenderer>();
    if (!target) target = gameObject()->GetComponentInChildren<sky::SpriteRenderer>(true, false);
}

// With duplicate names the first entry wins. The result points into actions, so it must not be
// kept across a change of that table.
const 西琳帧动画::动作* 西琳帧动画::FindExact(std::string_view actionName) const {
    for (const 动作& a : actions)
        if (!a.name.empty() && a.name == actionName) return &a;
    return nullptr;
}

// The two weapon follow-ups share the skill's frames on a sheet without their own.
const 西琳帧动画::动作* 西琳帧动画::Find(std::string_view actionName) const {
    if (const 动作* exact = FindExact(actionName)) return exact;
    if (actionName == "Trace" || actionName == "Join") return FindExact("Skill");
    return nullptr;
}

void 西琳帧动画::Play(const std::string& actionName, bool restart) {
    if (actionName.empty()) return;
    // Without restart, a running action of the same name carries on undisturbed, while a finished
    // one starts over.
    if (!restart && m_hasCurrent && m_current.name == actionName && !m_finished) return;
    const 动作* found = Find(actionName);
    // An unknown name returns before any state is touched, so the current action keeps playing.
    if (!found) return;
    m_hitCursor = 0;
    m_current = *found;
    m_hasCurrent = true;
    m_elapsed = 0;
    m_lastFrame = -1;
    m_finished = false;
    // All state is reset before this call because a hit on frame 0 is raised inside it.
    // OnFrameChanged is not raised for this first frame, since FrameStep then finds index 0
    // already shown.
    ApplyFrame(0);
}

void 西琳帧动画::Stop() {
    // The renderer keeps the last sprite. The emptied action has the default name "Idle", which
    // CurrentAction hides by testing m_hasCurrent.
    m_hasCurrent = false;
    m_current = {};
    m_elapsed = 0;
    m_lastFrame = -1;
    m_finished = true;
}

void 西琳帧动画::ShowFrame(int spriteIndex) {
    sky::SpriteRenderer* r = target.Get();
    if (!r || sprites.empty()) return;
    // Takes a sheet index, not an action index, and clamps it to the sheet. A playing action
    // replaces this sprite at its next frame change.
    r->SetSprite(sprites[static_cast<size_t>(std::clamp(spriteIndex, 0, static_cast<int>(sprites.size()) - 1))]);
}

float 西琳帧动画::NormalizedTime() const {
    // Nothing playing counts as complete. Otherwise 6 frames at 12 fps after 0.25 s give 3 / 6 =
    // 0.5; a looping action stays at 1 after its first pass, because the elapsed time is not wound
    // back.
    if (!m_hasCurrent || m_current.frames.empty()) return 1;
    return std::clamp(m_elapsed * m_current.fps / static_cast<float>(m_current.frames.size()), 0.0f, 1.0f);
}

// Scaled time: the animator stands still at time scale 0, but the gameplay
// pause alone does not hold it.
void 西琳帧动画::FrameStep() {
    if (!m_hasCurrent || m_finished || m_current.frames.empty()) return;
    m_elapsed += sky::Time::DeltaTime();
    const int count = static_cast<int>(m_current.frames.size());
    // The index comes from the total time, so a long frame skips sprites instead of slowing the
    // action: at 14 fps, 0.3 s gives 4.2 and thus frame 4.
    int index = static_cast<int>(std::floor(m_elapsed * m_current.fps));
    if (index >= count) {
        if (m_current.loop) {
            index %= count;
        } else {
            m_finished = true;
            index = count - 1;
        }
    }
    if (index == m_lastFrame) return;
    ApplyFrame(index);
    OnFrameChanged.Raise(m_current.name, index);
}

void 西琳帧动画::ApplyFrame(int index) {
    m_lastFrame = index;
    if (!m_hasCurrent || m_current.frames.empty()) return;
    const int count = static_cast<int>(m_current.frames.size());
    const int sprite = m_current.frames[static_cast<size_t>(std::clamp(index, 0, count - 1))];
    // An index outside the sheet leaves the previous sprite standing, but the hit frames below are
    // still processed.
    if (sky::SpriteRenderer* r = target.Get(); r && sprite >= 0 && sprite < static_cast<int>(sprites.size()))
        r->SetSprite(sprites[static_cast<size_t>(sprite)]);
    // The name is copied: a handler may play another action.
    const std::string name = m_current.name;
    const std::vector<int> hits = m_current.hitFrames;
    while (m_hitCursor < hits.size() && hits[m_hitCursor] <= index) {
        const bool exact = hits[m_hitCursor] == index;
        ++m_hitCursor;
        if (exact && !OnHitFrame.Empty()) OnHitFrame.Raise(name, index);
    }
}

void 西琳帧动画::EditorRebuildPlaceholderActions(std::vector<sky::SpritePtr> sheetSprites) {
    sprites = std::move(sheetSprites);
    // A playing action goes on with its own copy of the old frame indices, which now pick from the
    // new sheet.
    actions = BuildPlaceholderActions(static_cast<int>(sprites.size()));
    FindTarget();
}

namespace {
// start and end are sheet indices, both inclusive, while hit counts from the row's start: Attack1
// with hit 4 strikes on sheet sprite 64.
struct PlaceholderRow {
    const char* name;
    int start, end;
    float fps;
    bool loop;
    int hit;  // -1: none
};
// Lies far beyond the other rows, so the builder cuts it down to the sheet's last sprite.
constexpr int kToLast = 1 << 20;
constexpr PlaceholderRow kPlaceholderRows[] = {
    {"Idle", 0, 11, 8, true, -1},          {"Walk", 12, 23, 10, true, -1},
    {"Run", 24, 35, 12, true, -1},         {"Jump", 36, 41, 12, false, -1},
    {"Fall", 42, 47, 12, false, -1},       {"Dash", 48, 59, 14, false, -1},
    {"Attack1", 60, 71, 14, false, 4},     {"Attack2", 72, 83, 14, false, 4},
    {"Attack3", 84, 95, 14, false, 5},     {"Attack4", 96, 107, 14, false, 5},
    {"Charge", 108, 119, 10, true, -1},    {"ChargeEnd", 120, 127, 12, false, 3},
    {"Skill", 128, 133, 14, false, 2},     {"Trace", 128, 133, 14, false, 2},
    {"Join", 128, 133, 14, false, 2},      {"Ult", 134, kToLast, 12, false, 3},
};
}  // namespace

std::vector<西琳帧动画::动作> 西琳帧动画::BuildPlaceholderActions(int spriteCount) {
    std::vector<动作> table;
    if (spriteCount < 1) return table;
    const int last = spriteCount - 1;
    for (const PlaceholderRow& row : kPlaceholderRows) {
        动作 a;
        a.name = row.name;
        a.fps = row.fps;
        a.loop = row.loop;
        // A row past the end of the sheet shrinks to the last sprite: with 48 sprites, Attack1 at
        // 60 to 71 becomes the single frame 47.
        const int start = std::clamp(row.start, 0, last);
        const int end = std::min(row.end, last);
        if (end < start)
            a.frames = {start};
        else
            for (int f = start; f <= end; ++f) a.frames.push_back(f);
        if (row.hit >= 0) a.hitFrames = {row.hit};
        table.push_back(std::move(a));
    }
    return table;
}
