/*
 * Turns SDL events into calls on Input and carries the cursor state that Input asks for back to
 * SDL. HandleEvent picks the event type, translates key codes, buttons and finger ids, and passes
 * positions through the screen mapping before injecting them. ApplyCursorState works the other way
 * and touches SDL only when the wanted state has changed. The mapping, the finger ids and the last
 * applied cursor state are globals shared by all windows, used without locking, and Reset returns
 * them to their defaults.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>

#include "engine/input/input.h"

namespace sky {

namespace {

// Starts with all sizes zero, which Complete rejects, so the window's own size is used until a
// host sets a mapping.
ScreenMapping g_mapping;
// SDL finger ids are large and reused unpredictably; the game sees small ids,
// the lowest free one first.
std::unordered_map<SDL_FingerID, int> g_fingers;
struct AppliedCursor {
    // False until the first successful apply, so the first call reaches SDL even if the wanted
    // state equals the defaults below.
    bool valid = false;
    bool grab = false;
    bool visible = true;
} g_applied;

// Tries ids from 0 upwards; with 0 and 2 taken it returns 1. The loop ends because the map holds
// finitely many fingers.
int FreeFingerId() {
    for (int id = 0;; ++id) {
        bool used = std::any_of(g_fingers.begin(), g_fingers.end(), [id](const auto& p) { return p.second == id; });
        if (!used) return id;
    }
}

// The view offsets are left out on purpose of the test: zero is a normal value for them, while a
// zero size would make the scaling meaningless.
bool Complete(const ScreenMapping& m) {
    return m.eventWidth > 0 && m.eventHeight > 0 && m.viewWidth > 0 && m.viewHeight > 0 && m.screenWidth > 0 &&
           m.screenHeight > 0;
}

// Uses the host's mapping if every size is positive, otherwise one that covers the event's window
// at a scale of 1.
ScreenMapping MappingFor(Uint32 windowId) {
    if (Complete(g_mapping)) return g_mapping;
    ScreenMapping m;
    // If the id matches no window, the sizes stay 0 and ToScreen returns mouse coordinates
    // unchanged.
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(w, &m.eventWidth, &m.eventHeight);
    m.viewWidth = m.screenWidth = m.eventWidth;
    m.viewHeight = m.screenHeight = m.eventHeight;
    return m;
}

// Event coordinates (origin top-left) to screen pixels (origin bottom-left).
Vec2 ToScreen(float x, float y, const ScreenMapping& m) {
    // Avoids a division by zero; the point then comes back without the y flip.
    if (m.viewWidth <= 0 || m.viewHeight <= 0) return {x, y};
    float sx = static_cast<float>(m.screenWidth) / static_cast<float>(m.viewWidth);
    float sy = static_cast<float>(m.screenHeight) / static_cast<float>(m.viewHeight);
    // Measuring y up from the view's bottom edge does the flip. With viewY 50, viewHeight 500 and
    // screenHeight 1000, sy is 2: event y 50 gives 1000 (top) and y 550 gives 0 (bottom).
    return {(x - static_cast<float>(m.viewX)) * sx, (static_cast<float>(m.viewY + m.viewHeight) - y) * sy};
}

Vec2 ToScreen(float x, float y, Uint32 windowId) { return ToScreen(x, y, MappingFor(windowId)); }

// Finger positions come normalised to the event space.
Vec2 FingerToScreen(const SDL_TouchFingerEvent& f) {
    // The scale is the event extent, not the view, so a touch in a letterbox bar lands outside the
    // screen's range instead of being squeezed into it.
    ScreenMapping m = MappingFor(f.windowID);
    return ToScreen(f.x * static_cast<float>(m.eventWidth), f.y * static_cast<float>(m.eventHeight), m);
}

// SDL numbers buttons 1 left, 2 middle, 3 right, 4 and 5 extra.
int ButtonIndex(Uint8 sdlButton) {
    // Right and middle trade places: SDL has middle as 2 and right as 3, while the game's indices
    // are right 1 and middle 2.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        // Buttons 6 and 7 become 5 and 6, the last indices within kMouseButtonCount. Others give
        // -1, which HandleEvent does not inject.
        default: return sdlButton >= 6 && sdlButton <= 7 ? sdlButton - 1 : -1;
    }
}

// A finger holds its small id from its down event until its up event, after which the id can be
// given out again.
void HandleFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
    // The mouse already is pointer -1: the fingers SDL makes from it (its
    // mouse-to-touch hint) would press the same place a second time.
#ifdef SDL_MOUSE_TOUCHID
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
#endif
    Vec2 p = FingerToScreen(f);
    auto it = g_fingers.find(f.fingerId);
    if (type == SDL_FINGERDOWN) {
        // A repeated down keeps the id it has. For a new finger, the right side of the assignment
        // is evaluated first (C++17 rule), so FreeFingerId does not see the fresh entry, whose
        // initial 0 would make id 0 look taken.
        int id = it != g_fingers.end() ? it->second : (g_fingers[f.fingerId] = FreeFingerId());
        Input::InjectTouch(id, TouchPhase::Began, p);
    } else if (it != g_fingers.end()) {
        // Motion or up from a finger with no recorded down never gets here, so no touch moves or
        // ends without having begun.
        bool up = type == SDL_FINGERUP;
        Input::InjectTouch(it->second, up ? TouchPhase::Ended : TouchPhase::Moved, p);
        // Erased only after the injection, which still reads the id through the iterator.
        if (up) g_fingers.erase(it);
    }
}

// Window events not listed return false, which leaves things like resizing to the host.
bool HandleWindowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Input::InjectFocus(true); return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::InjectFocus(false); return true;
        case SDL_WINDOWEVENT_MINIMIZED: Input::InjectPause(true); return true;
        case SDL_WINDOWEVENT_RESTORED: Input::InjectPause(false); return true;
        default: return false;
    }
}

// SDL keycodes outside ASCII and the F-key and keypad runs.
constexpr struct {
    SDL_Keycode sym;
    // The GUI keys map to LeftSuper and RightSuper; no row produces LeftMeta or RightMeta.
    KeyCode key;
} kSpecialKeys[] = {
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_SCROLLLOCK, KeyCode::ScrollLock},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RGUI, KeyCode::RightSuper},
    {SDLK_LGUI, KeyCode::LeftSuper},
    {SDLK_MODE, KeyCode::AltGr},
    {SDLK_HELP, KeyCode::Help},
    {SDLK_PRINTSCREEN, KeyCode::Print},
    {SDLK_SYSREQ, KeyCode::SysReq},
    {SDLK_PAUSE, KeyCode::Pause},
    {SDLK_MENU, KeyCode::Menu},
    {SDLK_CLEAR, KeyCode::Clear},
};

}  // namespace

KeyCode SdlInput::FromSdlKeycode(int sym) {
    if (sym > 0 && sym < 128) {
        // Letters are stored lower-case, so 'A' (65) becomes 97, which is KeyCode::A. Codes 65 to
        // 90 themselves are not defined.
        int c = sym >= 'A' && sym <= 'Z' ? sym - 'A' + 'a' : sym;
        return KeyCodes::IsDefined(c) ? static_cast<KeyCode>(c) : KeyCode::None;
    }
    // F1 is 282 and the run is contiguous on both sides, so SDLK_F5 gives 286.
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(282 + (sym - SDLK_F1));
    // SDL's F13 does not follow directly after its F12, so this run needs its own base: 294 is 282
    // + 12.
    if (sym >= SDLK_F13 && sym <= SDLK_F15) return static_cast<KeyCode>(294 + (sym - SDLK_F13));
    // SDL places keypad 0 after keypad 9, so only 1 to 9 can be computed from Keypad1 (257);
    // Keypad0 has a table row.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return static_cast<KeyCode>(257 + (sym - SDLK_KP_1));
    for (const auto& k : kSpecialKeys)
        if (k.sym == sym) return k.key;
    return KeyCode::None;
}

// True means the event belongs to input, not that something was injected: an unmapped key or an
// ignored repeat also returns true.
bool SdlInput::HandleEvent(const void* sdlEvent) {
    if (!sdlEvent) return false;
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key injects one press and one release.
            if (e.key.repeat) return true;
            KeyCode k = FromSdlKeycode(e.key.keysym.sym);
            if (k != KeyCode::None) Input::InjectKey(k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_MOUSEMOTION:
            // Touches also arrive as mouse events; they are taken as touches only.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            Input::InjectMouseMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), e.motion.windowID));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            // The position goes in before the button, so the press is registered where the click
            // happened even if no motion event came first.
            Input::InjectMouseMove(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), e.button.windowID));
            int b = ButtonIndex(e.button.button);
            if (b >= 0) Input::InjectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // SDL reports reversed values when the wheel is flipped; multiplying by -1 restores
            // the usual direction.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::InjectWheel({static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
            return true;
        }
        case SDL_TEXTINPUT: Input::InjectText(e.text.text); return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(e.tfinger, e.type); return true;
        case SDL_WINDOWEVENT: return HandleWindowEvent(e.window);
        case SDL_APP_WILLENTERBACKGROUND: Input::InjectPause(true); return true;
        case SDL_APP_DIDENTERFOREGROUND: Input::InjectPause(false); return true;
        default: return false;
    }
}

void SdlInput::SetScreenMapping(const ScreenMapping& mapping) { g_mapping = mapping; }

void SdlInput::ApplyCursorState(void* sdlWindow) {
    auto* window = static_cast<SDL_Window*>(sdlWindow);
    // Returns before g_applied is written, so the state is still applied once a window exists.
    if (!window) return;
    // Every lock mode other than None grabs the cursor.
    bool grab = Input::CursorLock() != CursorLockMode::None;
    bool visible = Input::CursorVisible();
    // The window is not part of the remembered state, so a new window gets its cursor state
    // through Reset or a later change.
    if (g_applied.valid && g_applied.grab == grab && g_applied.visible == visible) return;
    SDL_SetWindowGrab(window, grab ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    g_applied = {true, grab, visible};
}

void SdlInput::Reset() {
    // The zeroed mapping brings back the window-size fallback.
    g_mapping = {};
    g_fingers.clear();
    // Clearing valid makes the next ApplyCursorState call SDL again.
    g_applied = {};
}

}  // namespace sky
