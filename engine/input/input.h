#pragma once
// engine/input: keys, mouse, wheel, touches, focus and pause, polled once per frame.
//
// Implemented:
//   - key codes in the fixed legacy numbering with a name table (key_code.h)
//   - held / went down / went up per key code and mouse button, computed once per
//     frame at the input poll
//   - mouse position in screen pixels (origin bottom-left, y up), mouse buttons,
//     the wheel axis "Mouse ScrollWheel" (below 0 when scrolled towards the user)
//   - touches with ids >= 0 and phases; a touch that begins and ends within one
//     frame shows Began in that frame and Ended in the next
//   - application focus (losing it releases every key, button and touch) and
//     pause, both passed to components through Engine::NotifyFocus / NotifyPause
//   - cursor lock mode and visibility (applied to the window by SdlInput)
//   - platform tests (desktop, phone, console) with an override for tests and
//     the --platform launch flag
//   - consuming a key's went-down for the rest of the frame (Escape handled once)
//   - typed text: the UTF-8 text entered this frame, for input fields
//   - injection: tests, the recorded input player (input_script.h) and the SDL
//     translation (sdl_input.h) all queue the same events; a recorded position
//     may name a UI object by its path (resolved by the UI toolkit)
//   - the SDL host keeps one pointer per finger: touch-made mouse events and
//     mouse-made finger events are dropped
// Not yet:
//   - text composition (the candidate text of an input method before it is committed)
//   - gamepads, joystick axes and the named axes other than "Mouse ScrollWheel"
//
// Edges inside physics steps: the went-down and went-up flags are set at the
// frame's input poll and stay unchanged until the next poll. Every physics step
// of a frame therefore sees the same edges: a frame without a physics step shows
// a press to no physics step, a frame with two steps shows it to both. Code that
// must act once per press reads it in a frame step, or remembers it has.
//
// A press and a release of one key queued for the same frame give both edges in
// that frame, with the key not held at its end.
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace sky {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 deltaPosition;  // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class CursorLockMode { None, Locked, Confined };
enum class Platform { Desktop, Phone, Console };

// Pointer ids the UI uses for the mouse; touches use their finger id (>= 0).
// The smallest int is never an id, so callers may use it as "no pointer".
constexpr int kMouseLeftPointerId = -1;
constexpr int kMouseRightPointerId = -2;
constexpr int kMouseMiddlePointerId = -3;

class Input : public EngineModule {
public:
    static constexpr std::string_view kScrollWheelAxis = "Mouse ScrollWheel";
    static constexpr int kMaxTouches = 32;

    Input();
    int Priority() const override { return -50; }
    void PollInput() override;

    // Reads (the current engine context's input).
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By stored number; an undefined number is never held.
    static bool GetKey(int code) { return GetKey(static_cast<KeyCode>(code)); }
    static bool GetKeyDown(int code) { return GetKeyDown(static_cast<KeyCode>(code)); }
    static bool GetKeyUp(int code) { return GetKeyUp(static_cast<KeyCode>(code)); }
    // Button 0 left, 1 right, 2 middle, up to 6; the same state as Mouse0..Mouse6.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool AnyKey();
    static bool AnyKeyDown();
    // Later GetKeyDown(key) calls this frame answer false.
    static void ConsumeKeyDown(KeyCode key);

    static Vec2 MousePosition();
    static Vec2 MouseScrollDelta();
    // "Mouse ScrollWheel": this frame's vertical wheel movement; other names give 0.
    static float GetAxis(std::string_view name);

    // UTF-8 text typed this frame, in order (empty when none).
    static const std::string& InputString();

    static int TouchCount();
    static const std::vector<Touch>& Touches();
    // Index in 0..TouchCount()-1; a default touch (logged) otherwise.
    static Touch GetTouch(int index);

    static bool HasFocus();
    static bool IsPaused();

    static CursorLockMode CursorLock();
    static void SetCursorLock(CursorLockMode mode);
    static bool CursorVisible();
    static void SetCursorVisible(bool visible);

    static Platform CurrentPlatform();
    static bool IsPhone() { return CurrentPlatform() == Platform::Phone; }
    static bool IsConsole() { return CurrentPlatform() == Platform::Console; }
    static bool IsDesktop() { return CurrentPlatform() == Platform::Desktop; }
    static void SetPlatformOverride(std::optional<Platform> platform);
    // "desktop", "phone", "console".
    static std::optional<Platform> ParsePlatform(std::string_view name);

    // Injection: events queue in order and take effect at the next input poll.
    static void InjectKey(KeyCode key, bool down);
    static void InjectMouseMove(Vec2 screenPosition);
    static void InjectMouseButton(int button, bool down);
    static void InjectWheel(Vec2 delta);
    static void InjectTouch(int fingerId, TouchPhase phase, Vec2 screenPosition);
    static void InjectText(std::string_view utf8);
    static void InjectFocus(bool focused);
    static void InjectPause(bool paused);

private:
    enum class EventKind { Key, MouseMove, Wheel, Touch, Text, Focus, Pause };
    struct Event {
        EventKind kind;
        int code = 0;  // key code, finger id
        bool flag = false;
        Vec2 value;
        TouchPhase phase = TouchPhase::Began;
        std::string text;
    };
    static Input& Current();
    static bool ValidKey(KeyCode key);
    void Queue(const Event& e);
    void Apply(const Event& e);
    void ApplyKey(int code, bool down);
    void ApplyTouch(const Event& e);
    void AgeTouches();
    void ReleaseEverything();

    std::bitset<KeyCodes::kLimit> m_held, m_down, m_up, m_consumed;
    std::vector<Touch> m_touches;
    std::vector<int> m_touchEndsNextFrame;
    std::vector<Event> m_queue;
    std::vector<Event> m_notifications;
    Vec2 m_mouse;
    Vec2 m_wheel;
    std::string m_typed;
    bool m_focused = true;
    bool m_paused = false;
    CursorLockMode m_cursorLock = CursorLockMode::None;
    bool m_cursorVisible = true;
    std::optional<Platform> m_platformOverride;
};

}  // namespace sky
