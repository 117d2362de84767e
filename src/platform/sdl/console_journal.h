#pragma once

#include "platform/engine/journal.h"

#include <fmt/format.h>

namespace kiv {

/// Prints the log, and whatever is missing, on standard error.
class ConsoleJournal final : public Journal {
public:
    void record(Kind kind, std::string_view name, Value = {}) override
    {
        if (kind == Kind::log || kind == Kind::missing)
            std::fputs(fmt::format("{}{}\n", kind == Kind::missing ? "missing: " : "", name).c_str(), stderr);
    }
};

} // namespace kiv
