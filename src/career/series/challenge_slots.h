#pragma once

#include "career/series/challenge_type.h"
#include "career/teams/team.h"
#include "framework/save/save_store.h"

namespace kiv {

/// One of a series' six slots, which are numbered from 1. The default is an empty slot.
struct Challenge {
    ChallengeStatus status = CHALLENGE_OPEN;
    std::optional<Team> team{};
    std::optional<ChallengeType> type{};
    /// Runs, fours, sixes or an average.
    double target = STORED_NONE;
    /// Overs, balls or seconds.
    int limit = STORED_NONE;
    int score = STORED_NONE;
};

/// An empty slot for any number but 1 to 6.
Challenge scr_challenge_get(const SaveStore& save, int slot);
/// The challenge of the innings being played: its slot's, or the 20 Rura Reda's.
Challenge current_challenge(World& world);

// These change memory only, and do nothing for any number but 1 to 6; so a 20 Rura Reda leaves the series alone.
void scr_challenge_set(SaveStore& save, int slot, const Challenge& challenge);
void scr_challenge_set_status(SaveStore& save, int slot, ChallengeStatus status);
void scr_challenge_set_target(SaveStore& save, int slot, double target);
void scr_challenge_set_score(SaveStore& save, int slot, int score);

/// The character's own figure for an average, a best or a previous score to beat; none for other types.
std::optional<double> score_to_beat(const SaveStore& save, std::optional<ChallengeType> type);

/// A challenge for a series beyond the hand-made ones.
Challenge scr_challenge_get_random(const SaveStore& save, Random& random, Team team);

} // namespace kiv
