#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace kiv {

/// The application's own folder.
class Storage {
public:
    virtual ~Storage() = default;

    /// A file that does not exist gives std::errc::no_such_file_or_directory.
    virtual std::error_code read(std::string_view name, std::string& contents) = 0;
    /// Whatever happens meanwhile, the file afterwards holds all of its old contents or all of the new.
    virtual std::error_code write(std::string_view name, std::string_view contents) = 0;
    /// True when there was such a file.
    virtual bool remove(std::string_view name) = 0;
    virtual std::filesystem::path path(std::string_view name) const = 0;
};

} // namespace kiv
