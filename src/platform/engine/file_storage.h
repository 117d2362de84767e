#pragma once

#include "platform/engine/storage.h"

namespace kiv {

/// Storage in a folder on disk, which is made when first written to.
class FileStorage final : public Storage {
public:
    explicit FileStorage(std::filesystem::path folder) : folder_{std::move(folder)} {}

    std::error_code read(std::string_view name, std::string& contents) override;
    std::error_code write(std::string_view name, std::string_view contents) override;
    bool remove(std::string_view name) override;
    std::filesystem::path path(std::string_view name) const override { return folder_ / name; }

private:
    std::filesystem::path folder_;
};

} // namespace kiv
