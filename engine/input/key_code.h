#pragma once
// Key codes in the fixed legacy numbering the settings store keeps for key
// bindings: ASCII for printable keys (letters lower-case, Space 32), the old
// keysym table above 255 (arrows 273-276, F-keys from 282, RightShift 303,
// LeftShift 304, RightAlt 307, LeftAlt 308) and the mouse buttons 323-329
// (left 323, right 324, middle 325). These numbers never change between our
// versions: stored bindings depend on them.
#include <optional>
#include <span>
#include <string_view>

namespace sky {

enum class KeyCode : int {
    None = 0,
    Backspace = 8, Tab = 9, Clear = 12, Return = 13, Pause = 19, Escape = 27, Space = 32,
    Exclaim = 33, DoubleQuote = 34, Hash = 35, Dollar = 36, Percent = 37, Ampersand = 38, Quote = 39,
    LeftParen = 40, RightParen = 41, Asterisk = 42, Plus = 43, Comma = 44, Minus = 45, Period = 46,
    Slash = 47,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Colon = 58, Semicolon = 59, Less = 60, Equals = 61, Greater = 62, Question = 63, At = 64,
    LeftBracket = 91, Backslash = 92, RightBracket = 93, Caret = 94, Underscore = 95, BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    LeftCurlyBracket = 123, Pipe = 124, RightCurlyBracket = 125, Tilde = 126, Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod = 266, KeypadDivide = 267, KeypadMultiply = 268, KeypadMinus = 269, KeypadPlus = 270,
    KeypadEnter = 271, KeypadEquals = 272,
    UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276,
    Insert = 277, Home = 278, End = 279, PageUp = 280, PageDown = 281,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15,
    Numlock = 300, CapsLock = 301, ScrollLock = 302,
    RightShift = 303, LeftShift = 304, RightControl = 305, LeftControl = 306,
    RightAlt = 307, LeftAlt = 308, RightMeta = 309, LeftMeta = 310, LeftSuper = 311, RightSuper = 312,
    AltGr = 313, Help = 315, Print = 316, SysReq = 317, Break = 318, Menu = 319,
    Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
};

class KeyCodes {
public:
    // One past the largest code; state arrays are this long.
    static constexpr int kLimit = 330;
    static constexpr int kMouseButtonCount = 7;

    // Every defined code in ascending number, mouse buttons included (None first).
    static std::span<const KeyCode> All();
    static bool IsDefined(int code);
    // The enumerator's name ("A", "Alpha1", "Space", "LeftShift", "Mouse0");
    // "None" for codes that are not defined.
    static std::string_view Name(KeyCode code);
    // By name (case ignored) or by number; nothing for anything else.
    static std::optional<KeyCode> Parse(std::string_view text);
    static constexpr KeyCode MouseButton(int button) { return static_cast<KeyCode>(323 + button); }
    static constexpr bool IsMouseButton(KeyCode c) {
        return static_cast<int>(c) >= 323 && static_cast<int>(c) < 323 + kMouseButtonCount;
    }
};

}  // namespace sky
