/*
 * Each test works in a temporary folder of its own and checks Files both by return value and by
 * what is left on disk, since a call could report success and still leave debris. Atomic writes
 * are followed through the temporary file to the replaced target, including a target reached by a
 * link. The other tests cover size and time limits on reads, backup naming, and which leftover
 * temporaries may be deleted.
 */
#include "engine/storage/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "temp_folder.h"

using namespace sky;
namespace fs = std::filesystem;

TEST(Files, AtomicWriteCreatesFoldersAndLeavesNoTemporary) {
    test::TempFolder dir;
    // Neither "a" nor "a/b" exists yet, so the first write has to create both levels.
    fs::path target = dir / "a/b/save.json";
    ASSERT_TRUE(Files::WriteAllTextAtomic(target, "first"));
    ASSERT_TRUE(Files::WriteAllTextAtomic(target, "second, longer text"));
    EXPECT_EQ(Files::ReadAllText(target).value(), "second, longer text");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(target.parent_path())) ++entries;
    // A temporary left behind by either write would make this 2.
    EXPECT_EQ(entries, 1);
}

TEST(Files, FailedWriteKeepsThePreviousFileAndSaysSo) {
    test::TempFolder dir;
    fs::path target = dir / "settings.json";
    ASSERT_TRUE(Files::WriteAllTextAtomic(target, "old"));
    // A folder occupying the temporary's name makes the write fail before the target is touched,
    // which is why "old" can still be read below.
    fs::create_directory(Files::TemporaryPath(target));  // the temporary cannot be made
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
    // The file is one byte over the limit of 100. The limit is inclusive: the same 101 bytes are
    // refused at 100 and returned whole at 101.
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
    // MoveAside returns the name it chose. The plain ".corrupt" name is free here, while the
    // second call finds it taken and goes on to ".corrupt.1".
    EXPECT_EQ(Files::MoveAside(target).value(), dir / "s.json.corrupt");
    ASSERT_TRUE(Files::WriteAllTextAtomic(target, "two"));
    EXPECT_EQ(Files::MoveAside(target).value(), dir / "s.json.corrupt.1");
    EXPECT_EQ(Files::ReadAllText(dir / "s.json.corrupt").value(), "one");
    EXPECT_EQ(Files::ReadAllText(dir / "s.json.corrupt.1").value(), "two");
    EXPECT_FALSE(Files::MoveAside(target));  // nothing left to move
}

TEST(Files, OnlyTemporariesWhoseWriterIsGoneAreRemoved) {
    test::TempFolder dir;
    fs::path target = dir / "s.json";
    // The parent of the test process is used because it is certain to be another process and still
    // running.
    std::string live = "s.json.tmp." + std::to_string(::getppid());  // a running process mid-write
    // Five leftovers: one without a process id, one with an id beyond what Linux hands out, this
    // process's own name, a live writer's, and one that merely starts alike. The first three may
    // go, hence the count of 3 below.
    for (const std::string& name : {std::string("s.json.tmp"), std::string("s.json.tmp.2147483647"),
                                    Files::TemporaryPath(target).filename().string(), live, std::string("s.json.tmpx")})
        std::ofstream(dir / name) << "partial";
    LogCapture log;
    EXPECT_EQ(Files::RemoveStaleTemporaries(target), 3);
    EXPECT_TRUE(log.Contains("interrupted save"));
    EXPECT_FALSE(fs::exists(dir / "s.json.tmp"));
    EXPECT_FALSE(fs::exists(dir / "s.json.tmp.2147483647"));
    // A second writer saving the same file meanwhile keeps its own temporary.
    ASSERT_TRUE(Files::WriteAllTextAtomic(target, "mine"));
    // The content is compared, not just the existence, so a write that reused the other process's
    // temporary would be noticed.
    EXPECT_EQ(Files::ReadAllText(dir / live).value(), "partial");
    EXPECT_TRUE(fs::exists(dir / "s.json.tmpx"));
    EXPECT_EQ(Files::ReadAllText(target).value(), "mine");
}

TEST(Files, ALinkIsWrittenThroughToItsTargetAndStays) {
    test::TempFolder dir;
    fs::create_directories(dir / "real");
    fs::create_directories(dir / "cfg");
    ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "real/settings.json", "old"));
    // A relative link is resolved from the folder holding the link, so the path climbs out of
    // "cfg" first.
    fs::create_symlink("../real/settings.json", dir / "cfg/settings.json");
    ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "cfg/settings.json", "new"));
    // Renaming a temporary over the link itself would turn it into a regular file and leave
    // "real/settings.json" with the old text.
    EXPECT_TRUE(fs::is_symlink(dir / "cfg/settings.json"));
    EXPECT_EQ(Files::ReadAllText(dir / "real/settings.json").value(), "new");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir / "real")) ++entries;
    EXPECT_EQ(entries, 1);  // replaced in its own folder, no temporary left
}

TEST(Files, PipesAndFifosAreReadAsStreamsUnderTheLimit) {
    struct Case {
        std::size_t written;
        bool ok;
        const char* reason;
    };
    // The pipe's buffer holds every case whole, so the writer finishes before the read.
    for (const Case& c : {Case{0, true, ""}, Case{1000, true, ""}, Case{1001, false, "larger than 1000 bytes"}}) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        std::string bytes(c.written, 'x');
        ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(fds[1]);
        std::string error;
        // The path names the read end that is already open. The write end was closed above, so the
        // reader meets the end of the stream instead of waiting for more.
        auto text = Files::ReadAllText("/dev/fd/" + std::to_string(fds[0]), 1000, &error);
        ::close(fds[0]);
        EXPECT_EQ(text.has_value(), c.ok) << c.written;
        if (c.ok) EXPECT_EQ(text.value_or(""), bytes);
        else EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    test::TempFolder dir;
    fs::path fifo = dir / "input.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string error;
    // The last argument is the wait in milliseconds. A plain blocking open of a FIFO without a
    // writer would hang the test here.
    EXPECT_FALSE(Files::ReadAllText(fifo, 1000, &error, 50));  // nobody ever writes
    EXPECT_NE(error.find("nothing arrived within 50 ms"), std::string::npos) << error;
}
