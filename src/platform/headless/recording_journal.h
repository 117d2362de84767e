#pragma once

#include "platform/engine/journal.h"

#include <cstdint>
#include <vector>

namespace kiv {

class RecordingJournal final : public Journal {
public:
    struct Entry {
        std::int64_t frame;
        Kind kind;
        std::string name;
        Value value;
    };

    void record(Kind kind, std::string_view name, Value value = {}) override
    {
        entries.push_back({frame, kind, std::string{name}, std::move(value)});
    }

    /// Stamped on each new entry; advanced by whoever runs the frames.
    std::int64_t frame = 0;
    std::vector<Entry> entries;
};

} // namespace kiv
