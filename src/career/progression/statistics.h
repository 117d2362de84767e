#pragma once

#include "career/innings.h"
#include "career/series/challenge_slots.h"

namespace kiv {

/// In overs.
inline constexpr int LONGEST_INNINGS = 20;

/// Runs an over so far.
double scr_get_run_rate(const Innings& innings);
int scr_get_total_overs(std::optional<ChallengeType> type);
/// Six too many before the first over starts, and negative once the last has ended.
int scr_get_balls_remaining(const Innings& innings, const Challenge& challenge);

/// Runs per dismissal, cut to two decimals.
double scr_get_player_average(const SaveStore& save, Section section);
int scr_get_player_highscore(const SaveStore& save, Section section);
int scr_get_player_highscore_20OB(const SaveStore& save, Section section);
bool scr_a_profile_exists(const SaveStore& save);

/// Adds a finished innings to the current character's figures, in memory.
void add_innings_to_statistics(SaveStore& save, const Innings& innings, bool is20OB);

} // namespace kiv
