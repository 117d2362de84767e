#pragma once

#include "framework/events/event.h"

namespace kiv {

/// The clock of a timed challenge.
class obj_challenge_timer final : public Instance {
public:
    bool on = false;

private:
    void on_create() override { secondTimer = world().room_speed(); }
    void on_step() override;

    int secondTimer = 0;
};

/// Takes a second off the clock, as soon as the player could be playing.
class eve_second_tick final : public par_event {
    void on_fire() override;
    void call_time();
};

bool time_is_up(World& world);

} // namespace kiv
