#pragma once

#include "platform/engine/storage.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace kiv {

/// Storage whose writes reach the disk on a thread of their own, so that the frame of a save point does not wait for
/// the disk. Writes go out one at a time, each whole through the storage beneath; a name that is written again before
/// its turn goes out once, with its newest contents. Reading and removing see the writes still to go. A write that
/// fails is told on standard error and tried again with the next one; the last are written before this goes.
class WriteBehindStorage final : public Storage {
public:
    explicit WriteBehindStorage(Storage& disk);
    ~WriteBehindStorage() override;

    std::error_code read(std::string_view name, std::string& contents) override;
    /// Fails only when the writes before it have failed too; the write is kept and tried again.
    std::error_code write(std::string_view name, std::string_view contents) override;
    bool remove(std::string_view name) override;
    std::filesystem::path path(std::string_view name) const override { return disk_.path(name); }

    /// Waits until every write so far has been tried.
    void flush();

private:
    void write_out();

    Storage& disk_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    /// The writes still to go, newest contents by name, and the one on its way to the disk.
    std::map<std::string, std::string, std::less<>> waiting_;
    std::optional<std::string> writing_;
    std::error_code failed_;
    bool stopping_ = false;
    /// Set when the thread has tried all that there was, waiting for a new write before trying failures again.
    bool idle_ = true;
    std::thread writer_;
};

} // namespace kiv
