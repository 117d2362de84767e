#pragma once

#include "career/series/challenge_type.h"
#include "framework/events/event.h"
#include "platform/engine/signal.h"

namespace kiv {

struct MatchSignals {
    /// The innings is counted and its table is cleared: the summary can open.
    Signal<> innings_finished;
};

/// Closes the table for good and queues eve_end_game with that delay. Only the first call of an innings counts.
void end_innings(World& world, double delay);

/// Writes the challenge's result into its slot; no later check changes it.
void record_result(World& world, ChallengeStatus status, int score);

/// Ends the innings at once, paused or not. One that was already decided keeps its result.
void retire_hurt(World& world);

/// Clears the table away and has the summary opened, once.
void scr_go_to_game_summary(World& world);

/// Waits for the popups to close, then adds the innings to the character's statistics.
class eve_end_game final : public par_event {
    void on_fire() override;
    void poll();
};

/// Waits for the batsman to finish his shot.
class eve_go_to_game_summary final : public par_event {
    void on_fire() override;
    void poll();
};

} // namespace kiv
