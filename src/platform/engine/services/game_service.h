#pragma once

#include <span>
#include <string_view>

namespace kiv {

struct Leaderboard {
    std::string_view id;
    std::string_view title;
};

/// Achievements and leaderboards. Nothing is answered, and a post that cannot be delivered is lost.
class GameService {
public:
    virtual ~GameService() = default;

    virtual bool signed_in() const = 0;
    virtual void sign_in() = 0;

    virtual void post_achievement(std::string_view id, int percent) = 0;
    virtual void increment_achievement(std::string_view id, int steps) = 0;

    virtual void post_score(std::string_view board_id, int score) = 0;
    virtual void show_leaderboards(std::span<const Leaderboard> boards) = 0;
};

} // namespace kiv
