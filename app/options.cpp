/*
 * Reads the arguments from left to right into an Options and stops at the first bad one, returning
 * its message. ParseOptions offers each argument to ParseAgentOption first, then tries its own
 * flags; both fetch a flag's value through the same lambda, which also moves the loop index. Flags
 * not given keep their defaults, and a repeated flag overwrites the earlier value. After an error
 * the Options may be partly filled, so callers must not run with it.
 */
#include "app/options.h"

#include <charconv>

namespace app {

namespace {
// True only when the whole text is one number that fits T. from_chars stops at the first character
// it cannot use, so the end check is what refuses "12x"; an empty text, a leading space or a plus
// sign gives an error code. On false, out may already have changed: "12x" stores 12.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string UsageText() {
    return "usage: skyrend [--headless] [--scene NAME] [--frames N] [--seed S] [--input FILE]\n"
           "               [--screenshot PATH] [--audio-out PATH] [--frames-out DIR --every K] [--render-all]\n"
           "               [--data-dir DIR] [--log FILE] [--log-level debug|info|warning]\n"
           "               [--platform desktop|phone|console]\n"
           "               [--agent heuristic|random|external] [--episodes N] [--agent-max-step M]\n"
           "               [--agent-decision-period D] [--agent-record FILE]\n";
}

namespace {
// The learning-agent options; false when `a` is not one of them.
template <class Value>
bool ParseAgentOption(const std::string& a, Value&& value, Options& o, std::optional<std::string>& error) {
    std::string v;
    if (a == "--agent") {
        // The order of the tests matters: value() fills agentType first, and the comparisons then
        // look at the new text.
        if (!value(o.agentType) || (o.agentType != "heuristic" && o.agentType != "random" && o.agentType != "external"))
            error = "--agent needs heuristic, random or external";
    } else if (a == "--episodes") {
        // Fetch, convert, then check the range: "0" converts but fails the last test, which must
        // not run on a number that was never read.
        if (!value(v) || !ParseNumber(v, o.episodes) || o.episodes < 1) error = "--episodes needs a whole number >= 1";
    } else if (a == "--agent-max-step") {
        if (!value(v) || !ParseNumber(v, o.agentMaxStep) || o.agentMaxStep < 0)
            error = "--agent-max-step needs a whole number >= 0";
    } else if (a == "--agent-decision-period") {
        if (!value(v) || !ParseNumber(v, o.agentDecisionPeriod) || o.agentDecisionPeriod < 1)
            error = "--agent-decision-period needs a whole number >= 1";
    } else if (a == "--agent-record") {
        if (!value(o.agentRecord)) error = "--agent-record needs a file";
    } else {
        // Nothing was read or changed, so the caller can go on to its own flags. A known flag with
        // a bad value returns true with error set instead.
        return false;
    }
    return true;
}
}  // namespace

std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An empty value or one that is itself an option is refused: "--log --headless"
        // must not make a file named --headless, nor "--data-dir ''" fall back to the real folders.
        auto value = [&](std::string& dst) -> bool {
            if (i + 1 >= args.size()) return false;
            const std::string& next = args[i + 1];
            // rfind from position 0 matches only a leading "--". A single dash passes, so
            // "--frames -5" gets as far as the range check and its own message.
            if (next.empty() || next.rfind("--", 0) == 0) return false;
            // Moves the loop index too, so the value is not read again as a flag: in "--frames 10
            // --seed 3" the index goes from 0 to 1 here, and the loop continues at 2.
            dst = args[++i];
            return true;
        };
        std::string v;
        std::optional<std::string> agentError;
        if (ParseAgentOption(a, value, o, agentError)) {
            if (agentError) return agentError;
        } else if (a == "--headless") o.headless = true;
        else if (a == "--render-all") o.renderAll = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--scene") { if (!value(o.scene)) return "--scene needs a name"; }
        else if (a == "--frames") {
            // Refusing negatives keeps the default -1 free to mean "no limit given"; 0 is
            // accepted.
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0) return "--frames needs a whole number >= 0";
        } else if (a == "--seed") {
            // The seed is unsigned, so from_chars refuses "-1" instead of wrapping it to a huge
            // value.
            if (!value(v) || !ParseNumber(v, o.seed)) return "--seed needs a whole number";
        } else if (a == "--input") { if (!value(o.inputFile)) return "--input needs a file"; }
        else if (a == "--screenshot") { if (!value(o.screenshot)) return "--screenshot needs a path"; }
        else if (a == "--audio-out") { if (!value(o.audioOut)) return "--audio-out needs a path"; }
        else if (a == "--frames-out") { if (!value(o.framesOutDir)) return "--frames-out needs a folder"; }
        else if (a == "--every") {
            if (!value(v) || !ParseNumber(v, o.every) || o.every < 1) return "--every needs a whole number >= 1";
        } else if (a == "--data-dir") { if (!value(o.dataDir)) return "--data-dir needs a folder"; }
        else if (a == "--platform") {
            if (!value(o.platform) || (o.platform != "desktop" && o.platform != "phone" && o.platform != "console"))
                return "--platform needs desktop, phone or console";
        } else if (a == "--log") { if (!value(o.logFile)) return "--log needs a file"; }
        else if (a == "--log-level") {
            if (!value(o.logLevel) || (o.logLevel != "debug" && o.logLevel != "info" && o.logLevel != "warning"))
                return "--log-level needs debug, info or warning";
        }
        else return "unknown argument: " + a;
    }
    // Flags are checked one by one and not against each other: --every without --frames-out is
    // accepted and has no effect.
    return std::nullopt;
}

}  // namespace app
