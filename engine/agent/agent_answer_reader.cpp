/*
 * Turns the text of an outside policy into checked actions, one step at a time. Read pulls lines
 * through NextLine, splits them at spaces and hands each act line to TakeAct, which stores the
 * values once the whole line has passed. The loop stops as soon as there are as many stored
 * actions as agents asked, so text behind the last needed act stays in the stream for the next
 * Read.
 */
#include "engine/agent/agent_answer_reader.h"

#include <charconv>
#include <istream>

namespace sky {

namespace {

// An empty line gives one empty field, so f[0] exists for every line. Two spaces in a row give an
// empty field between them, which ParseWhole refuses as a number.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t space = line.find(' ', start);
        fields.push_back(line.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) return fields;
        start = space + 1;
    }
}

// from_chars stops at the first character it cannot use, so the end pointer is compared as well:
// "12x" fails although 12 was read. A number too large for int fails through ec.
bool ParseWhole(const std::string& s, int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

const AgentAsk* FindAsk(const std::vector<AgentAsk>& asked, int agent) {
    for (const AgentAsk& a : asked)
        if (a.agent == agent) return &a;
    return nullptr;
}

}  // namespace

// Reads byte by byte so that an endless line cannot grow the string past kMaxLine. The newline is
// tested before the length, so a line of exactly 4096 bytes still passes. Unterminated text before
// the end of input counts as a line; End means nothing at all was read.
AgentAnswerReader::LineStatus AgentAnswerReader::NextLine(std::string& line) {
    line.clear();
    std::streambuf* buf = m_in.rdbuf();
    bool any = false;
    while (true) {
        const int c = buf ? buf->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) return any ? LineStatus::Ok : LineStatus::End;
        any = true;
        if (c == '\n') break;
        if (line.size() >= kMaxLine) return LineStatus::TooLong;
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return LineStatus::Ok;
}

bool AgentAnswerReader::TakeAct(const std::vector<std::string>& f, const std::vector<AgentAsk>& asked, int knownAgents,
                                AgentAnswers& out, std::string& error) {
    int agent = 0;
    if (f.size() < 2 || !ParseWhole(f[1], agent)) {
        error = "act needs an agent number";
        return false;
    }
    if (agent < 0 || agent >= knownAgents) {
        error = "unknown agent " + f[1];
        return false;
    }
    const AgentAsk* ask = FindAsk(asked, agent);
    if (!ask) {
        error = "agent " + f[1] + " was not asked for an action";
        return false;
    }
    // Read counts map entries to know when it is done; a repeated act would overwrite an entry
    // without moving that count.
    if (out.actions.count(agent)) {
        error = "a second action for agent " + f[1];
        return false;
    }
    if (f.size() != 2 + ask->branchSizes.size()) {
        error = "act for agent " + f[1] + " needs " + std::to_string(ask->branchSizes.size()) + " values";
        return false;
    }
    // Gathered apart from out, so a bad later value leaves no partial action behind. A branch of
    // size 3 takes 0, 1 or 2.
    std::vector<int> values;
    for (size_t b = 0; b < ask->branchSizes.size(); ++b) {
        int v = 0;
        if (!ParseWhole(f[2 + b], v)) {
            error = "not a whole number: " + f[2 + b];
            return false;
        }
        if (v < 0 || v >= ask->branchSizes[b]) {
            error = "value " + f[2 + b] + " outside branch " + std::to_string(b) + " of size " +
                    std::to_string(ask->branchSizes[b]);
            return false;
        }
        values.push_back(v);
    }
    out.actions[agent] = std::move(values);
    return true;
}

AnswerStatus AgentAnswerReader::Read(const std::vector<AgentAsk>& asked, int knownAgents, AgentAnswers& out,
                                     std::string& error) {
    std::string line;
    while (out.actions.size() < asked.size()) {
        const LineStatus s = NextLine(line);
        if (s == LineStatus::End) {
            error = "the input ended without quit";
            return AnswerStatus::EndOfInput;
        }
        if (s == LineStatus::TooLong) {
            error = "a line longer than " + std::to_string(kMaxLine) + " bytes";
            return AnswerStatus::Malformed;
        }
        const std::vector<std::string> f = SplitFields(line);
        if (f[0] == "quit" && f.size() == 1) return AnswerStatus::Quit;
        if (f[0] == "act") {
            if (!TakeAct(f, asked, knownAgents, out, error)) return AnswerStatus::Malformed;
            continue;
        }
        if (f[0] == "reset") {
            int agent = 0;
            if (f.size() != 2 || !ParseWhole(f[1], agent)) {
                error = "reset needs one agent number";
                return AnswerStatus::Malformed;
            }
            if (agent < 0 || agent >= knownAgents) {
                error = "unknown agent " + f[1];
                return AnswerStatus::Malformed;
            }
            // A reset does not count as an answer: the loop goes on until the acts are in.
            out.resets.push_back(agent);
            continue;
        }
        error = f[0] == "quit" ? "quit takes no fields" : "unknown word: " + f[0].substr(0, 64);
        return AnswerStatus::Malformed;
    }
    return AnswerStatus::Complete;
}

}  // namespace sky
