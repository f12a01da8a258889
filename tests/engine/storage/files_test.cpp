#include "engine/storage/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "temp_folder.h"

using namespace sky;
namespace fs = std::filesystem;

TEST(Files, AtomicWriteCreatesFoldersAndLeavesNoTemporary) {
    test::TempFolder dir;
    fs::path target = dir / "a/b/save.json";
    ASSERT_TRUE(Files::WriteAllTextAtomic(target, "first"));
    ASSERT_TRUE(Files::WriteAllTextAtomic(target, "second, longer text"));
    EXPECT_EQ(Files::ReadAllText(target).value(), "second, longer text");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(target.parent_path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(Files, FailedWriteKeepsThePreviousFileAndSaysSo) {
    test::TempFolder dir;
    fs::path target = dir / "settings.json";
    ASSERT_TRUE(Files::WriteAllTextAtomic(target, "old"));
    fs::create_directory(dir / "settings.json.tmp");  // the temporary cannot be made
    LogCapture log;
    EXPECT_FALSE(Files::WriteAllTextAtomic(target, "new"));
    EXPECT_EQ(Files::ReadAllText(target).value(), "old");
    EXPECT_TRUE(log.Contains("previous file is kept"));
}

TEST(Files, ReadRefusesMissingAndOversizedFiles) {
    test::TempFolder dir;
    std::string error;
    EXPECT_FALSE(Files::ReadAllText(dir / "missing", 100, &error));
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "big", std::string(101, 'x')));
    EXPECT_FALSE(Files::ReadAllText(dir / "big", 100, &error));
    EXPECT_NE(error.find("larger"), std::string::npos);
    EXPECT_EQ(Files::ReadAllText(dir / "big", 101)->size(), 101u);
    EXPECT_TRUE(Files::Exists(dir / "big"));
    EXPECT_FALSE(Files::Exists(dir.path()));  // a folder is not a file
}

TEST(Files, MoveAsideNeverOverwritesAnEarlierBackup) {
    test::TempFolder dir;
    fs::path target = dir / "s.json";
    ASSERT_TRUE(Files::WriteAllTextAtomic(target, "one"));
    EXPECT_EQ(Files::MoveAside(target).value(), dir / "s.json.corrupt");
    ASSERT_TRUE(Files::WriteAllTextAtomic(target, "two"));
    EXPECT_EQ(Files::MoveAside(target).value(), dir / "s.json.corrupt.1");
    EXPECT_EQ(Files::ReadAllText(dir / "s.json.corrupt").value(), "one");
    EXPECT_EQ(Files::ReadAllText(dir / "s.json.corrupt.1").value(), "two");
    EXPECT_FALSE(Files::MoveAside(target));  // nothing left to move
}
