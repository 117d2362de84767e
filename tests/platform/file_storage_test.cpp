/*
 * Checks that a write to storage ends with a whole file, old or new, even when the writer is
 * killed or the file system refuses the data. Child processes do the writing in those two cases,
 * and the parent then reads what they left. Another test checks the errors that reading reports.
 */
#include "platform/engine/file_storage.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kiv {
namespace {

struct Files : testing::Test {
    ~Files() override { std::filesystem::remove_all(folder); }

    std::string contents()
    {
        std::string text;
        EXPECT_FALSE(storage.read("save", text));
        return text;
    }

    // The path is fixed before any fork, so a child writes to its parent's folder, while separate
    // test runs stay apart.
    const std::filesystem::path folder = testing::TempDir() + "kiv-files-" + std::to_string(getpid());
    FileStorage storage{folder / "not yet there"};
    const std::string old_text = std::string(300'000, 'a');
    const std::string new_text = std::string(200'000, 'b');
};

TEST_F(Files, AKillAtAnyInstantLeavesTheOldFileOrTheNew)
{
    ASSERT_FALSE(storage.write("save", old_text));
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child, where `fork` gave 0, enters this loop, and it writes until it is killed.
        for (bool flip = true; writer == 0; flip = !flip)
            storage.write("save", flip ? new_text : old_text);
        std::this_thread::sleep_for(std::chrono::microseconds{170 * round});
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string found = contents();
        ASSERT_TRUE(found == old_text || found == new_text) << found.size() << " bytes in round " << round;
    }
}

TEST_F(Files, AFullDiskLeavesTheOldFileAndNoLitter)
{
    ASSERT_FALSE(storage.write("save", old_text));
    const auto write_past_the_limit = [&] {
        // With the signal ignored, passing the size limit makes the write fail instead of ending
        // the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(storage.write("save", new_text) ? 0 : 1);
    };
    EXPECT_EXIT(write_past_the_limit(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(contents() == old_text);
    EXPECT_FALSE(std::filesystem::exists(storage.path("save.new")));
}

TEST_F(Files, AMissingFileIsToldFromOneThatCannotBeRead)
{
    std::string text;
    EXPECT_EQ(storage.read("save", text), std::errc::no_such_file_or_directory);
    std::filesystem::create_directories(storage.path("save"));
    EXPECT_EQ(storage.read("save", text), std::errc::is_a_directory);
}

} // namespace
} // namespace kiv
