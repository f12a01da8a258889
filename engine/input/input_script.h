#pragma once
// Recorded input for headless runs (`skyrend --input FILE`): a small line-based
// text, one event per line, played frame by frame into Input.
//
//   # comment (from '#' to the end of the line); blank lines are ignored
//   FRAME key down|up KEY            KEY: a name from the key table (A, Space,
//                                    LeftShift, Mouse0; case ignored) or a number (97)
//   FRAME mouse move X Y             screen pixels, origin bottom-left
//   FRAME mouse down|up BUTTON       0 left, 1 right, 2 middle, up to 6
//   FRAME wheel DY [DX]              DY < 0 scrolls towards the user
//   FRAME touch begin|move|end|cancel ID X Y      ID >= 0
//   FRAME touch begin|move|end|cancel ID @PATH [DX DY]
//   FRAME mouse move @PATH [DX DY]   the centre of a UI object's rectangle on
//                                    screen at that frame ("@HUD/TouchControls/
//                                    AttackButton": a root object's name, then
//                                    child names), moved by DX, DY half sizes of
//                                    the rectangle; an object that cannot be
//                                    found then is a warning and the event is
//                                    skipped
//   FRAME focus on|off
//   FRAME pause on|off
//   FRAME text TEXT                  typed text (UTF-8), everything after the
//                                    one space that follows "text" up to the
//                                    end of the line, '#' included: what a
//                                    keyboard types into a focused input field
//
// FRAME is the 0-based index of the frame whose input poll applies the event
// (0 = the first frame played). Events of one frame apply in file order; lines
// need not be sorted. A bad line is logged with its line number and skipped.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/input/input.h"

namespace sky {

struct ScriptedInput {
    enum class Kind { Key, MouseMove, MouseButton, Wheel, Touch, Focus, Pause, Text };
    int frame = 0;
    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;
    int index = 0;  // mouse button or touch id
    bool on = false;  // key/button down, focus on, pause on
    Vec2 value;
    TouchPhase phase = TouchPhase::Began;
    int line = 0;
    // A position given by a UI object's path (without the "@"), with its
    // offset in half sizes of the object's rectangle; empty for plain pixels.
    std::string target;
    std::string text;  // typed text
};

class InputScript {
public:
    static constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;
    static constexpr std::size_t kMaxEvents = 1000000;
    static constexpr int kStreamWaitMs = 10000;

    // Never fails: bad lines are logged (as "<source> line N: ...") and skipped.
    static InputScript Parse(std::string_view text, std::string_view source = "input");
    // Nothing (logged, and the reason in *error) when the file cannot be read or
    // holds more than kMaxFileBytes. A pipe or FIFO is read as a stream; one
    // that stays silent for streamWaitMs (no writer) is an error too.
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string* error = nullptr,
                                           int streamWaitMs = kStreamWaitMs);

    // Sorted by frame, file order kept within a frame.
    const std::vector<ScriptedInput>& events() const { return m_events; }
    int skippedLines() const { return m_skipped; }
    // Bad lines past the logged ones: counted as warnings by whoever reports the run.
    int unloggedBadLines() const { return m_unlogged; }

private:
    bool ParseLine(std::string_view line, int lineNumber, std::string& error);
    bool ParseText(std::string_view line, std::string_view text, int lineNumber, std::string& error);
    std::vector<ScriptedInput> m_events;
    int m_skipped = 0;
    int m_unlogged = 0;
};

// Plays a script into the current engine's Input, one frame per input poll.
class InputScriptPlayer : public EngineModule {
public:
    // Runs before Input's own poll, so a frame's events take effect in that frame.
    int Priority() const override { return -100; }
    void PollInput() override;
    // Frame 0 of the script is the next frame ticked.
    static void Play(InputScript script);
    // Finds a path's screen point (the UI toolkit fills it); nothing when the
    // object is not there. Without a resolver every path is unresolved.
    using TargetResolver = std::function<std::optional<Vec2>(std::string_view path, Vec2 offset)>;
    static inline TargetResolver targetResolver;
    int frame() const { return m_frame; }
    bool finished() const { return m_next >= m_script.events().size(); }

private:
    // The event's screen point: its own, or its target's; nothing when the target is missing.
    std::optional<Vec2> Position(const ScriptedInput& e) const;
    InputScript m_script;
    std::size_t m_next = 0;
    int m_frame = 0;
};

}  // namespace sky
