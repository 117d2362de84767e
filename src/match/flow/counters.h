#pragma once

#include "career/innings.h"

namespace kiv {

/// Adds runs, and celebrates a fifty or a hundred.
void scr_inc_runs(World& world, int runs);
/// Counts a legal ball; the sixth queues the over's end.
void scr_inc_bowls(World& world);
/// Ends the over as if this were its sixth ball.
void cut_over_short(World& world);

enum class UpdateMeter { no, yes };
/// Adds appeals, with their popup and, at the fifth, a review or the end; a negative amount forgives them.
void scr_inc_howzats(World& world, int amount, UpdateMeter update_meter);
/// Drains the pace bar. An empty bar costs the ball and an appeal.
void scr_dec_confidence(World& world, double amount);

inline bool scr_over_is_over(const Innings& innings)
{
    return innings.bowls >= BALLS_PER_OVER;
}

bool scr_game_is_over(World& world);

/// How hard an appeal shakes the screen.
inline constexpr int APPEAL_SHAKE = 30;

} // namespace kiv
