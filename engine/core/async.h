#pragma once
#include <string>

namespace sky {

// Something that finishes over several frames. It always ends: done, or failed with an error.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool IsDone() const { return m_done; }
    float Progress() const { return m_progress; }
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }

protected:
    bool m_done = false;
    float m_progress = 0;
    std::string m_error;
};

}  // namespace sky
