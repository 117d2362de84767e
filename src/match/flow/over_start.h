#pragma once

#include "match/flow/over_step.h"

namespace kiv {

/// Prepares an over and queues all the steps up to its first ball.
class eve_over_new final : public par_over_step {
    void run() override;
    bool must_wait() const override;

    void queue_steps(bool first_over);
    void introduce_innings();
    void queue_reveal_lesson();
};

/// Deals the over face up, a card every two frames, and then the special cards.
class eve_deal_cards final : public par_over_step {
    void run() override;
    void deal_next();
};

/// Lets the player study the cards until he taps.
class eve_wait_for_screen_tap final : public par_over_step {
    void run() override
    {
        after(1_frames, [this] { listening_ = true; });
    }
    void on_step() override;

    bool listening_ = false;
};

class eve_shuffle_cards final : public par_over_step {
    void run() override;
};

} // namespace kiv
