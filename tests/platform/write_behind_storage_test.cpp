/*
 * Checks, against an in-memory disk whose writes block until the test grants them, that writes are
 * deferred, merged, dropped and retried. Disk and test meet through one mutex and condition
 * variable: a write counts itself as started and then blocks, the test waits for that count, acts
 * while the write is held, and hands out permits. The disk's list of finished writes then shows
 * what landed and in what order.
 */
#include "platform/engine/write_behind_storage.h"

#include <gmock/gmock.h>
#include <map>
#include <mutex>

namespace kiv {
namespace {

/// A disk that keeps its files in memory, holds each write until let go, and fails when told to.
struct HeldDisk : Storage {
    std::error_code read(std::string_view name, std::string& contents) override
    {
        const std::lock_guard lock{mutex};
        const auto file = files.find(std::string{name});
        if (file == files.end())
            return std::make_error_code(std::errc::no_such_file_or_directory);
        contents = file->second;
        return {};
    }
    std::error_code write(std::string_view name, std::string_view contents) override
    {
        std::unique_lock lock{mutex};
        // Counted before the wait, so wait_for_started returns while the write is still held and
        // nothing of it has reached the files.
        ++started;
        changed.notify_all();
        // Permits are a count and not a signal, so those granted before a write begins are kept
        // for it.
        changed.wait(lock, [&] { return let_go > 0; });
        --let_go;
        // A failing write still uses up its permit, but leaves both the files and the list as they
        // were.
        if (full)
            return std::make_error_code(std::errc::no_space_on_device);
        written.push_back(std::string{name} + "=" + std::string{contents});
        files[std::string{name}] = contents;
        return {};
    }
    bool remove(std::string_view name) override
    {
        const std::lock_guard lock{mutex};
        return files.erase(std::string{name}) > 0;
    }
    std::filesystem::path path(std::string_view name) const override { return name; }

    void let_writes_go(int count)
    {
        const std::lock_guard lock{mutex};
        let_go += count;
        changed.notify_all();
    }
    void wait_for_started(int count)
    {
        std::unique_lock lock{mutex};
        changed.wait(lock, [&] { return started >= count; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, std::string> files;
    std::vector<std::string> written;
    int started = 0;
    int let_go = 0;
    bool full = false;
};

TEST(WriteBehind, WritesReturnAtOnceAndLandOneAtATimeWithTheNewestContents)
{
    HeldDisk disk;
    {
        WriteBehindStorage storage{disk};
        EXPECT_FALSE(storage.write("save", "1"));
        disk.wait_for_started(1);
        // While the first is held on its way, the next two of the same name become one.
        EXPECT_FALSE(storage.write("save", "2"));
        EXPECT_FALSE(storage.write("save", "3"));
        EXPECT_FALSE(storage.write("other", "x"));
        std::string seen;
        // The disk has no such file yet, as the first write is still held, so this answer comes
        // from what is waiting to be written.
        EXPECT_FALSE(storage.read("save", seen));
        EXPECT_EQ(seen, "3");
        disk.let_writes_go(10);
    }
    EXPECT_THAT(disk.written, testing::ElementsAre("save=1", "other=x", "save=3"));
}

TEST(WriteBehind, RemovingWaitsForTheWriteOnItsWayAndDropsThoseToCome)
{
    HeldDisk disk;
    WriteBehindStorage storage{disk};
    storage.write("save", "1");
    disk.wait_for_started(1);
    storage.write("save", "2");
    // The removal below waits for the held write, so another thread has to let it go.
    std::thread{[&] {
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
        disk.let_writes_go(10);
    }}.detach();
    EXPECT_TRUE(storage.remove("save"));
    storage.flush();
    std::string seen;
    EXPECT_EQ(storage.read("save", seen), std::errc::no_such_file_or_directory);
    EXPECT_THAT(disk.written, testing::ElementsAre("save=1"));
}

TEST(WriteBehind, AFailedWriteIsToldAndTriedAgainWithTheNext)
{
    HeldDisk disk;
    disk.full = true;
    disk.let_writes_go(100);
    WriteBehindStorage storage{disk};
    storage.write("save", "1");
    storage.flush();
    std::string seen;
    EXPECT_FALSE(storage.read("save", seen));
    EXPECT_EQ(seen, "1");
    // The error told here is that of the earlier write; the new contents are taken on all the
    // same.
    EXPECT_EQ(storage.write("other", "x"), std::errc::no_space_on_device);
    storage.flush();
    disk.full = false;
    EXPECT_EQ(storage.write("other", "y"), std::errc::no_space_on_device);
    storage.flush();
    EXPECT_FALSE(storage.write("other", "z"));
    storage.flush();
    // "x" is missing because "y" replaced it before any write of it succeeded.
    EXPECT_THAT(disk.written, testing::UnorderedElementsAre("other=y", "save=1", "other=z"));
}

} // namespace
} // namespace kiv
