#pragma once

#include "framework/events/event.h"

namespace kiv {

/// If the challenge is now won or failed, records that, once, and ends the innings.
void judge_challenge(World& world);

/// Judges the challenge, and moves play on if it is still open.
class eve_challenge_check_complete final : public par_event {
    void on_fire() override;
    void play_on();
};

} // namespace kiv
