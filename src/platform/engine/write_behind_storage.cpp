/*
 * Queues writes in memory by name and lets one thread carry them to the storage beneath. The mutex
 * guards the queue and its flags, but is released during a disk write, so callers can queue more
 * meanwhile. wake_ tells the thread of work or of stopping; done_ tells callers that a write or a
 * whole pass has ended.
 */
#include "platform/engine/write_behind_storage.h"

#include <cstdio>

namespace kiv {

// writer_ is declared last, so the thread starts only when all that it uses has been constructed.
WriteBehindStorage::WriteBehindStorage(Storage& disk) : disk_{disk}, writer_{[this] { write_out(); }} {}

WriteBehindStorage::~WriteBehindStorage()
{
    {
        const std::lock_guard lock{mutex_};
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

std::error_code WriteBehindStorage::read(std::string_view name, std::string& contents)
{
    std::unique_lock lock{mutex_};
    if (const auto waiting = waiting_.find(name); waiting != waiting_.end()) {
        contents = waiting->second;
        return {};
    }
    // The file is whole only once the write on its way has landed.
    done_.wait(lock, [&] { return writing_ != name; });
    // Waiting gives up the lock, so newer contents may have been queued under this name.
    if (const auto waiting = waiting_.find(name); waiting != waiting_.end()) {
        contents = waiting->second;
        return {};
    }
    return disk_.read(name, contents);
}

std::error_code WriteBehindStorage::write(std::string_view name, std::string_view contents)
{
    std::error_code failed;
    {
        const std::lock_guard lock{mutex_};
        waiting_.insert_or_assign(std::string{name}, std::string{contents});
        // The error of an earlier write: this one has not been tried yet.
        failed = failed_;
        idle_ = false;
    }
    wake_.notify_one();
    return failed;
}

bool WriteBehindStorage::remove(std::string_view name)
{
    std::unique_lock lock{mutex_};
    const auto waiting = waiting_.find(name);
    const bool was_waiting = waiting != waiting_.end();
    if (was_waiting)
        waiting_.erase(waiting);
    // A write on its way would otherwise put the file back.
    done_.wait(lock, [&] { return writing_ != name; });
    // A file that was only queued counts as having existed. The disk is asked first, so its copy
    // goes in either case.
    return disk_.remove(name) || was_waiting;
}

void WriteBehindStorage::flush()
{
    std::unique_lock lock{mutex_};
    done_.wait(lock, [&] { return idle_; });
}

void WriteBehindStorage::write_out()
{
    std::unique_lock lock{mutex_};
    for (;;) {
        // Failed writes stay queued while idle_ is set, so they are not retried in a busy loop but
        // wait for a new write or for the end.
        wake_.wait(lock, [&] { return stopping_ || !idle_; });
        std::map<std::string, std::string, std::less<>> failures;
        // Into this pass go the failures of the last, unless written anew since, and whatever comes meanwhile.
        while (!waiting_.empty()) {
            auto job = waiting_.extract(waiting_.begin());
            // Set under the same lock that takes the job from the queue, so no caller sees the
            // name in neither place.
            writing_ = job.key();
            lock.unlock();
            const std::error_code error = disk_.write(job.key(), job.mapped());
            if (error) {
                const std::string line =
                    "kiv: cannot write " + disk_.path(job.key()).string() + ": " + error.message() + "\n";
                std::fputs(line.c_str(), stderr);
            }
            lock.lock();
            writing_.reset();
            if (error)
                failed_ = error;
            // Newer contents already queued replace the failed ones.
            if (error && !waiting_.contains(job.key()))
                failures.insert(std::move(job));
            done_.notify_all();
        }
        if (failures.empty())
            failed_.clear();
        waiting_.merge(failures);
        idle_ = true;
        done_.notify_all();
        if (stopping_)
            return;
    }
}

} // namespace kiv
