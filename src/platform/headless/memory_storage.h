#pragma once

#include "platform/engine/storage.h"

#include <map>
#include <vector>

namespace kiv {

/// Files that never touch a disk, and fail on demand.
class MemoryStorage final : public Storage {
public:
    std::map<std::string, std::string, std::less<>> files;
    /// The contents of every write that succeeded, oldest first, while `keeps_history` is set.
    std::vector<std::string> history;
    bool keeps_history = false;
    bool reads_fail = false;
    bool writes_fail = false;

    std::error_code read(std::string_view name, std::string& contents) override
    {
        const auto found = files.find(name);
        if (found == files.end())
            return std::make_error_code(std::errc::no_such_file_or_directory);
        if (reads_fail)
            return std::make_error_code(std::errc::io_error);
        contents = found->second;
        return {};
    }

    std::error_code write(std::string_view name, std::string_view contents) override
    {
        if (writes_fail)
            return std::make_error_code(std::errc::no_space_on_device);
        files[std::string{name}] = contents;
        if (keeps_history)
            history.emplace_back(contents);
        return {};
    }

    bool remove(std::string_view name) override { return files.erase(std::string{name}) > 0; }
    std::filesystem::path path(std::string_view name) const override { return name; }
};

} // namespace kiv
