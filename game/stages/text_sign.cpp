/*
 * Runs the shared speech bubble. Follow sets a target and activates the object, SetDialogue starts
 * a routine that appends the line to the label piece by piece, and FrameStep moves the bubble and
 * lets a key press finish the line. The typing handle tells whether a line is still being written,
 * so each new line stops the old routine first and two never write to the label together.
 */
#include "game/stages/text_sign.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/team/player_key_bindings.h"

sky::Ref<TextSign> TextSign::instance;

namespace {

// The length in bytes of the UTF-8 character that starts at byte i.
size_t CharLength(const std::string& s, size_t i) {
    // UTF-8 continuation bytes look like 10xxxxxx, so the count grows while they follow: a
    // three-byte Chinese character gives 3. The result is at least 1, which keeps the typing loop
    // moving.
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

void TextSign::CreationStep() {
    if (instance.Get() && instance.Get() != this) {
        sky::Destroy(gameObject());
        return;
    }
    instance = this;
    if (!_transform) _transform = gameObject()->GetComponent<sky::RectTransform>();
    ShowParts(false);
}

void TextSign::DestroyedStep() {
    // Only the registered bubble clears instance, so a removed duplicate leaves the first one in
    // place.
    if (instance.GetEvenIfDestroyed() == this) instance = nullptr;
}

void TextSign::ShowParts(bool shown) {
    if (sky::SceneObject* background = Image.Get()) background->SetActive(shown);
    if (sky::Text* label = text.Get()) label->gameObject()->SetActive(shown);
}

void TextSign::FrameStep() {
    sky::SceneObject* target = Target.Get();
    if (!target) {
        Target = nullptr;  // a destroyed target: stay where the bubble was
    } else {
        if (!Camera) Camera = sky::FindWithTag("Camera");
        sky::Vec3 p = target->transform()->position();
        transform()->SetPosition({p.x, p.y + kHeightAboveTarget, 0});
        ShowParts(true);
    }
    const bool skip = PlayerKeyBindings::GetKeyDown(PlayerKeyBindings::Action::Interact) ||
                      PlayerKeyBindings::GetKeyDown(PlayerKeyBindings::Action::Jump);
    if (Typing() && skip && sky::Time::FrameCount() > m_lineFrame) ShowWholeLine();
}

void TextSign::ShowWholeLine() {
    StopRoutine(typing);
    typing = {};
    if (sky::Text* label = text.Get()) label->text = fullLine;
}

void TextSign::SetDialogue(const std::string& t, int s) {
    if (typing.IsSet()) StopRoutine(typing);
    typing = {};
    fullLine = t;
    m_lineFrame = sky::Time::FrameCount();
    sky::Text* label = text.Get();
    if (label) {
        label->text.clear();
        if (s > 0) label->fontSize = s;
    }
    // A hidden bubble runs no routine: it keeps the whole line for when it is shown.
    if (!gameObject()->activeInHierarchy()) {
        if (label) label->text = fullLine;
        return;
    }
    typing = StartRoutine(Typewriter());
}

sky::Routine TextSign::Typewriter() {
    // A copy of its own keeps the byte positions valid if fullLine changes during a wait.
    const std::string line = fullLine;
    for (size_t i = 0; i < line.size();) {
        const size_t n = CharLength(line, i);
        if (sky::Text* label = text.Get()) label->text.append(line, i, n);
        i += n;
        // The wait follows each character, so 100 characters at 0.03 seconds take about 3 seconds.
        co_await sky::Wait::Seconds(charInterval);
    }
}

void TextSign::Follow(sky::SceneObject* target) {
    Target = target;
    gameObject()->SetActive(true);
}

void TextSign::Hide() {
    Target = nullptr;
    // The parts are switched off as well; FrameStep shows them again once there is a target.
    ShowParts(false);
    gameObject()->SetActive(false);
}

void TextSign::RemapRefs(sky::RefRemap& remap) { remap(Target, Camera, Image, _transform, text); }
