/*
 * Collects input events and turns them into state that holds for one frame. The Inject functions
 * check their arguments and append to a queue; PollInput later clears the one-frame state, ages
 * the touches and applies the queue in order. The static reads answer from that state through the
 * current engine's module, so the answers normally change only at a poll. Consuming a key press,
 * the cursor settings and the platform override are the exceptions: they bypass the queue and act
 * at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace sky {

namespace {

// A stalled frame must not grow the queue without bound.
constexpr std::size_t kMaxQueuedEvents = 10000;
// Typed text beyond this per frame is dropped (a paste flood, a stuck key).
constexpr std::size_t kMaxTypedBytesPerFrame = 4096;

// Console is not a result here; CurrentPlatform reports it only through an override.
Platform BuiltPlatform() {
#if defined(__ANDROID__)
    return Platform::Phone;
#else
    return Platform::Desktop;
#endif
}

}  // namespace

Input::Input() = default;

Input& Input::Current() { return Engine::Current().Module<Input>(); }

// The range check guards the bitset indexing in the reads, since operator[] on a bitset does not
// check its index.
bool Input::ValidKey(KeyCode key) {
    int c = static_cast<int>(key);
    return c > 0 && c < KeyCodes::kLimit;
}

// ---- polling ---------------------------------------------------------------

void Input::PollInput() {
    // Edges, consumed marks, wheel and typed text last for one poll; m_held and m_mouse carry over
    // because events only report changes to them.
    m_down.reset();
    m_up.reset();
    m_consumed.reset();
    m_wheel = {};
    m_typed.clear();
    // Must run before the queue is applied, or a touch beginning in this poll would turn
    // Stationary before anyone could read Began.
    AgeTouches();
    std::vector<Event> events;
    // The swap empties m_queue first, so whatever a focus or pause callback injects below waits
    // for the next poll.
    events.swap(m_queue);
    for (const Event& e : events) Apply(e);
    // Components hear of focus and pause once the state they may read is settled.
    std::vector<Event> notes;
    notes.swap(m_notifications);
    Engine& engine = Engine::Current();
    // If focus is lost and regained in one poll, both notes are sent in order (false, then true),
    // while HasFocus already answers true during both.
    for (const Event& n : notes) {
        if (n.kind == EventKind::Focus) engine.NotifyFocus(n.flag);
        else engine.NotifyPause(n.flag);
    }
}

void Input::Apply(const Event& e) {
    switch (e.kind) {
        case EventKind::Key: ApplyKey(e.code, e.flag); break;
        // Positions are absolute, so the last move of the frame wins; wheel steps add up, so 1 and
        // then -3 read as -2.
        case EventKind::MouseMove: m_mouse = e.value; break;
        case EventKind::Wheel: m_wheel += e.value; break;
        case EventKind::Touch: ApplyTouch(e); break;
        case EventKind::Text:
            // A piece that does not fit is dropped whole, not cut, so no UTF-8 sequence is split
            // here. With 4090 bytes held, a 10-byte piece is dropped but a later 6-byte piece
            // still fits.
            if (m_typed.size() + e.text.size() <= kMaxTypedBytesPerFrame) m_typed += e.text;
            break;
        case EventKind::Focus:
            // A repeat of the current state is ignored, so components get one notification per
            // real change.
            if (e.flag == m_focused) break;
            m_focused = e.flag;
            if (!m_focused) ReleaseEverything();
            m_notifications.push_back(e);
            break;
        case EventKind::Pause:
            if (e.flag == m_paused) break;
            m_paused = e.flag;
            m_notifications.push_back(e);
            break;
    }
}

// Edges are set only when the held state changes: a repeated down of a held key gives no new
// press, and an up without a press gives no release. The code is used as an index unchecked, which
// relies on InjectKey having validated it.
void Input::ApplyKey(int code, bool down) {
    if (down && !m_held[code]) {
        m_held[code] = true;
        m_down[code] = true;
    } else if (!down && m_held[code]) {
        m_held[code] = false;
        m_up[code] = true;
    }
}

void Input::ReleaseEverything() {
    // Merged with |= so that keys already released earlier in this poll keep their edge, and done
    // before m_held is cleared because the held keys are its source.
    m_up |= m_held;
    m_held.reset();
    for (Touch& t : m_touches)
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
    // The touches waiting for a delayed end were just cancelled, so the next poll drops them
    // anyway.
    m_touchEndsNextFrame.clear();
}

// Ended and cancelled touches are shown for one frame, then dropped; the rest
// are stationary until an event moves them.
void Input::AgeTouches() {
    std::erase_if(m_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Runs after the loop above, which would overwrite Ended with Stationary. A tap within one
    // frame thus reads Began at poll N and Ended at N+1, and is removed at N+2.
    for (int id : m_touchEndsNextFrame)
        for (Touch& t : m_touches)
            if (t.fingerId == id) t.phase = TouchPhase::Ended;
    m_touchEndsNextFrame.clear();
}

void Input::ApplyTouch(const Event& e) {
    auto it = std::find_if(m_touches.begin(), m_touches.end(), [&](const Touch& t) { return t.fingerId == e.code; });
    if (e.phase == TouchPhase::Began) {
        // A second begin for a listed finger only moves it; adding it again would leave two
        // touches with one fingerId, and lookups would find just the first.
        if (it != m_touches.end()) {
            it->deltaPosition += e.value - it->position;
            it->position = e.value;
            return;
        }
        if (static_cast<int>(m_touches.size()) >= kMaxTouches) {
            Log::WarningOnce("input-touch-limit", "input: more than 32 touches at once; the extra ones are ignored");
            return;
        }
        m_touches.push_back(Touch{e.code, e.value, {}, TouchPhase::Began});
        return;
    }
    if (it == m_touches.end()) return;  // moves and ends of a touch never begun
    // The delta is added before the position is replaced, so several moves in a frame sum up: from
    // (10,10) to (13,10) to (15,14) gives (5,4).
    it->deltaPosition += e.value - it->position;
    it->position = e.value;
    if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
        // Only Stationary becomes Moved: Began stays visible for its frame, and a touch that has
        // ended or been cancelled is not revived.
        if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
        return;
    }
    // A touch that began this frame keeps Began for this frame so the UI sees the press.
    if (it->phase == TouchPhase::Began) m_touchEndsNextFrame.push_back(e.code);
    else it->phase = e.phase;
}

// ---- reads -----------------------------------------------------------------

bool Input::GetKey(KeyCode key) { return ValidKey(key) && Current().m_held[static_cast<int>(key)]; }

// Consuming hides only this press edge; GetKey and GetKeyUp still answer for the key.
bool Input::GetKeyDown(KeyCode key) {
    if (!ValidKey(key)) return false;
    Input& in = Current();
    return in.m_down[static_cast<int>(key)] && !in.m_consumed[static_cast<int>(key)];
}

bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && Current().m_up[static_cast<int>(key)]; }

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < KeyCodes::kMouseButtonCount && GetKey(KeyCodes::MouseButton(button));
}
// Buttons share the key bitsets, so consuming a button's key code hides its press here too.
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < KeyCodes::kMouseButtonCount && GetKeyDown(KeyCodes::MouseButton(button));
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < KeyCodes::kMouseButtonCount && GetKeyUp(KeyCodes::MouseButton(button));
}

bool Input::AnyKey() { return Current().m_held.any(); }
// Mouse buttons count as keys here, and presses already consumed do not.
bool Input::AnyKeyDown() {
    Input& in = Current();
    return (in.m_down & ~in.m_consumed).any();
}

void Input::ConsumeKeyDown(KeyCode key) {
    if (ValidKey(key)) Current().m_consumed[static_cast<int>(key)] = true;
}

Vec2 Input::MousePosition() { return Current().m_mouse; }
Vec2 Input::MouseScrollDelta() { return Current().m_wheel; }

// The axis name is part of the warning's key, so different unknown names are reported separately.
float Input::GetAxis(std::string_view name) {
    if (name == kScrollWheelAxis) return Current().m_wheel.y;
    Log::WarningOnce("input-axis:" + std::string(name), "input: no axis named \"" + std::string(name) + "\"; it reads 0");
    return 0.0f;
}

// The reference is to the live string, which the next poll clears; copy it to keep the text
// longer.
const std::string& Input::InputString() { return Current().m_typed; }

int Input::TouchCount() { return static_cast<int>(Current().m_touches.size()); }
// Refers to the live list: a poll may add, remove or change entries, so do not hold references or
// iterators across frames.
const std::vector<Touch>& Input::Touches() { return Current().m_touches; }

Touch Input::GetTouch(int index) {
    const auto& touches = Current().m_touches;
    SKY_FAIL_IF(index < 0 || index >= static_cast<int>(touches.size()), Touch{});
    return touches[static_cast<std::size_t>(index)];
}

bool Input::HasFocus() { return Current().m_focused; }
bool Input::IsPaused() { return Current().m_paused; }

CursorLockMode Input::CursorLock() { return Current().m_cursorLock; }
void Input::SetCursorLock(CursorLockMode mode) { Current().m_cursorLock = mode; }
bool Input::CursorVisible() { return Current().m_cursorVisible; }
void Input::SetCursorVisible(bool visible) { Current().m_cursorVisible = visible; }

Platform Input::CurrentPlatform() {
    const auto& o = Current().m_platformOverride;
    return o ? *o : BuiltPlatform();
}
// Passing nullopt goes back to the platform chosen at build time.
void Input::SetPlatformOverride(std::optional<Platform> platform) { Current().m_platformOverride = platform; }

// The match is exact and case-sensitive; any other name gives nullopt.
std::optional<Platform> Input::ParsePlatform(std::string_view name) {
    if (name == "desktop") return Platform::Desktop;
    if (name == "phone") return Platform::Phone;
    if (name == "console") return Platform::Console;
    return std::nullopt;
}

// ---- injection -------------------------------------------------------------

void Input::Queue(const Event& e) {
    if (m_queue.size() >= kMaxQueuedEvents) {
        Log::WarningOnce("input-queue-full", "input: too many events queued before a frame; the extra ones are dropped");
        return;
    }
    m_queue.push_back(e);
}

void Input::InjectKey(KeyCode key, bool down) {
    // Codes inside the range but not defined are refused as well, so ApplyKey receives only usable
    // indices.
    if (!ValidKey(key) || !KeyCodes::IsDefined(static_cast<int>(key))) {
        Log::WarningOnce("input-bad-key", "input: an event for an undefined key code was ignored");
        return;
    }
    Current().Queue({EventKind::Key, static_cast<int>(key), down});
}

void Input::InjectMouseMove(Vec2 p) { Current().Queue({EventKind::MouseMove, 0, false, p}); }

void Input::InjectMouseButton(int button, bool down) {
    if (button < 0 || button >= KeyCodes::kMouseButtonCount) return;
    InjectKey(KeyCodes::MouseButton(button), down);
}

void Input::InjectWheel(Vec2 delta) { Current().Queue({EventKind::Wheel, 0, false, delta}); }

void Input::InjectTouch(int fingerId, TouchPhase phase, Vec2 p) {
    // Negative ids are reserved for the mouse pointers (kMouseLeftPointerId and the others).
    if (fingerId < 0) {
        Log::WarningOnce("input-bad-touch", "input: a touch with a negative id was ignored");
        return;
    }
    Current().Queue({EventKind::Touch, fingerId, false, p, phase});
}

void Input::InjectText(std::string_view utf8) {
    if (utf8.empty()) return;
    Event e{EventKind::Text};
    e.text = std::string(utf8);
    Current().Queue(e);
}

void Input::InjectFocus(bool focused) { Current().Queue({EventKind::Focus, 0, focused}); }
void Input::InjectPause(bool paused) { Current().Queue({EventKind::Pause, 0, paused}); }

}  // namespace sky
