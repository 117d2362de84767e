#pragma once

#include "career/series/challenge_slots.h"

namespace kiv {

/// The series of a career.
inline constexpr int maxSeries = 45;

enum SeriesType { SERIESTYPE_ONE_OPPONENT, SERIESTYPE_TRI_SERIES };

int series_number(const SaveStore& save);
/// A tri-series has one opponent for slots 1 to 3 and another for 4 to 6.
SeriesType seriesType(const SaveStore& save);

/// The series set-up: deals a series if none is stored, or the next if the stored one is complete.
void scr_challenges_set(World& world);
/// Empties the slots, and saves.
void scr_challenges_reset(SaveStore& save);
/// Moves on to the next series and deals it, in one write. After the last only the number changes.
void scr_inc_series(World& world);

int scr_get_challenges_complete(World& world);
int scr_series_challenges_needed(const SaveStore& save);
bool scr_series_is_complete(World& world);
/// True once the last series has been won.
bool scr_innings_check_complete(const SaveStore& save);

// Series 1 teaches the game: whichever slot is chosen gets the next of three fixed challenges.
bool scr_is_first_hardcoded_challenge(const SaveStore& save);
bool scr_is_second_hardcoded_challenge(const SaveStore& save);
bool scr_is_third_hardcoded_challenge(const SaveStore& save);
/// The first or the second, which are played against medium pace and without special cards.
bool is_staged_challenge(const SaveStore& save);
/// In series 1, gives the slot the challenge that is next; otherwise does nothing.
void give_tutorial_challenge(SaveStore& save, int slot);

/// The limit with which this series deals a challenge of that type and target, the target deciding between two of
/// one type; none when it deals no challenge of that type.
std::optional<int> coded_limit(const SaveStore& save, ChallengeType type, double target);

} // namespace kiv
