#pragma once
// The engine log: errors, warnings, info and debug lines, with a capture for tests.
//
// Three tiers of trouble:
//   SKY_ASSERT(cond)          a bug; active in debug and sanitizer builds.
//   SKY_FAIL_IF(cond, ret)    misuse by game code: logs once per call site, returns ret.
//   outside data              never asserts: the boundary logs a clear line and uses defaults.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sky {

class Object;

// In rising order: lines below the minimum level are neither echoed nor sunk
// (a capture still sees them, so tests can read debug lines).
enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Debug(std::string_view text, const Object* context = nullptr);
    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);
    // Logs a warning only the first time this key is seen in the process.
    static void WarningOnce(std::string_view key, std::string_view text, const Object* context = nullptr);
    static void ErrorOnce(std::string_view key, std::string_view text, const Object* context = nullptr);

    static int ErrorCount();
    static int WarningCount();
    static void ResetCounts();
    // Forgets which once-only lines were written; a new outermost engine context does it.
    static void ResetOnce();

    // Where lines go besides the counters; defaults to stderr. The headless host adds a file.
    static void SetSink(std::function<void(const LogLine&)> sink);
    static void SetEcho(bool echoToStderr);
    // Info by default: debug lines are for whoever chases a fault (`--log-level debug`).
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    // Whether a line of this level would reach stderr or the sink; lets a caller skip building it.
    static bool Shows(LogLevel level);
    // "debug", "info", "warning", "error".
    static const char* LevelName(LogLevel level);
};

// Collects every line written while it lives; tests assert on it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogLine>& Lines() const { return m_lines; }
    bool Contains(std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { m_lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> m_lines;
    LogCapture* m_previous = nullptr;
};

[[noreturn]] void AssertFailed(const char* expr, const char* file, int line);
bool FailOnce(const char* expr, const char* file, int line);

}  // namespace sky

#if defined(SKY_ASSERTS) && SKY_ASSERTS
#define SKY_ASSERT(cond) ((cond) ? (void)0 : ::sky::AssertFailed(#cond, __FILE__, __LINE__))
#else
#define SKY_ASSERT(cond) ((void)0)
#endif

// Misuse by game code: log once per call site and return the safe value.
#define SKY_FAIL_IF(cond, ...)                                                                     \
    do {                                                                                           \
        if (cond) {                                                                                \
            ::sky::FailOnce(#cond, __FILE__, __LINE__);                                            \
            return __VA_ARGS__;                                                                    \
        }                                                                                          \
    } while (0)
