/*
 * Converts between key numbers, KeyCode values and text, all from one compile-time table kept in
 * ascending number. Find does a binary search over that table, and both IsDefined and Name rest on
 * it. Parse tries the text as a number first and then scans the names, while All hands out a view
 * of a code array built from the same rows. A key added to the enum therefore needs a row here, at
 * its numeric place, before these functions know it.
 */
#include "engine/input/key_code.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace sky {

namespace {

// The views point at string literals, so a name handed out by Name stays valid for the whole run.
struct KeyName {
    KeyCode code;
    std::string_view name;
};

// Ascending by number.
constexpr KeyName kNames[] = {
    {KeyCode::None, "None"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Clear, "Clear"},
    {KeyCode::Return, "Return"},
    {KeyCode::Pause, "Pause"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Space, "Space"},
    {KeyCode::Exclaim, "Exclaim"},
    {KeyCode::DoubleQuote, "DoubleQuote"},
    {KeyCode::Hash, "Hash"},
    {KeyCode::Dollar, "Dollar"},
    {KeyCode::Percent, "Percent"},
    {KeyCode::Ampersand, "Ampersand"},
    {KeyCode::Quote, "Quote"},
    {KeyCode::LeftParen, "LeftParen"},
    {KeyCode::RightParen, "RightParen"},
    {KeyCode::Asterisk, "Asterisk"},
    {KeyCode::Plus, "Plus"},
    {KeyCode::Comma, "Comma"},
    {KeyCode::Minus, "Minus"},
    {KeyCode::Period, "Period"},
    {KeyCode::Slash, "Slash"},
    {KeyCode::Alpha0, "Alpha0"},
    {KeyCode::Alpha1, "Alpha1"},
    {KeyCode::Alpha2, "Alpha2"},
    {KeyCode::Alpha3, "Alpha3"},
    {KeyCode::Alpha4, "Alpha4"},
    {KeyCode::Alpha5, "Alpha5"},
    {KeyCode::Alpha6, "Alpha6"},
    {KeyCode::Alpha7, "Alpha7"},
    {KeyCode::Alpha8, "Alpha8"},
    {KeyCode::Alpha9, "Alpha9"},
    {KeyCode::Colon, "Colon"},
    {KeyCode::Semicolon, "Semicolon"},
    {KeyCode::Less, "Less"},
    {KeyCode::Equals, "Equals"},
    {KeyCode::Greater, "Greater"},
    {KeyCode::Question, "Question"},
    {KeyCode::At, "At"},
    {KeyCode::LeftBracket, "LeftBracket"},
    {KeyCode::Backslash, "Backslash"},
    {KeyCode::RightBracket, "RightBracket"},
    {KeyCode::Caret, "Caret"},
    {KeyCode::Underscore, "Underscore"},
    {KeyCode::BackQuote, "BackQuote"},
    {KeyCode::A, "A"},
    {KeyCode::B, "B"},
    {KeyCode::C, "C"},
    {KeyCode::D, "D"},
    {KeyCode::E, "E"},
    {KeyCode::F, "F"},
    {KeyCode::G, "G"},
    {KeyCode::H, "H"},
    {KeyCode::I, "I"},
    {KeyCode::J, "J"},
    {KeyCode::K, "K"},
    {KeyCode::L, "L"},
    {KeyCode::M, "M"},
    {KeyCode::N, "N"},
    {KeyCode::O, "O"},
    {KeyCode::P, "P"},
    {KeyCode::Q, "Q"},
    {KeyCode::R, "R"},
    {KeyCode::S, "S"},
    {KeyCode::T, "T"},
    {KeyCode::U, "U"},
    {KeyCode::V, "V"},
    {KeyCode::W, "W"},
    {KeyCode::X, "X"},
    {KeyCode::Y, "Y"},
    {KeyCode::Z, "Z"},
    {KeyCode::LeftCurlyBracket, "LeftCurlyBracket"},
    {KeyCode::Pipe, "Pipe"},
    {KeyCode::RightCurlyBracket, "RightCurlyBracket"},
    {KeyCode::Tilde, "Tilde"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::Keypad0, "Keypad0"},
    {KeyCode::Keypad1, "Keypad1"},
    {KeyCode::Keypad2, "Keypad2"},
    {KeyCode::Keypad3, "Keypad3"},
    {KeyCode::Keypad4, "Keypad4"},
    {KeyCode::Keypad5, "Keypad5"},
    {KeyCode::Keypad6, "Keypad6"},
    {KeyCode::Keypad7, "Keypad7"},
    {KeyCode::Keypad8, "Keypad8"},
    {KeyCode::Keypad9, "Keypad9"},
    {KeyCode::KeypadPeriod, "KeypadPeriod"},
    {KeyCode::KeypadDivide, "KeypadDivide"},
    {KeyCode::KeypadMultiply, "KeypadMultiply"},
    {KeyCode::KeypadMinus, "KeypadMinus"},
    {KeyCode::KeypadPlus, "KeypadPlus"},
    {KeyCode::KeypadEnter, "KeypadEnter"},
    {KeyCode::KeypadEquals, "KeypadEquals"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::Insert, "Insert"},
    {KeyCode::Home, "Home"},
    {KeyCode::End, "End"},
    {KeyCode::PageUp, "PageUp"},
    {KeyCode::PageDown, "PageDown"},
    {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},
    {KeyCode::F3, "F3"},
    {KeyCode::F4, "F4"},
    {KeyCode::F5, "F5"},
    {KeyCode::F6, "F6"},
    {KeyCode::F7, "F7"},
    {KeyCode::F8, "F8"},
    {KeyCode::F9, "F9"},
    {KeyCode::F10, "F10"},
    {KeyCode::F11, "F11"},
    {KeyCode::F12, "F12"},
    {KeyCode::F13, "F13"},
    {KeyCode::F14, "F14"},
    {KeyCode::F15, "F15"},
    {KeyCode::Numlock, "Numlock"},
    {KeyCode::CapsLock, "CapsLock"},
    {KeyCode::ScrollLock, "ScrollLock"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightControl, "RightControl"},
    {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightAlt, "RightAlt"},
    {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::RightMeta, "RightMeta"},
    {KeyCode::LeftMeta, "LeftMeta"},
    {KeyCode::LeftSuper, "LeftSuper"},
    {KeyCode::RightSuper, "RightSuper"},
    {KeyCode::AltGr, "AltGr"},
    {KeyCode::Help, "Help"},
    {KeyCode::Print, "Print"},
    {KeyCode::SysReq, "SysReq"},
    {KeyCode::Break, "Break"},
    {KeyCode::Menu, "Menu"},
    {KeyCode::Mouse0, "Mouse0"},
    {KeyCode::Mouse1, "Mouse1"},
    {KeyCode::Mouse2, "Mouse2"},
    {KeyCode::Mouse3, "Mouse3"},
    {KeyCode::Mouse4, "Mouse4"},
    {KeyCode::Mouse5, "Mouse5"},
    {KeyCode::Mouse6, "Mouse6"},};

// Taken from the table itself, so the code array grows with each row added.
constexpr std::size_t kCount = sizeof(kNames) / sizeof(kNames[0]);

// Runs at compile time and copies the codes in table order. That order is what gives All its
// ascending result.
constexpr std::array<KeyCode, kCount> MakeCodes() {
    std::array<KeyCode, kCount> out{};
    for (std::size_t i = 0; i < kCount; ++i) out[i] = kNames[i].code;
    return out;
}
// Needs static storage: All returns a span, which does not own the elements it points to.
constexpr std::array<KeyCode, kCount> kCodes = MakeCodes();

// Binary search for an exact number, which works only while the rows ascend; a row out of place
// could hide itself or others. For 28 the search stops at Space (32), the first code not below it,
// and the mismatch gives nullptr.
const KeyName* Find(int code) {
    auto it = std::lower_bound(std::begin(kNames), std::end(kNames), code,
                               [](const KeyName& k, int c) { return static_cast<int>(k.code) < c; });
    // A number above the last row, such as 400, yields the end iterator, so that test has to come
    // before it is dereferenced.
    return it != std::end(kNames) && static_cast<int>(it->code) == code ? it : nullptr;
}

// Folds only A to Z, independent of the locale; other bytes must match exactly. "leftshift" equals
// "LeftShift", but a prefix such as "left" fails on length.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::span<const KeyCode> KeyCodes::All() { return kCodes; }

bool KeyCodes::IsDefined(int code) { return Find(code) != nullptr; }

// An undefined code and KeyCode::None give the same text, so a caller that must tell them apart
// needs IsDefined.
std::string_view KeyCodes::Name(KeyCode code) {
    const KeyName* k = Find(static_cast<int>(code));
    return k ? k->name : "None";
}

// Numbers are key codes, not digit keys: "49" gives Alpha1 and "304" gives LeftShift, while "1"
// gives nothing because code 1 is not defined.
std::optional<KeyCode> KeyCodes::Parse(std::string_view text) {
    int number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text. "12abc" stops early and falls through to the names,
    // as does a number too large for int. Empty text also ends up there and matches no name.
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) {
        if (IsDefined(number)) return static_cast<KeyCode>(number);
        // A complete but undefined number is refused here, without a name search.
        return std::nullopt;
    }
    // A linear scan, because the table is sorted by number and not by name.
    for (const KeyName& k : kNames)
        if (SameIgnoringCase(k.name, text)) return k.code;
    return std::nullopt;
}

}  // namespace sky
