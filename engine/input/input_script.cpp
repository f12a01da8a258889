/*
 * Reads a line-based input recording into a list of events sorted by frame, and replays it into
 * Input. Load fetches the bytes and hands them to Parse, which passes each line to ParseLine;
 * typed-text lines are recognised on the raw line, the others are cut at '#', split into words and
 * sent to a parser chosen by the second word. Those event parsers return an error text, where
 * empty means success. Play hands the script to the player module, whose PollInput injects the
 * events that are due and then counts one frame on.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace sky {

namespace {

// A damaged or binary file should not flood the log.
constexpr int kMaxLoggedBadLines = 20;
// Applies to every parsed float: positions, path offsets and wheel amounts.
constexpr float kMaxCoordinate = 1e6f;
constexpr int kMaxFrame = 1000000000;
constexpr int kMaxTouchId = 1000000;

// The words are views into the line, so they are valid only while the script text is. Counting
// '\r' as a blank lets files with CRLF line ends parse the same way.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // After trailing blanks start equals i, and the check keeps an empty word out of the list.
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole word must be a number: "12x" fails because parsing stops before its end. A value out
// of range is still written to out, so callers must not use out after a false result.
bool ParseInt(std::string_view s, int lo, int hi, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= lo && out <= hi;
}

bool ParseFloat(std::string_view s, float& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars accepts "inf" and "nan", which is why finiteness is tested as well as the size.
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out) && std::fabs(out) <= kMaxCoordinate;
}

bool ParseOnOff(std::string_view s, bool& out) {
    if (s == "on") out = true;
    else if (s == "off") out = false;
    else return false;
    return true;
}

bool ParseUpDown(std::string_view s, bool& out) {
    if (s == "down") out = true;
    else if (s == "up") out = false;
    else return false;
    return true;
}

bool ParseTouchPhase(std::string_view s, TouchPhase& out) {
    if (s == "begin") out = TouchPhase::Began;
    else if (s == "move") out = TouchPhase::Moved;
    else if (s == "end") out = TouchPhase::Ended;
    else if (s == "cancel") out = TouchPhase::Canceled;
    else return false;
    return true;
}

using Kind = ScriptedInput::Kind;

using Words = std::vector<std::string_view>;

// n counts all words including the frame number, so "5 key down A" has 4.
std::string Expect(const Words& t, std::size_t n, const char* form) {
    return t.size() == n ? std::string() : std::string("expected \"FRAME ") + form + "\"";
}

std::string ParseKey(const Words& t, ScriptedInput& e) {
    e.kind = Kind::Key;
    if (auto err = Expect(t, 4, "key down|up KEY"); !err.empty()) return err;
    if (!ParseUpDown(t[2], e.on)) return "key needs down or up";
    // A lone digit names the digit key ("2" is Alpha2), not the key number 2.
    std::optional<KeyCode> key;
    // For "2" this gives Alpha0 + 2. A longer number such as "97" goes to KeyCodes::Parse instead.
    if (t[3].size() == 1 && t[3][0] >= '0' && t[3][0] <= '9')
        key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (t[3][0] - '0'));
    else
        key = KeyCodes::Parse(t[3]);
    if (!key || *key == KeyCode::None) return "no key named \"" + std::string(t[3]) + "\"";
    e.key = *key;
    return {};
}

// "X Y" in pixels, or "@PATH [DX DY]": the words from `at` to the end.
std::string ParsePosition(const Words& t, std::size_t at, ScriptedInput& e, const char* form) {
    // A path and plain pixels share e.value: with a target it is the offset, without one the
    // position itself. Position() later tells them apart by whether target is empty.
    if (at < t.size() && !t[at].empty() && t[at][0] == '@') {
        e.target = std::string(t[at].substr(1));
        if (e.target.empty()) return "a path after \"@\" is needed";
        // Without an offset e.value stays (0, 0), the centre of the object.
        if (t.size() == at + 1) return {};
        // Both offset numbers or neither: "0 touch begin 1 @HUD/Fire 0.5 0" has at = 4 and 7
        // words, which is at + 3, while a lone DX is refused.
        if (t.size() != at + 3) return std::string("expected \"FRAME ") + form + " @PATH [DX DY]\"";
        return ParseFloat(t[at + 1], e.value.x) && ParseFloat(t[at + 2], e.value.y) ? "" : "bad offset";
    }
    if (auto err = Expect(t, at + 2, form); !err.empty()) return err + " with X Y";
    return ParseFloat(t[at], e.value.x) && ParseFloat(t[at + 1], e.value.y) ? "" : "bad position";
}

std::string ParseMouse(const Words& t, ScriptedInput& e) {
    // ParseLine guarantees only two words, so the count is checked before t[2] is read.
    if (t.size() >= 3 && t[2] == "move") {
        e.kind = Kind::MouseMove;
        return ParsePosition(t, 3, e, "mouse move");
    }
    e.kind = Kind::MouseButton;
    if (auto err = Expect(t, 4, "mouse down|up BUTTON"); !err.empty()) return err;
    if (!ParseUpDown(t[2], e.on)) return "mouse needs move, down or up";
    return ParseInt(t[3], 0, KeyCodes::kMouseButtonCount - 1, e.index) ? "" : "mouse button must be 0 to 6";
}

std::string ParseWheel(const Words& t, ScriptedInput& e) {
    e.kind = Kind::Wheel;
    // The vertical amount comes first in the line but goes to value.y; value.x stays 0 when DX is
    // left out.
    if (t.size() != 3 && t.size() != 4) return "expected \"FRAME wheel DY [DX]\"";
    if (!ParseFloat(t[2], e.value.y) || (t.size() == 4 && !ParseFloat(t[3], e.value.x))) return "bad wheel amount";
    return {};
}

std::string ParseTouch(const Words& t, ScriptedInput& e) {
    e.kind = Kind::Touch;
    // Five words are the minimum for both forms, since a path may stand alone where X Y needs a
    // sixth; ParsePosition checks the exact count.
    if (t.size() < 5) return "expected \"FRAME touch begin|move|end|cancel ID X Y\"";
    if (!ParseTouchPhase(t[2], e.phase)) return "touch needs begin, move, end or cancel";
    if (!ParseInt(t[3], 0, kMaxTouchId, e.index)) return "touch id must be a whole number from 0";
    return ParsePosition(t, 4, e, "touch begin|move|end|cancel ID");
}

std::string ParseSwitch(const Words& t, ScriptedInput& e, bool focus) {
    e.kind = focus ? Kind::Focus : Kind::Pause;
    if (auto err = Expect(t, 3, focus ? "focus on|off" : "pause on|off"); !err.empty()) return err;
    return ParseOnOff(t[2], e.on) ? "" : std::string(t[1]) + " needs on or off";
}

// Fills e from the words after the frame number; an error text when they are wrong.
std::string ParseEvent(const Words& t, ScriptedInput& e) {
    // Relies on ParseLine having made sure that a second word exists.
    std::string_view kind = t[1];
    if (kind == "key") return ParseKey(t, e);
    if (kind == "mouse") return ParseMouse(t, e);
    if (kind == "wheel") return ParseWheel(t, e);
    if (kind == "touch") return ParseTouch(t, e);
    if (kind == "focus" || kind == "pause") return ParseSwitch(t, e, kind == "focus");
    return "unknown event \"" + std::string(kind) + "\"";
}

// "FRAME text TEXT": the text runs to the end of the raw line, so it may hold
// blanks and '#'. Nothing when the line is not a text line.
std::optional<std::string_view> TypedText(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    std::size_t digitsEnd = i;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    constexpr std::string_view kWord = "text";
    // Either test rejects a line without a frame number: "text hi" stops with digitsEnd at 0, and
    // in "  text hi" the first loop has taken the blanks, so i has not moved past digitsEnd. The
    // second also rejects "5text".
    if (digitsEnd == 0 || i == digitsEnd || line.substr(i, kWord.size()) != kWord) return std::nullopt;
    i += kWord.size();
    // The word must end here, so "5 texture" is not taken for a text line.
    if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') return std::nullopt;
    // Further blanks belong to the text: "5 text  hi" types " hi" with its leading space.
    if (i < line.size()) ++i;  // the one separating blank
    std::string_view text = line.substr(std::min(i, line.size()));
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    return text;
}

}  // namespace

bool InputScript::ParseText(std::string_view line, std::string_view text, int lineNumber, std::string& error) {
    ScriptedInput e;
    e.line = lineNumber;
    e.kind = Kind::Text;
    // TypedText has already matched digits followed by a blank, so both searches find a position
    // and the substr calls stay in range.
    std::size_t digits = line.find_first_not_of(" \t");
    std::size_t end = line.find_first_not_of("0123456789", digits);
    // Digits alone do not make the frame valid; a number above kMaxFrame is refused here.
    if (!ParseInt(line.substr(digits, end - digits), 0, kMaxFrame, e.frame)) {
        error = "the line must start with a frame number from 0";
        return false;
    }
    if (text.empty()) {
        error = "expected \"FRAME text TEXT\" with some text";
        return false;
    }
    if (m_events.size() >= kMaxEvents) {
        error = "more than " + std::to_string(kMaxEvents) + " events";
        return false;
    }
    e.text = std::string(text);
    m_events.push_back(std::move(e));
    return true;
}

bool InputScript::ParseLine(std::string_view line, int lineNumber, std::string& error) {
    // Tried before the comment is cut off, or "3 text a#b" would lose everything from the '#'.
    if (std::optional<std::string_view> text = TypedText(line)) return ParseText(line, *text, lineNumber, error);
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto t = Tokens(line);
    // Blank and comment-only lines succeed without adding an event, so they are not counted as
    // skipped.
    if (t.empty()) return true;
    ScriptedInput e;
    e.line = lineNumber;
    if (!ParseInt(t[0], 0, kMaxFrame, e.frame)) {
        error = "the line must start with a frame number from 0";
        return false;
    }
    if (t.size() < 2) {
        error = "no event after the frame number";
        return false;
    }
    // A failed parser may leave e partly filled; that does no harm because e is added only after
    // the checks have passed.
    error = ParseEvent(t, e);
    if (!error.empty()) return false;
    if (m_events.size() >= kMaxEvents) {
        error = "more than " + std::to_string(kMaxEvents) + " events";
        return false;
    }
    m_events.push_back(e);
    return true;
}

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
    InputScript script;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    int lineNumber = 0;
    std::size_t pos = 0;
    // With <=, the piece after a final newline is visited as an empty line, which ParseLine
    // accepts. For "a\n" the passes start at 0 and 2, and pos = 3 ends the loop.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        std::string error;
        if (!script.ParseLine(text.substr(pos, end - pos), lineNumber, error)) {
            // Every bad line is counted, but only the first 20 are logged one by one.
            if (++script.m_skipped <= kMaxLoggedBadLines)
                Log::Warning(std::string(source) + " line " + std::to_string(lineNumber) + ": " + error + "; skipped");
        }
        pos = end + 1;
    }
    // With 25 bad lines, 20 were logged and 5 are left for unloggedBadLines().
    script.m_unlogged = std::max(0, script.m_skipped - kMaxLoggedBadLines);
    if (script.m_skipped > kMaxLoggedBadLines)
        Log::Warning(std::string(source) + ": " + std::to_string(script.m_skipped) + " bad lines skipped in all");
    // PollInput walks the list once from front to back and needs it ordered by frame. The sort
    // must be stable, or a key's down and up in the same frame could change places.
    std::stable_sort(script.m_events.begin(), script.m_events.end(),
                     [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path, std::string* error, int streamWaitMs) {
    // A pipe (--input <(...)) or FIFO has no size up front: its bytes are
    // counted as they come, against the same limit.
    std::string why;
    std::optional<std::string> text = Files::ReadAllText(path, kMaxFileBytes, &why, streamWaitMs);
    if (!text) {
        Log::Error("cannot read the input file " + path.string() + ": " + why + "; not played");
        if (error) *error = why;
        return std::nullopt;
    }
    return Parse(*text, path.string());
}

// Replaces whatever script was set before and starts again from frame 0; targetResolver is static
// and stays as it is.
void InputScriptPlayer::Play(InputScript script) {
    Engine& engine = Engine::Current();
    engine.Module<Input>();  // made now, not while the modules are being polled
    InputScriptPlayer& player = engine.Module<InputScriptPlayer>();
    player.m_script = std::move(script);
    player.m_next = 0;
    player.m_frame = 0;
}

// The path is resolved when the event is played, not when the script is parsed, so the point
// reflects where the object is in that frame.
std::optional<Vec2> InputScriptPlayer::Position(const ScriptedInput& e) const {
    if (e.target.empty()) return e.value;
    std::optional<Vec2> at = targetResolver ? targetResolver(e.target, e.value) : std::nullopt;
    if (!at) Log::Warning("input line " + std::to_string(e.line) + ": no UI object at @" + e.target + "; skipped");
    return at;
}

void InputScriptPlayer::PollInput() {
    const auto& events = m_script.events();
    // Takes all events due by now. For events at frames 0, 0 and 2, the first poll injects two,
    // the second none and the third the last one.
    while (m_next < events.size() && events[m_next].frame <= m_frame) {
        // m_next moves on before the event is handled, so one whose target is not found is skipped
        // for good and not tried again in the next frame.
        const ScriptedInput& e = events[m_next++];
        switch (e.kind) {
            case Kind::Key: Input::InjectKey(e.key, e.on); break;
            case Kind::MouseMove:
                if (auto at = Position(e)) Input::InjectMouseMove(*at);
                break;
            case Kind::MouseButton: Input::InjectMouseButton(e.index, e.on); break;
            case Kind::Wheel: Input::InjectWheel(e.value); break;
            case Kind::Touch:
                if (auto at = Position(e)) Input::InjectTouch(e.index, e.phase, *at);
                break;
            case Kind::Focus: Input::InjectFocus(e.on); break;
            case Kind::Pause: Input::InjectPause(e.on); break;
            case Kind::Text: Input::InjectText(e.text); break;
        }
    }
    // Counts every poll, including those without events and those after the last one.
    ++m_frame;
}

}  // namespace sky
