/*
 * Reads and writes whole files in one folder and returns failures of the system calls as error
 * codes. A write goes to a draft beside the target, is synced, and is then renamed over it, so a
 * write that fails midway leaves the old contents in place.
 */
#include "platform/engine/file_storage.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kiv {
namespace {

// Owns one open file and closes it at the end of the scope. A copy would close the same number
// twice, so copying is deleted.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : number_{::open(path.c_str(), flags | O_CLOEXEC, 0644)} {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (is_open())
            ::close(number_);
    }

    bool is_open() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

// Call this straight after the failed call, before another can change `errno`. In a `return` it
// runs before the local `Descriptor` closes its file.
std::error_code last_error()
{
    return {errno, std::generic_category()};
}

std::error_code write_and_sync(const std::filesystem::path& path, std::string_view contents)
{
    const Descriptor file{path, O_WRONLY | O_CREAT | O_TRUNC};
    if (!file.is_open())
        return last_error();
    while (!contents.empty()) {
        // `write` may take fewer bytes than offered, so the loop goes on with the rest; a call
        // interrupted by a signal is simply repeated.
        const ssize_t written = ::write(file.number(), contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return last_error();
    }
    // The data must be on disk before the caller renames the draft, or a power cut could leave the
    // new name on incomplete contents.
    return ::fsync(file.number()) == 0 ? std::error_code{} : last_error();
}

} // namespace

std::error_code FileStorage::read(std::string_view name, std::string& contents)
{
    const Descriptor file{path(name), O_RDONLY};
    if (!file.is_open())
        return last_error();
    // Cleared only once the file is open, so a missing file leaves the caller's string as it was.
    // An error later on leaves what was read so far.
    contents.clear();
    std::array<char, 8192> block;
    for (;;) {
        const ssize_t count = ::read(file.number(), block.data(), block.size());
        if (count == 0)
            return {};
        if (count > 0)
            contents.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return last_error();
    }
}

std::error_code FileStorage::write(std::string_view name, std::string_view contents)
{
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // The draft shares the target's folder, and so its file system, which lets the rename replace
    // the old file in one step.
    const std::filesystem::path draft = path(name) += ".new";
    if (!error)
        error = write_and_sync(draft, contents);
    if (!error)
        std::filesystem::rename(draft, path(name), error);
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }
    // The new name survives a power cut only once the folder has reached the disk too.
    if (const Descriptor folder{folder_, O_RDONLY | O_DIRECTORY}; folder.is_open())
        ::fsync(folder.number());
    return {};
}

bool FileStorage::remove(std::string_view name)
{
    return ::unlink(path(name).c_str()) == 0;
}

} // namespace kiv
