/*
 * Lists the achievements as a compile-time table that ties each enum value to its name, to the
 * amount that completes it and, for the counted ones, to the profile value that measures it. The
 * code that creates the live achievements walks this table, so a new achievement needs both an
 * enum value and a row.
 */
#pragma once

#include "framework/save/save_keys.h"

#include <optional>
#include <string_view>

namespace kiv {

// Live achievements are found by comparing these values, not by using them as an index into
// ACHIEVEMENTS, so the two orders need not match.
enum Achievement {
    ach_complete_first_series,
    ach_reach_series_10,
    ach_reach_series_20,
    ach_reach_series_30,
    ach_complete_a_career,
    ach_hit_28_in_over,
    ach_earn_free_card,
    ach_get_rating_mastery,
    ach_get_rating_legendary,
    ach_out_zero_runs,
    ach_score_first_hundred,
    ach_score_200,
    ach_nervous_nineties,
    ach_runs_chase_last_ball,
    ach_50_first_game,
    ach_100_first_game,
    ach_unlock_all_specials,
    ach_use_20_specials,
    ach_1000_career_runs,
    ach_5000_career_runs,
    ach_10000_career_runs,
    ach_15000_career_runs,
    ach_20000_career_runs,
    ach_5_100s,
    ach_10_100s,
    ach_25_100s,
    ach_50_50s,
};

struct AchievementRules {
    Achievement achievement;
    // This is more than a label: it selects the service id in the build settings and forms the
    // save key. Renaming ach_5_100s would abandon the progress stored under ACH_PROGRESS_5_100S.
    std::string_view name;
    // A counted row needs a goal above zero, because its percentage is divided by it.
    int goal = 1;
    /// The profile key from which iOS takes its percentage. Without one, the first trigger completes it.
    std::optional<int> counter{};
};

// Rows may share a counter at different goals: 5,000 runs in the profile are 100 percent of
// ach_5000_career_runs and 50 percent of ach_10000_career_runs.
inline constexpr AchievementRules ACHIEVEMENTS[] = {
    {ach_complete_first_series, "ach_complete_first_series"},
    {ach_reach_series_10, "ach_reach_series_10"},
    {ach_reach_series_20, "ach_reach_series_20"},
    {ach_reach_series_30, "ach_reach_series_30"},
    {ach_complete_a_career, "ach_complete_a_career"},
    {ach_hit_28_in_over, "ach_hit_28_in_over"},
    {ach_earn_free_card, "ach_earn_free_card"},
    {ach_get_rating_mastery, "ach_get_rating_mastery"},
    {ach_get_rating_legendary, "ach_get_rating_legendary"},
    {ach_out_zero_runs, "ach_out_zero_runs"},
    {ach_score_first_hundred, "ach_score_first_hundred"},
    {ach_score_200, "ach_score_200"},
    {ach_nervous_nineties, "ach_nervous_nineties"},
    {ach_runs_chase_last_ball, "ach_runs_chase_last_ball"},
    {ach_50_first_game, "ach_50_first_game"},
    {ach_100_first_game, "ach_100_first_game"},
    {ach_unlock_all_specials, "ach_unlock_all_specials"},
    {ach_use_20_specials, "ach_use_20_specials", 20, PROFILE_CARDS_USED},
    {ach_1000_career_runs, "ach_1000_career_runs", 1000, PROFILE_RUNS},
    {ach_5000_career_runs, "ach_5000_career_runs", 5000, PROFILE_RUNS},
    {ach_10000_career_runs, "ach_10000_career_runs", 10000, PROFILE_RUNS},
    {ach_15000_career_runs, "ach_15000_career_runs", 15000, PROFILE_RUNS},
    {ach_20000_career_runs, "ach_20000_career_runs", 20000, PROFILE_RUNS},
    {ach_5_100s, "ach_5_100s", 5, PROFILE_HUNDREDS},
    {ach_10_100s, "ach_10_100s", 10, PROFILE_HUNDREDS},
    {ach_25_100s, "ach_25_100s", 25, PROFILE_HUNDREDS},
    {ach_50_50s, "ach_50_50s", 50, PROFILE_FIFTIES},
};

} // namespace kiv
