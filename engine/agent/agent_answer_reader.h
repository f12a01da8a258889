#pragma once
// The answers of an outside policy, read from its side of the agent protocol:
// after each "sync", one "act <agent> <a_1> ... <a_k>" for every agent asked
// in that step (any order), with "reset <agent>" and "quit" allowed at any
// answer. Anything else ends the run: the reader says what was wrong.
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace sky {

struct AgentAsk {
    int agent = 0;
    std::vector<int> branchSizes;
};

struct AgentAnswers {
    std::map<int, std::vector<int>> actions;  // agent -> one value per branch
    std::vector<int> resets;                  // agents whose episode is to be interrupted
};

enum class AnswerStatus {
    Complete,    // every agent asked has its action
    Quit,        // "quit"
    Malformed,   // a bad line: exit status 2
    EndOfInput,  // the input ended without "quit": exit status 3
};

class AgentAnswerReader {
public:
    static constexpr size_t kMaxLine = 4096;
    explicit AgentAnswerReader(std::istream& in) : m_in(in) {}

    // Reads until every asked agent has answered. knownAgents: agents 0 to
    // knownAgents - 1 exist (a reset may name any of them). On Malformed and
    // EndOfInput, error says why.
    AnswerStatus Read(const std::vector<AgentAsk>& asked, int knownAgents, AgentAnswers& out, std::string& error);

private:
    enum class LineStatus { Ok, TooLong, End };
    LineStatus NextLine(std::string& line);
    bool TakeAct(const std::vector<std::string>& fields, const std::vector<AgentAsk>& asked, int knownAgents,
                 AgentAnswers& out, std::string& error);
    std::istream& m_in;
};

}  // namespace sky
