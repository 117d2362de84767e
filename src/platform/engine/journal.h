#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace kiv {

/// Hears of everything that leaves the game. The window prints the log; tests read it all.
class Journal {
public:
    enum class Kind {
        sound,
        analytics,
        achievement,
        leaderboard,
        message,
        log,
        url,
        share,
        ad,
        vibrate,
        review,
        missing
    };
    using Value = std::variant<std::monostate, double, std::string>;

    virtual ~Journal() = default;
    virtual void record(Kind kind, std::string_view name, Value value = {}) = 0;
};

} // namespace kiv
