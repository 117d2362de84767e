#pragma once

#include "career/innings.h"
#include "career/series/challenge_slots.h"

namespace kiv {

// The score book as the HUD shows it. Its count of overs runs from 0, before the deal, to one past the last; these
// never leave the overs that are bowled.
int shown_over(const Innings& innings, const Challenge& challenge);
int shown_balls_left(const Innings& innings, const Challenge& challenge);
double shown_run_rate(const Innings& innings, const Challenge& challenge);

/// The least score that wins.
int runs_to_win(const Challenge& challenge);
/// This over's balls, each after a blank.
std::string balls_of_over(const Innings& innings);

} // namespace kiv
