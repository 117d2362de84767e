#pragma once

#include "framework/save/save_schema.h"
#include "platform/engine/storage.h"

#include <memory>
#include <optional>

namespace kiv {

inline constexpr std::string_view SAVE_FILE = "data2.ini";
inline constexpr std::string_view DAMAGED_SAVE_FILE = "data2.ini.damaged";

/// The INI file as it was read, with whatever has been put into it since. Keys that the game does not know are kept.
class SaveFile {
public:
    /// Reads the file, if there is one.
    explicit SaveFile(Storage& storage);
    ~SaveFile();

    /// The default stands in for a missing value and for one that cannot be right.
    SaveValue get(const PersistedKey& key);
    void put(const PersistedKey& key, const SaveValue& value);

    /// Writes the file unless it would not change, after keeping a copy of a damaged one. A file that could not be
    /// read is left alone. Failures go to standard error; the next call tries again.
    void write();

private:
    struct Document;

    Storage& storage_;
    std::unique_ptr<Document> document_;
    std::optional<std::string> on_disk_;
    std::error_code unreadable_;
    bool damaged_ = false;
};

} // namespace kiv
