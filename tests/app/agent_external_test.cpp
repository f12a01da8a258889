// The executable driven by an outside policy over pipes: a client answering
// random actions for three episodes of agent_arena, a malformed answer, an
// input closed early, and (where python3 exists) the example client.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/source_files.h"

namespace {

namespace fs = std::filesystem;

// Finds the game relative to the running test binary, two folders up and then into app, so the
// working directory does not matter. A failed link read leaves the path empty instead of throwing,
// and SetUp then checks whether the result exists.
fs::path Executable() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "app" / "skyrend";
}

// The game as a child process, its standard input and output on pipes.
class GameProcess {
public:
    // args[0] is both the path to execute and the child's own name. When a pipe cannot be made,
    // m_pid stays -1 and the streams stay null, so Started() is false.
    explicit GameProcess(const std::vector<std::string>& args) {
        int toGame[2], fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(toGame[0], 0);
            dup2(fromGame[1], 1);
            // The child has to drop its copy of the write end of its own input; while it held one,
            // closing m_in in the parent would never reach it as an end of input.
            close(toGame[1]);
            close(fromGame[0]);
            std::vector<char*> argv;
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and buffered output
            // copied from the test process, and 127 is the shell's usual status for a command that
            // could not be run.
            _exit(127);
        }
        close(toGame[0]);
        // As long as the parent kept this write end open, ReadLine would never see the end of the
        // output.
        close(fromGame[1]);
        m_in = fdopen(toGame[1], "w");
        m_out = fdopen(fromGame[0], "r");
    }
    // Input is closed first so that a game waiting for an answer sees the end and can finish
    // before waitpid blocks on it. A child already collected by Wait is not waited for twice.
    ~GameProcess() {
        CloseInput();
        if (m_out) fclose(m_out);
        if (m_pid > 0 && !m_waited) waitpid(m_pid, nullptr, 0);
    }
    bool Started() const { return m_pid > 0 && m_in && m_out; }
    // One line without its LF; false at the end of the output.
    bool ReadLine(std::string& line) {
        line.clear();
        for (int c; (c = fgetc(m_out)) != EOF;) {
            if (c == '\n') return true;
            line.push_back(static_cast<char>(c));
        }
        // A last line without LF still counts as a line. An empty line in mid-output returns true
        // with line empty.
        return !line.empty();
    }
    void Send(const std::string& text) {
        fputs(text.c_str(), m_in);
        // A stream on a pipe is fully buffered, so without the flush the game and the test would
        // each wait for the other.
        fflush(m_in);
    }
    void CloseInput() {
        if (m_in) fclose(m_in);
        m_in = nullptr;
    }
    int Wait() {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_waited = true;
        // A child ended by a signal has no exit status and is reported as -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    FILE* m_in = nullptr;
    FILE* m_out = nullptr;
    bool m_waited = false;
};

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> f;
    std::istringstream s(line);
    for (std::string w; std::getline(s, w, ' ');) f.push_back(w);
    return f;
}

class AgentExternal : public ::testing::Test {
protected:
    fs::path folder;
    void SetUp() override {
        std::signal(SIGPIPE, SIG_IGN);  // a game that ended early must not take the test with it
        ASSERT_TRUE(fs::exists(Executable())) << Executable();
        folder = fs::temp_directory_path() / ("skyrend_agent_external_" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // The step limit and the seed given here come back in the second header line, so a change here
    // also needs one in ReadHeader.
    std::vector<std::string> Args(int episodes) const {
        return {Executable().string(), "--headless", "--scene", "agent_arena", "--agent", "external", "--episodes",
                std::to_string(episodes), "--agent-max-step", "500", "--seed", "7", "--data-dir",
                (folder / "data").string(), "--log", (folder / "log.txt").string()};
    }
    // Reads the three header lines.
    static void ReadHeader(GameProcess& game) {
        std::string line;
        ASSERT_TRUE(game.ReadLine(line));
        EXPECT_EQ(line, "skyrend-agent 1");
        ASSERT_TRUE(game.ReadLine(line));
        EXPECT_EQ(line, "behaviour CombatAgent agents 1 obs 13 branches 2 5 11 decision_period 5 max_step 500 seed 7");
        ASSERT_TRUE(game.ReadLine(line));
        EXPECT_EQ(line, "ready");
    }
};

TEST_F(AgentExternal, RandomAnswersPlayThreeEpisodesToBye) {
    GameProcess game(Args(3));
    ASSERT_TRUE(game.Started());
    // A failed ASSERT inside ReadHeader only returns from that helper; this wrapper makes it end
    // the test too.
    ASSERT_NO_FATAL_FAILURE(ReadHeader(game));
    std::mt19937 rng(7);
    std::vector<int> asked;
    int ends = 0, decisionsAfterEnd = 0, obsLines = 0;
    std::string line, bye;
    while (game.ReadLine(line)) {
        const std::vector<std::string> f = Split(line);
        if (f[0] == "obs") {
            ++obsLines;
            // Four leading words, then the 13 observations announced in the header and one more
            // number: 18 fields, of which those from index 4 on must be finite.
            ASSERT_EQ(f.size(), 5u + 13u) << line;
            for (size_t i = 4; i < f.size(); ++i) EXPECT_TRUE(std::isfinite(std::stod(f[i]))) << line;
            // Episodes count from 1, so after the first end an observation of episode 2 shows that
            // play went on.
            if (ends > 0 && f[2] == std::to_string(ends + 1)) ++decisionsAfterEnd;
            asked.push_back(std::stoi(f[1]));
        } else if (f[0] == "sync") {
            std::string answers;
            // One act line for each agent seen since the last sync. The remainders 5 and 11 are
            // the branch sizes from the header, so each answer is in range.
            for (int a : asked)
                answers += "act " + std::to_string(a) + " " + std::to_string(rng() % 5) + " " +
                           std::to_string(rng() % 11) + "\n";
            // Without this the next sync would answer the same agents again.
            asked.clear();
            game.Send(answers);
        } else if (f[0] == "end") {
            ++ends;
            EXPECT_EQ(f[2], std::to_string(ends)) << line;
            EXPECT_TRUE(f[6] == "dead" || f[6] == "max_step") << line;
            EXPECT_EQ(f.size(), 7u + 13u) << line;
        } else if (f[0] == "bye") {
            bye = line;
            break;
        } else {
            ADD_FAILURE() << "unexpected line: " << line;
            break;
        }
    }
    EXPECT_EQ(ends, 3);
    EXPECT_GT(decisionsAfterEnd, 0);
    EXPECT_GT(obsLines, 150);
    EXPECT_EQ(bye.rfind("bye 3 ", 0), 0u) << bye;
    game.CloseInput();
    EXPECT_EQ(game.Wait(), 0);
}

TEST_F(AgentExternal, AMalformedAnswerEndsWithErrorAndStatusTwo) {
    GameProcess game(Args(3));
    ASSERT_TRUE(game.Started());
    ASSERT_NO_FATAL_FAILURE(ReadHeader(game));
    std::string line;
    // Reads on to the first sync, the point where the random client above answers. Of the values
    // sent then, 99 is outside branch 0, which takes 0 to 4.
    while (game.ReadLine(line) && line.rfind("sync", 0) != 0) {
    }
    game.Send("act 0 99 0\n");
    ASSERT_TRUE(game.ReadLine(line));
    EXPECT_EQ(line, "error value 99 outside branch 0 of size 5");
    EXPECT_EQ(game.Wait(), 2);
}

TEST_F(AgentExternal, InputClosedEarlyEndsWithStatusThree) {
    GameProcess game(Args(3));
    ASSERT_TRUE(game.Started());
    ASSERT_NO_FATAL_FAILURE(ReadHeader(game));
    game.CloseInput();
    std::string line, last;
    while (game.ReadLine(line)) last = line;
    EXPECT_EQ(last, "error the input ended without quit");
    EXPECT_EQ(game.Wait(), 3);
}

TEST_F(AgentExternal, TheExamplePythonClientPlaysThreeEpisodes) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    // The words before the lone -- are the client's own options and those after it are the game's
    // command line, each quoted so that a space in a path does not split it.
    std::string command = "python3 " + (test_files::SourceDir() / "examples/agent/random_policy.py").string() +
                          " --episodes 3 --";
    for (const std::string& a : Args(3)) command += " '" + a + "'";
    command += " 2> " + (folder / "client.txt").string();
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code, so it has to be unpacked before the
    // comparison with 0.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << test_files::ReadAll(folder / "client.txt");
    EXPECT_NE(test_files::ReadAll(folder / "client.txt").find("episode 3 ended"), std::string::npos);
}

}  // namespace
