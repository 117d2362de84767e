#pragma once

#include <optional>
#include <string_view>

namespace kiv {

/// The numbers are those of the save file.
enum ChallengeType {
    CHAL_TARGET = 0,
    CHAL_SIXES = 2,
    CHAL_FOURS = 3,
    CHAL_50 = 4,
    CHAL_100 = 5,
    CHAL_AVG = 6,
    CHAL_HIGHSCORE = 7,
    CHAL_BOUNDRIES = 8,
    CHAL_BALLS = 9,
    CHAL_RUNS_IN_OVER = 10,
    CHAL_RUNS_WITHOUT_HOWZAT = 11,
    CHAL_SIXES_IN_SAME_OVER = 12,
    CHAL_PREVIOUS_INNINGS = 13,
    CHAL_TARGET_TIMED = 17,
    CHAL_BASH_5 = 18,
    CHAL_BASH_10 = 19,
    CHAL_BASH_15 = 20,
    /// The 20 Rura Reda; never stored in a slot.
    CHAL_BASH_20 = 21,
};

enum ChallengeStatus { CHALLENGE_FAILED = -1, CHALLENGE_OPEN = 0, CHALLENGE_WON = 1 };

/// A bash of a series, which any run wins.
constexpr bool is_career_bash(std::optional<ChallengeType> type)
{
    return type == CHAL_BASH_5 || type == CHAL_BASH_10 || type == CHAL_BASH_15;
}

/// Played within a number of overs, balls or seconds of its own.
constexpr bool has_limit(std::optional<ChallengeType> type)
{
    return type == CHAL_TARGET || type == CHAL_BALLS || type == CHAL_TARGET_TIMED;
}

/// The target must be passed, not just reached.
constexpr bool is_score_to_beat(std::optional<ChallengeType> type)
{
    return type == CHAL_AVG || type == CHAL_HIGHSCORE || type == CHAL_PREVIOUS_INNINGS;
}

/// The name sent to analytics; "UNKNOWN" for none and for the 20 Rura Reda.
constexpr std::string_view scr_get_challenge_name(std::optional<ChallengeType> type)
{
    switch (type.value_or(CHAL_BASH_20)) {
    case CHAL_TARGET: return "CHAL_TARGET";
    case CHAL_SIXES: return "CHAL_SIXES";
    case CHAL_FOURS: return "CHAL_FOURS";
    case CHAL_50: return "CHAL_50";
    case CHAL_100: return "CHAL_100";
    case CHAL_AVG: return "CHAL_AVG";
    case CHAL_HIGHSCORE: return "CHAL_HIGHSCORE";
    case CHAL_BOUNDRIES: return "CHAL_BOUNDRIES";
    case CHAL_BALLS: return "CHAL_BALLS";
    case CHAL_RUNS_IN_OVER: return "CHAL_RUNS_IN_OVER";
    case CHAL_RUNS_WITHOUT_HOWZAT: return "CHAL_RUNS_WITHOUT_HOWZAT";
    case CHAL_SIXES_IN_SAME_OVER: return "CHAL_SIXES_IN_SAME_OVER";
    case CHAL_PREVIOUS_INNINGS: return "CHAL_PREVIOUS_INNINGS";
    case CHAL_TARGET_TIMED: return "CHAL_TARGET_TIMED";
    case CHAL_BASH_5: return "CHAL_BASH_5";
    case CHAL_BASH_10: return "CHAL_BASH_10";
    case CHAL_BASH_15: return "CHAL_BASH_15";
    case CHAL_BASH_20: break;
    }
    return "UNKNOWN";
}

} // namespace kiv
