/*
 * Sends log lines to counters, a capture, a sink and stderr, and remembers the keys of lines meant
 * to appear once. The level shortcuts and once-only calls end in Write, which works on one
 * LogState shared by the process. A LogCapture enters itself into that state for its lifetime.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/core/object.h"

namespace sky {

namespace {
struct LogState {
    int errors = 0;
    int warnings = 0;
    bool echo = true;
    LogLevel minimum = LogLevel::Info;
    std::function<void(const LogLine&)> sink;
    LogCapture* capture = nullptr;
    std::set<std::string, std::less<>> onceKeys;
};
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

const char* Log::LevelName(LogLevel l) {
    switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

// Counting and capturing come before the level test, so a line too low to be shown still reaches
// both. With minimum Error, a warning raises its count but goes no further unless captured. A
// capture silences stderr only; the sink still gets the line.
void Log::Write(LogLevel level, std::string_view text, const Object* context) {
    LogState& s = State();
    if (level == LogLevel::Error) ++s.errors;
    if (level == LogLevel::Warning) ++s.warnings;
    LogLine line{level, std::string(text)};
    if (context) line.text += " (" + context->DebugName() + ")";
    if (s.capture) s.capture->m_lines.push_back(line);
    if (level < s.minimum) return;
    if (s.sink) s.sink(line);
    if (s.echo && !s.capture) std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.text.c_str());
}

void Log::Debug(std::string_view t, const Object* c) { Write(LogLevel::Debug, t, c); }
void Log::Info(std::string_view t, const Object* c) { Write(LogLevel::Info, t, c); }
void Log::Warning(std::string_view t, const Object* c) { Write(LogLevel::Warning, t, c); }
void Log::Error(std::string_view t, const Object* c) { Write(LogLevel::Error, t, c); }

void Log::WarningOnce(std::string_view key, std::string_view text, const Object* context) {
    auto& keys = State().onceKeys;
    if (keys.find(key) != keys.end()) return;
    keys.emplace(key);
    Warning(text, context);
}

void Log::ErrorOnce(std::string_view key, std::string_view text, const Object* context) {
    auto& keys = State().onceKeys;
    // The prefix keeps errors apart from warnings: WarningOnce and ErrorOnce called with the key
    // "a" store "a" and "error:a", so both lines appear.
    std::string k = "error:" + std::string(key);
    if (keys.find(k) != keys.end()) return;
    keys.emplace(std::move(k));
    Error(text, context);
}

int Log::ErrorCount() { return State().errors; }
int Log::WarningCount() { return State().warnings; }
// Leaves the once-only keys alone, so a warning already written under a key is not counted again
// after the reset.
void Log::ResetCounts() {
    State().errors = 0;
    State().warnings = 0;
}
void Log::ResetOnce() { State().onceKeys.clear(); }
void Log::SetSink(std::function<void(const LogLine&)> sink) { State().sink = std::move(sink); }
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }
LogLevel Log::MinimumLevel() { return State().minimum; }
// A capture takes lines of every level, so while one is active a caller must not skip building
// them.
bool Log::Shows(LogLevel level) { return level >= State().minimum || State().capture; }

// Captures nest through m_previous: only the innermost receives lines, and they must be destroyed
// in reverse order of construction to restore the right one.
LogCapture::LogCapture() {
    m_previous = State().capture;
    State().capture = this;
}
LogCapture::~LogCapture() { State().capture = m_previous; }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : m_lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}
int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : m_lines) n += l.level == level;
    return n;
}

void AssertFailed(const char* expr, const char* file, int line) {
    std::fprintf(stderr, "assertion failed: %s at %s:%d\n", expr, file, line);
    std::abort();
}

bool FailOnce(const char* expr, const char* file, int line) {
    // File and line identify the call site, so a refused call inside a loop warns and counts once
    // until ResetOnce.
    std::string key = std::string(file) + ":" + std::to_string(line);
    Log::WarningOnce(key, std::string("refused: ") + expr + " at " + file + ":" + std::to_string(line));
    return true;
}

}  // namespace sky
