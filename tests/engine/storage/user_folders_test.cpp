/*
 * The tests set environment variables and the override, then compare the resulting paths. Both are
 * state shared by the whole process, so each test has to undo what it changed.
 */
#include "engine/storage/user_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace sky;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // Copied into a string at once, because the setenv below may invalidate the pointer from
        // getenv.
        if (const char* old = std::getenv(name)) m_old = old;
        // A null value means the variable is to be absent during the test.
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old) ::setenv(m_name, m_old->c_str(), 1);
        else ::unsetenv(m_name);
    }

private:
    // The pointer itself is kept, so the name must outlive this object; string literals do.
    const char* m_name;
    std::optional<std::string> m_old;
};

}  // namespace

TEST(UserFolders, FollowTheXdgVariablesAndHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
        ScopedEnv data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(UserFolders::ConfigFolder(), "/cfg/skyrend");
        EXPECT_EQ(UserFolders::DataFolder(), "/data/skyrend");
        EXPECT_EQ(UserFolders::SettingsFile(), "/cfg/skyrend/settings.json");
    }
    // A relative path is ignored just like an unset variable, so both folders fall back to their
    // places under HOME.
    ScopedEnv config("XDG_CONFIG_HOME", "relative/ignored");
    ScopedEnv data("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(UserFolders::ConfigFolder(), "/home/player/.config/skyrend");
    EXPECT_EQ(UserFolders::DataFolder(), "/home/player/.local/share/skyrend");
}

TEST(UserFolders, OverrideReplacesBothFolders) {
    UserFolders::Override("/tmp/run1");
    EXPECT_TRUE(UserFolders::IsOverridden());
    EXPECT_EQ(UserFolders::ConfigFolder(), "/tmp/run1");
    EXPECT_EQ(UserFolders::DataFolder(), "/tmp/run1");
    // An empty path ends the override. Without this, later tests in the same process would still
    // get "/tmp/run1".
    UserFolders::Override({});
    EXPECT_FALSE(UserFolders::IsOverridden());
    EXPECT_NE(UserFolders::DataFolder(), "/tmp/run1");
}
