#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kiv {

/// Reads a file of the asset build: one record a line, its fields separated by blanks.
/// Throws std::runtime_error, naming the file, when it is missing or malformed.
class RecordReader {
public:
    explicit RecordReader(std::filesystem::path file);

    /// Moves to the next record; false after the last.
    bool next();
    std::string_view word();
    double number();
    [[noreturn]] void fail() const;

private:
    std::filesystem::path file_;
    std::string contents_;
    std::string_view unread_;
    std::string_view record_;
};

} // namespace kiv
