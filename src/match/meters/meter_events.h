#pragma once

#include "framework/events/event.h"

namespace kiv {

class eve_timers_start final : public par_event {
    void on_fire() override;
};

class eve_timers_pause final : public par_event {
    void on_fire() override;
};

/// Makes the meter ready for the next turn. This is also when the tutorial explains it.
class eve_timers_reset final : public par_event {
    void on_fire() override;
};

/// Shows a change in the number of appeals.
class eve_update_meters final : public par_event {
public:
    explicit eve_update_meters(int amount) : incAmount{amount} {}

private:
    void on_fire() override;

    int incAmount;
};

class eve_update_sweet_spot final : public par_event {
    void on_fire() override;
};

/// The drinks that a fifty or a hundred brings.
class eve_meter_drinks_break_refill final : public par_event {
public:
    explicit eve_meter_drinks_break_refill(int appeals_forgiven) : appeals_forgiven_{appeals_forgiven} {}

private:
    void on_fire() override;

    int appeals_forgiven_;
};

} // namespace kiv
