#pragma once

#include "career/teams/teams.h"

namespace kiv {

/// The order in which opponents come. Only the position in it is saved, so every launch has a fresh order.
struct OpponentQueue {
    std::vector<Team> teamQueue;
};

void scr_init_team_queue(World& world);
/// Moves on by one team, now and then by two.
Team scr_team_queue_next(World& world);
/// Moves on once too, if the player's team was still there.
void scr_team_queue_remove_player_team(World& world);

} // namespace kiv
