/*
 * Checks how text scripts of input are read and played back. Parse turns lines into events sorted
 * by frame and counts and logs the lines it cannot read; Load does the same for a file or pipe and
 * returns an empty result when it fails. Play hands a script to the player, and each engine tick
 * then applies the events of one frame, which the tests read back through Input. The playback
 * tests make their engine before calling Play, and a LogCapture is set up before the call whose
 * messages it counts.
 */
#include "engine/input/input_script.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace sky;
using Kind = ScriptedInput::Kind;

TEST(InputScript, ParsesEveryEventKind) {
    LogCapture log;
    InputScript s = InputScript::Parse(
        "# a comment line\n"
        "0 key down A\n"
        "0 key up 304   # trailing comment\n"
        "\n"
        "1 mouse move 12.5 -3\n"
        "1 mouse down 1\n"
        "2 wheel -1\n"
        "2 wheel 2 0.5\n"
        "3\ttouch begin 4 10 20\r\n"
        "3 touch cancel 4 10 20\n"
        "4 focus off\n"
        "4 pause on\n"
        "5 key down mouse0\n");
    EXPECT_EQ(log.Lines().size(), 0u);
    const auto& e = s.events();
    // Thirteen lines, less the comment and the blank one. A tab between words and a line ending in
    // \r\n are read like the rest.
    ASSERT_EQ(e.size(), 11u);
    EXPECT_EQ(e[0].kind, Kind::Key);
    EXPECT_EQ(e[0].key, KeyCode::A);
    EXPECT_TRUE(e[0].on);
    // 304 is the number of LeftShift: a key may be given by number as well as by name.
    EXPECT_EQ(e[1].key, KeyCode::LeftShift);
    EXPECT_FALSE(e[1].on);
    // Line numbers start at 1 and count comment lines, so they match what an editor shows.
    EXPECT_EQ(e[1].line, 3);
    EXPECT_EQ(e[2].kind, Kind::MouseMove);
    EXPECT_EQ(e[2].value, (Vec2{12.5f, -3}));
    EXPECT_EQ(e[3].kind, Kind::MouseButton);
    EXPECT_EQ(e[3].index, 1);
    EXPECT_EQ(e[4].value, (Vec2{0, -1}));
    // The script gives the vertical amount first and the optional sideways one second, while the
    // value holds x first: "2 0.5" becomes (0.5, 2).
    EXPECT_EQ(e[5].value, (Vec2{0.5f, 2}));
    EXPECT_EQ(e[6].kind, Kind::Touch);
    EXPECT_EQ(e[6].index, 4);
    EXPECT_EQ(e[6].phase, TouchPhase::Began);
    EXPECT_EQ(e[7].phase, TouchPhase::Canceled);
    EXPECT_EQ(e[8].kind, Kind::Focus);
    EXPECT_FALSE(e[8].on);
    EXPECT_EQ(e[9].kind, Kind::Pause);
    EXPECT_TRUE(e[9].on);
    EXPECT_EQ(e[10].key, KeyCode::Mouse0);
}

TEST(InputScript, BadLinesAreLoggedWithTheirNumberAndSkipped) {
    const char* bad[] = {
        "key down A",            "-1 key down A",         "x key down A",        "3",
        "3 jump",                "3 key press A",         "3 key down Shift",    "3 key down 65",
        "3 key down 00",         "3 key down A extra",    "3 mouse move 1",      "3 mouse move nan 2",
        "3 mouse move 1e9 2",    "3 mouse down 7",        "3 mouse click 0",     "3 wheel",
        "3 wheel up",            "3 touch begin -1 0 0",  "3 touch tap 1 0 0",   "3 touch begin 1 0",
        "3 focus yes",           "3 pause",               "99999999999 key down A", "\xff\xfe key",
        "3 touch begin 1 @",     "3 touch begin 1 @A 1",  "3 mouse move @A x 0", "3 touch end 1 @A 1 2 3",
    };
    for (const char* line : bad) {
        LogCapture log;
        // The bad line stands between two good ones, so two events prove that reading goes on
        // after it, and the number in the message must be 2.
        InputScript s = InputScript::Parse(std::string("0 key down W\n") + line + "\n1 key up W", "rec.txt");
        EXPECT_EQ(s.events().size(), 2u) << line;
        EXPECT_EQ(s.skippedLines(), 1) << line;
        ASSERT_EQ(log.Lines().size(), 1u) << line;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(log.Lines()[0].text.rfind("rec.txt line 2: ", 0), 0u) << log.Lines()[0].text;
    }
}

TEST(InputScript, ManyBadLinesAreSummedUpInsteadOfFloodingTheLog) {
    std::string text;
    for (int i = 0; i < 50; ++i) text += "garbage\n";
    LogCapture log;
    InputScript s = InputScript::Parse(text);
    EXPECT_EQ(s.skippedLines(), 50);
    // The first 20 bad lines get a message each and one more sums up: 20 + 1 = 21. That leaves 50
    // - 20 = 30 without their own.
    EXPECT_EQ(log.Lines().size(), 21u);
    EXPECT_TRUE(log.Contains("50 bad lines"));
    EXPECT_EQ(s.unloggedBadLines(), 30);
}

TEST(InputScript, DigitNamesAreTheDigitKeysAndAByteOrderMarkIsSkipped) {
    LogCapture log;
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the 0 would become part of it.
    InputScript s = InputScript::Parse("\xEF\xBB\xBF" "0 key down 2\n1 key up 0\n2 key down 9\n3 key down Alpha5\n");
    ASSERT_EQ(s.events().size(), 4u);
    EXPECT_EQ(s.skippedLines(), 0);
    // A single digit is read as the key's name, not as a key number, so "2" is Alpha2.
    EXPECT_EQ(s.events()[0].key, KeyCode::Alpha2);
    EXPECT_EQ(s.events()[1].key, KeyCode::Alpha0);
    EXPECT_EQ(s.events()[2].key, KeyCode::Alpha9);
    EXPECT_EQ(s.events()[3].key, KeyCode::Alpha5);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // Only at the very start: a mark further on is a bad line like any other.
    EXPECT_EQ(InputScript::Parse("0 key down A\n\xEF\xBB\xBF" "1 key down B\n").skippedLines(), 1);
}

TEST(InputScript, EventsAreSortedByFrameKeepingFileOrderWithinAFrame) {
    InputScript s = InputScript::Parse("5 key down B\n1 key down C\n5 key up B\n1 key up C\n");
    std::vector<int> lines;
    for (const auto& e : s.events()) lines.push_back(e.line);
    EXPECT_EQ(lines, (std::vector<int>{2, 4, 1, 3}));
}

TEST(InputScript, MissingFileIsAnError) {
    LogCapture log;
    EXPECT_FALSE(InputScript::Load("/nonexistent/folder/rec.txt"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(InputScript, LoadsFromAPipeAndRefusesOneThatSendsTooMuch) {
    // The form of --input <(cat rec.txt): a pipe with no size up front.
    struct Case {
        // The least amount to send; the text is filled up with whole lines until it reaches this.
        std::size_t bytes;
        bool ok;
    };
    const std::string line = "0 key down A\n";
    ::signal(SIGPIPE, SIG_IGN);  // the writer must see EPIPE, not die of it
    // Three whole lines give three events; the other case is at least one line over the limit.
    for (const Case& c : {Case{line.size() * 3, true}, Case{InputScript::kMaxFileBytes + line.size(), false}}) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        std::string text;
        while (text.size() < c.bytes) text += line;
        // Writing needs its own thread: a pipe holds only a limited amount, so a large write
        // blocks until someone reads, and Load reads on this one.
        std::thread writer([&] {
            // The reader stops at the limit and closes its end: the rest fails with EPIPE.
            for (std::size_t at = 0; at < text.size();) {
                ssize_t n = ::write(fds[1], text.data() + at, text.size() - at);
                if (n <= 0) break;
                // A write to a pipe may take only part of the data, so the next one starts where
                // this one stopped.
                at += static_cast<std::size_t>(n);
            }
            ::close(fds[1]);
        });
        LogCapture log;
        std::string error;
        // Names the open read end by path, so Load opens it as it would a file.
        auto script = InputScript::Load("/dev/fd/" + std::to_string(fds[0]), &error);
        ::close(fds[0]);
        // Joined only after the read end is closed. When Load has refused the input the writer may
        // still be blocked on a full pipe, and it is the close that lets its write fail and the
        // thread end.
        writer.join();
        EXPECT_EQ(script.has_value(), c.ok) << error;
        if (c.ok) EXPECT_EQ(script->events().size(), 3u);
        else EXPECT_TRUE(log.Contains("larger than 16 MiB; not played")) << error;
    }
}

TEST(InputScriptPlayer, AppliesEachEventAtItsFrame) {
    Engine engine;
    InputScriptPlayer::Play(InputScript::Parse("0 mouse move 5 6\n2 key down Space\n2 key up Space\n3 key down J\n"));
    struct Expect {
        bool spaceDown, spaceUp, jHeld;
    };
    // One row for each tick, the first being frame 0. Space goes down and up within frame 2 and so
    // shows both edges there; J is pressed in frame 3 and not released.
    const Expect frames[] = {{false, false, false}, {false, false, false}, {true, true, false}, {false, false, true}};
    for (const Expect& f : frames) {
        engine.Tick(1.0f / 60.0f);
        // The move is in frame 0 only; the position stays until something changes it.
        EXPECT_EQ(Input::MousePosition(), (Vec2{5, 6}));
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), f.spaceDown);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), f.spaceUp);
        EXPECT_EQ(Input::GetKey(KeyCode::J), f.jHeld);
    }
    EXPECT_TRUE(engine.Module<InputScriptPlayer>().finished());
}

// A position may name a UI object: the player asks the resolver at the
// event's frame, and an object that is not there is a warning, not a touch.
TEST(InputScriptPlayer, APathIsResolvedAtItsFrameAndAMissingOneIsSkipped) {
    Engine engine;
    const InputScript script = InputScript::Parse(
        "0 touch begin 2 @HUD/TouchControls/AttackButton 0.5 -1\n1 mouse move @HUD/PauseButton\n2 touch end 2 @Gone\n");
    ASSERT_EQ(script.events().size(), 3u);
    // The @ marks a path and is not part of the target; the numbers after it become the offset in
    // value.
    EXPECT_EQ(script.events()[0].target, "HUD/TouchControls/AttackButton");
    EXPECT_EQ(script.events()[0].value, (Vec2{0.5f, -1}));
    EXPECT_EQ(script.events()[1].value, (Vec2{0, 0})) << "no offset: the centre";
    // The resolver is static and outlives this test, so the one in place is kept and put back at
    // the end.
    const InputScriptPlayer::TargetResolver saved = InputScriptPlayer::targetResolver;
    // Stands in for a UI: every path but "Gone" is centred at (100, 50) and an offset counts
    // tenfold, so (0.5, -1) gives (105, 40).
    InputScriptPlayer::targetResolver = [](std::string_view path, Vec2 offset) -> std::optional<Vec2> {
        if (path == "Gone") return std::nullopt;
        return Vec2{100 + offset.x * 10, 50 + offset.y * 10};
    };
    InputScriptPlayer::Play(script);
    LogCapture log;
    engine.Tick(1.0f / 60.0f);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{105, 40}));
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(Input::MousePosition(), (Vec2{100, 50}));
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("@Gone"));
    EXPECT_EQ(Input::TouchCount(), 1) << "the finger is still down: its lift was skipped";
    InputScriptPlayer::targetResolver = saved;
}

// Typed text keeps its blanks and '#'; the text of one frame reads back as
// that frame's input string and is gone the next frame.
TEST(InputScript, TextLinesKeepTheRestOfTheLineAndPlayAsTypedText) {
    LogCapture log;
    InputScript s = InputScript::Parse("2 text 2500\n3 text a # b \r\n4\ttext 最大血量\n5 text\n6 texts 1\n7 text \n");
    EXPECT_EQ(s.skippedLines(), 3) << "an empty text and an unknown word are bad lines";
    const auto& e = s.events();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].kind, Kind::Text);
    EXPECT_EQ(e[0].frame, 2);
    EXPECT_EQ(e[0].text, "2500");
    // The blank at the end belongs to the text, the \r of the line ending does not.
    EXPECT_EQ(e[1].text, "a # b ");
    EXPECT_EQ(e[2].text, "最大血量");

    Engine engine;
    InputScriptPlayer::Play(InputScript::Parse("1 text 25\n1 text 00\n"));
    // Two texts in one frame are joined in file order, "25" and "00" to "2500"; the frames before
    // and after have none.
    const char* typed[] = {"", "2500", ""};
    for (const char* want : typed) {
        engine.Tick(1.0f / 60.0f);
        EXPECT_EQ(Input::InputString(), want);
    }
}
